#pragma once

// The open windows of a window manager and the transitions between the old top window
// and the new one. A push unsubscribes the window below, shows the new one and, once
// the transition allows, closes the one below (never under a popup, which leaves it
// visible) and subscribes the new one. A pop mirrors this. Steps that wait for an
// animation re-check that their element is still on top before subscribing, because
// another window may have been pushed or popped meanwhile.
//
// Capacity starts at 1 and doubles. Controllers are disposed after they are popped or
// removed. Completions that arrive after the stack is gone only finish their own
// window (dispose, onClosed) and subscribe nothing.

#include <functional>
#include <memory>
#include <typeindex>

#include "ui/framework/navigation/IWindowController.h"
#include "ui/framework/navigation/ListStack.h"
#include "ui/framework/navigation/NavigationElement.h"
#include "ui/framework/navigation/WindowTransition.h"

namespace Tovera::UI {

class NavigationStack final {
public:
    using Callback = std::function<void()>;

    NavigationStack() = default;
    NavigationStack(const NavigationStack&) = delete;
    NavigationStack& operator=(const NavigationStack&) = delete;

    int Count() const { return _stack.Count(); }
    void Push(std::shared_ptr<Interfaces::IWindowController> window, Interfaces::WindowTransition transition,
              bool isPopup = false);
    bool Pop(Interfaces::WindowTransition transition, std::shared_ptr<Interfaces::IWindowController>& window,
             const Callback& onClosed);
    // Throws InvalidOperationException "Stack is empty".
    std::shared_ptr<NavigationElement> Peek() const { return _stack.Peek(); }
    // The top element of exactly that type is popped with the transition; one further
    // down is removed at once without any transition, leaving the windows above alone.
    // Throws "Stack is empty" on an empty stack.
    bool Close(std::type_index controllerType, Interfaces::WindowTransition transition, const Callback& onClosed);
    template <class T>
    bool Close(Interfaces::WindowTransition transition, const Callback& onClosed = {}) {
        return Close(std::type_index(typeid(T)), transition, onClosed);
    }

    // The element at index (0 is the bottom).
    std::shared_ptr<NavigationElement> At(int index) const { return _stack[index]; }

private:
    using Element = std::shared_ptr<NavigationElement>;

    void DoPushTransition(const Element& element, const Element& below, Interfaces::WindowTransition transition);
    void DoPopTransition(const Element& closing, const Element& below, Interfaces::WindowTransition transition,
                         const Callback& onClosed);
    // Runs fn only while this stack exists and element is its top.
    Callback IfStillOnTop(const Element& element, std::function<void(const Element&)> fn);

    ListStack<Element> _stack{1};
    // Expires with the stack, so late animation completions can tell.
    std::shared_ptr<char> _alive = std::make_shared<char>(0);
};

}  // namespace Tovera::UI
