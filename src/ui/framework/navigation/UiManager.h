#pragma once

// The window manager: opens windows over an interface root, keeps them on a navigation
// stack, routes the back key to the subscribed (top) window and closes every window
// when the root is destroyed. One serves the whole game; the options window runs a
// nested one for its pages.
//
//     Tovera::UI::UiManager ui(*uiRoot, settings);
//     ui.Open<MenuWindowController>();
//     Engine::Subscription onTop = ui.WindowChanged.Subscribe([](IWindowController* top) { ... });
//
// The manager must not outlive its root's runtime; destroying the manager first only
// stops it listening (open windows are left as they are).

#include <memory>

#include "engine/scene/WeakRef.h"
#include "ui/framework/navigation/IUiManager.h"
#include "ui/framework/navigation/NavigationStack.h"
#include "ui/framework/navigation/UiManagerSettings.h"
#include "ui/framework/navigation/UiRoot.h"

namespace Tovera::UI {

class UiManager final : public Interfaces::IUiManager {
public:
    UiManager(UiRoot& root, const UiManagerSettings& settings);
    ~UiManager() override;
    UiManager(const UiManager&) = delete;
    UiManager& operator=(const UiManager&) = delete;

    std::shared_ptr<Interfaces::IWindowController> CurrentWindow() const override;
    int WindowsCount() const override { return _navStack->Count(); }

    using IUiManager::Open;
    template <class T>
    std::shared_ptr<T> Open(Interfaces::WindowTransition transition) {
        return Open<T>(false, transition);
    }

    bool Back(Interfaces::WindowTransition transition = Interfaces::WindowTransition::AnimateClosing,
              Callback onClosed = {}) override;

    const UiManagerSettings& Settings() const { return _settings; }
    UiRoot* Root() const { return _root.Get(); }

protected:
    void OpenWindow(const std::shared_ptr<Interfaces::IWindowController>& controller, const std::function<void()>& applyData,
                    bool isPopup, Interfaces::WindowTransition transition) override;
    bool CloseWindow(std::type_index controllerType, Interfaces::WindowTransition transition, Callback onClosed) override;

private:
    WindowBase::AWindowView& GetViewForController(const Interfaces::IWindowController& controller);
    bool BackInternal(Interfaces::WindowTransition transition, std::shared_ptr<Interfaces::IWindowController>& window,
                      const Callback& onClosed);
    void RootOnDestroying();
    void EscapeListenerOnEscape() { Escape.Raise(); }
    void StopListening();

    UiManagerSettings _settings;
    std::unique_ptr<NavigationStack> _navStack = std::make_unique<NavigationStack>();
    Engine::WeakRef<UiRoot> _root;
    Engine::Subscription _rootDestroying;
    Engine::Subscription _escape;
};

}  // namespace Tovera::UI
