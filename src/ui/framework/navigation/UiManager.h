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
// Windows are opened by controller type, made anew for each opening (T needs a
// parameterless constructor) and handed back as shared pointers; the manager keeps them
// until they are closed and disposed. Open<T, TS>(settings) also hands the settings
// record to an IConfigurableWindow<TS> before it is shown; Back() pops the top window,
// Close<T>() the topmost one of a type.
//
// The manager also hands down the services record (WindowServices, or a higher layer's
// record derived from it) to every window it opens; the windows read the current one
// through Services().
//
// The events are raised at once, before any animation of the change has finished.
//
// The manager must not outlive its root's runtime; destroying the manager first only
// stops it listening (open windows are left as they are).

#include <concepts>
#include <functional>
#include <memory>
#include <typeindex>

#include "engine/core/Event.h"
#include "engine/scene/WeakRef.h"
#include "ui/framework/navigation/IConfigurableWindow.h"
#include "ui/framework/navigation/IWindowController.h"
#include "ui/framework/navigation/NavigationStack.h"
#include "ui/framework/navigation/UiManagerSettings.h"
#include "ui/framework/navigation/UiRoot.h"
#include "ui/framework/navigation/WindowTransition.h"
#include "ui/framework/windows/WindowServices.h"

namespace Tovera::UI {

class UiManager final {
public:
    using Callback = std::function<void()>;

    UiManager(UiRoot& root, const UiManagerSettings& settings);
    ~UiManager();
    UiManager(const UiManager&) = delete;
    UiManager& operator=(const UiManager&) = delete;

    // The top window's controller; null when none is open.
    std::shared_ptr<Interfaces::IWindowController> CurrentWindow() const;
    int WindowsCount() const { return _navStack->Count(); }

    // What the windows may use; empty until start-up (or a test) sets it.
    const WindowServices& Services() const { return *_services; }
    // Keeps a copy of the record as the class it is, so a higher layer's fields stay.
    template <class R>
    requires std::derived_from<R, WindowServices>
    void SetServices(const R& services) { _services = std::make_shared<const R>(services); }
    // Hands down the record another manager hands down (a window's nested pages).
    void ShareServices(const UiManager& other) { _services = other._services; }

    template <class T>
    std::shared_ptr<T> Open(bool isPopup = false,
                            Interfaces::WindowTransition transition = Interfaces::WindowTransition::AnimateOpening) {
        auto controller = std::make_shared<T>();
        OpenWindow(controller, {}, isPopup, transition);
        return controller;
    }

    template <class T, class TS>
    requires std::derived_from<T, Interfaces::IConfigurableWindow<TS>> std::shared_ptr<T> Open(
        const TS& data, bool isPopup, Interfaces::WindowTransition transition = Interfaces::WindowTransition::AnimateOpening) {
        auto controller = std::make_shared<T>();
        OpenWindow(
            controller, [&] { static_cast<Interfaces::IConfigurableWindow<TS>&>(*controller).Initialize(data); }, isPopup,
            transition);
        return controller;
    }

    template <class T, class TS>
    requires std::derived_from<T, Interfaces::IConfigurableWindow<TS>> std::shared_ptr<T> Open(
        const TS& data, Interfaces::WindowTransition transition = Interfaces::WindowTransition::AnimateOpening) {
        return Open<T, TS>(data, false, transition);
    }

    template <class T>
    std::shared_ptr<T> Open(Interfaces::WindowTransition transition) {
        return Open<T>(false, transition);
    }

    // Closes the topmost open window whose controller is exactly a T (not a subclass):
    // the top one with the transition, one further down at once and without animation.
    // False when none is open; an empty stack is an InvalidOperationException.
    template <class T>
    bool Close(Interfaces::WindowTransition transition = Interfaces::WindowTransition::AnimateClosing,
               const Callback& onClosed = {}) {
        return CloseWindow(std::type_index(typeid(T)), transition, onClosed);
    }

    // Pops the top window; false (nothing raised) when none is open.
    bool Back(Interfaces::WindowTransition transition = Interfaces::WindowTransition::AnimateClosing,
              const Callback& onClosed = {});

    // Each subscribed window reacts to the back key through this.
    Engine::Event<> Escape;
    // The new top window after an open or a back; null when none is left.
    Engine::Event<Interfaces::IWindowController*> WindowChanged;
    // The top window, just before a back or a close by type.
    Engine::Event<Interfaces::IWindowController&> WindowClosing;
    // Raised when the interface root goes away, before every window is closed.
    Engine::Event<> BeforeRootDestroying;

    const UiManagerSettings& Settings() const { return _settings; }
    UiRoot* Root() const { return _root.Get(); }

private:
    // Finds the view, initialises the controller, applies applyData (if any), pushes
    // the window, raises WindowChanged and calls OnOpened.
    void OpenWindow(const std::shared_ptr<Interfaces::IWindowController>& controller, const std::function<void()>& applyData,
                    bool isPopup, Interfaces::WindowTransition transition);
    bool CloseWindow(std::type_index controllerType, Interfaces::WindowTransition transition, const Callback& onClosed);

    WindowBase::AWindowView& GetViewForController(const Interfaces::IWindowController& controller);
    bool BackInternal(Interfaces::WindowTransition transition, std::shared_ptr<Interfaces::IWindowController>& window,
                      const Callback& onClosed);
    void RootOnDestroying();
    void EscapeListenerOnEscape() { Escape.Raise(); }
    void StopListening();

    std::shared_ptr<const WindowServices> _services = std::make_shared<const WindowServices>();
    UiManagerSettings _settings;
    std::unique_ptr<NavigationStack> _navStack = std::make_unique<NavigationStack>();
    Engine::WeakRef<UiRoot> _root;
    Engine::Subscription _rootDestroying;
    Engine::Subscription _escape;
};

}  // namespace Tovera::UI
