#pragma once

// The window manager as windows see it: open a window by controller type, go back,
// close a window by type, and hear when the top window changes. Controllers are made
// anew for each opening (T needs a parameterless constructor) and handed back as shared
// pointers; the manager keeps them until they are closed and disposed.
//
//     auto menu = uiManager.Open<MenuWindowController>();
//     uiManager.Open<GameWindowController, GameWindowSettings>(settings);
//     uiManager.Open<ExitPopupWindowController, PopupWindowBaseSettings>(popupSettings, true);
//     uiManager.Back();                                  // AnimateClosing
//     uiManager.Close<WinScreenController>(WindowTransition::None);
//
// The manager also hands down the services record (WindowServices, or a higher layer's
// record derived from it) to every window it opens; the windows read the current one
// through Services().
//
// The events are raised at once, before any animation of the change has finished.

#include <concepts>
#include <functional>
#include <memory>
#include <typeindex>

#include "engine/core/Event.h"
#include "ui/framework/navigation/IConfigurableWindow.h"
#include "ui/framework/navigation/IWindowController.h"
#include "ui/framework/navigation/WindowTransition.h"
#include "ui/framework/windows/WindowServices.h"

namespace Tovera::UI::Interfaces {

class IUiManager {
public:
    using Callback = std::function<void()>;

    virtual ~IUiManager() = default;

    // The top window's controller; null when none is open.
    virtual std::shared_ptr<IWindowController> CurrentWindow() const = 0;
    virtual int WindowsCount() const = 0;

    // What the windows may use; empty until start-up (or a test) sets it.
    const WindowServices& Services() const { return *_services; }
    // Keeps a copy of the record as the class it is, so a higher layer's fields stay.
    template <class R>
    requires std::derived_from<R, WindowServices>
    void SetServices(const R& services) { _services = std::make_shared<const R>(services); }
    // Hands down the record another manager hands down (a window's nested pages).
    void ShareServices(const IUiManager& other) { _services = other._services; }

    template <class T>
    std::shared_ptr<T> Open(bool isPopup = false, WindowTransition transition = WindowTransition::AnimateOpening) {
        auto controller = std::make_shared<T>();
        OpenWindow(controller, {}, isPopup, transition);
        return controller;
    }

    template <class T, class TS>
    requires std::derived_from<T, IConfigurableWindow<TS>> std::shared_ptr<T> Open(
        const TS& data, bool isPopup, WindowTransition transition = WindowTransition::AnimateOpening) {
        auto controller = std::make_shared<T>();
        OpenWindow(
            controller, [&] { static_cast<IConfigurableWindow<TS>&>(*controller).Initialize(data); }, isPopup, transition);
        return controller;
    }

    template <class T, class TS>
    requires std::derived_from<T, IConfigurableWindow<TS>> std::shared_ptr<T> Open(
        const TS& data, WindowTransition transition = WindowTransition::AnimateOpening) {
        return Open<T, TS>(data, false, transition);
    }

    // Closes the topmost open window whose controller is exactly a T (not a subclass):
    // the top one with the transition, one further down at once and without animation.
    // False when none is open; an empty stack is an InvalidOperationException.
    template <class T>
    bool Close(WindowTransition transition = WindowTransition::AnimateClosing, Callback onClosed = {}) {
        return CloseWindow(std::type_index(typeid(T)), transition, std::move(onClosed));
    }

    // Pops the top window; false (nothing raised) when none is open.
    virtual bool Back(WindowTransition transition = WindowTransition::AnimateClosing, Callback onClosed = {}) = 0;

    // Each subscribed window reacts to the back key through this.
    Engine::Event<> Escape;
    // The new top window after an open or a back; null when none is left.
    Engine::Event<IWindowController*> WindowChanged;
    // The top window, just before a back or a close by type.
    Engine::Event<IWindowController&> WindowClosing;
    // Raised when the interface root goes away, before every window is closed.
    Engine::Event<> BeforeRootDestroying;

protected:
    // Finds the view, initialises the controller, applies applyData (if any), pushes
    // the window, raises WindowChanged and calls OnOpened.
    virtual void OpenWindow(const std::shared_ptr<IWindowController>& controller, const std::function<void()>& applyData,
                            bool isPopup, WindowTransition transition) = 0;
    virtual bool CloseWindow(std::type_index controllerType, WindowTransition transition, Callback onClosed) = 0;

private:
    std::shared_ptr<const WindowServices> _services = std::make_shared<const WindowServices>();
};

}  // namespace Tovera::UI::Interfaces
