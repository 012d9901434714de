#pragma once

// The open windows of one window manager, bottom first, and the transitions between
// them. NavigationStack is the implementation; UiManager is its only user.

#include <functional>
#include <memory>
#include <typeindex>

#include "ui/framework/navigation/IWindowController.h"
#include "ui/framework/navigation/NavigationElement.h"
#include "ui/framework/navigation/WindowTransition.h"

namespace Tovera::UI::Interfaces {

class INavigationStack {
public:
    using Callback = std::function<void()>;

    virtual ~INavigationStack() = default;

    virtual int Count() const = 0;
    virtual void Push(std::shared_ptr<IWindowController> window, WindowTransition transition, bool isPopup = false) = 0;
    // False (and window null) on an empty stack; otherwise window is the new top's
    // controller, or null when the stack is now empty. onClosed runs when the
    // transition has finished.
    virtual bool Pop(WindowTransition transition, std::shared_ptr<IWindowController>& window, Callback onClosed) = 0;
    // Throws InvalidOperationException "Stack is empty".
    virtual std::shared_ptr<NavigationElement> Peek() const = 0;
    // Closes the topmost window whose controller is exactly of the type (see
    // NavigationStack). Throws "Stack is empty" on an empty stack.
    virtual bool Close(std::type_index controllerType, WindowTransition transition, Callback onClosed) = 0;

    template <class T>
    bool Close(WindowTransition transition, Callback onClosed = {}) {
        return Close(std::type_index(typeid(T)), transition, std::move(onClosed));
    }
};

}  // namespace Tovera::UI::Interfaces
