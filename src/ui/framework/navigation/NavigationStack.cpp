#include "ui/framework/navigation/NavigationStack.h"

#include <typeinfo>

#include "engine/scene/GameObject.h"

namespace Tovera::UI {

using Interfaces::IWindowController;
using Interfaces::WindowTransition;

namespace {

// These must equal the numeric values of WindowTransition, which the switches below cast to int.
constexpr int kNone = 0;
constexpr int kClosing = 1;
constexpr int kOpening = 2;
constexpr int kBoth = 3;

void Run(const std::function<void()>& callback) {
    if (callback) callback();
}

// Calls done once both of two parallel animations have reported.
std::function<void()> Joined(std::function<void()> done) {
    // The count is shared because each animation gets its own copy of the callback: the first
    // report takes it from 2 to 1, the second to 0, which runs done. If one never reports, done
    // never runs.
    auto remaining = std::make_shared<int>(2);
    return [remaining, done = std::move(done)] {
        if (--*remaining == 0) done();
    };
}

}  // namespace

// Guards a step that runs after an animation. The weak _alive is tested before _stack, which may
// be gone by then. If B is pushed while A is still opening, A's step finds B on top and does
// nothing, so A does not take input underneath B.
std::function<void()> NavigationStack::IfStillOnTop(const Element& element, std::function<void(const Element&)> fn) {
    std::weak_ptr<char> alive = _alive;
    return [this, alive, element, fn = std::move(fn)] {
        if (alive.expired() || _stack.Count() == 0 || _stack.Peek() != element) return;
        fn(element);
    };
}

void NavigationStack::Push(std::shared_ptr<IWindowController> window, WindowTransition transition, bool isPopup) {
    Element below = _stack.Count() > 0 ? _stack.Peek() : nullptr;
    auto element = std::make_shared<NavigationElement>(std::move(window), isPopup);
    _stack.Push(element);
    if (auto* view = element->WindowController->ViewTransform()) view->SetAsLastSibling();
    DoPushTransition(element, below, transition);
}

void NavigationStack::DoPushTransition(const Element& element, const Element& below, WindowTransition transition) {
    const auto& window = element->WindowController;
    // A popup leaves the window below visible but still takes its input.
    const bool coversBelow = below && !element->IsPopup;
    if (below) below->WindowController->UnSubscribe();
    const auto subscribe = IfStillOnTop(element, [](const Element& e) { e->WindowController->Subscribe(); });

    switch (static_cast<int>(transition)) {
        case kNone:
            if (coversBelow) below->WindowController->Close(false, false);
            window->BeforeShow();
            window->Show(true, false);
            window->Subscribe();
            break;
        case kClosing:
            window->BeforeShow();
            window->Show(true, false);
            if (!coversBelow) window->Subscribe();
            else below->WindowController->Close(false, true, subscribe);
            break;
        case kOpening:
            window->BeforeShow();
            window->Show(true, true, [below, coversBelow, subscribe] {
                // The old window stays visible until the new one has finished opening, and only
                // then closes, without animation.
                if (coversBelow) below->WindowController->Close(false, false);
                subscribe();
            });
            break;
        case kBoth:
            window->BeforeShow();
            if (!coversBelow) {
                window->Show(true, true, subscribe);
            } else {
                const auto done = Joined(subscribe);
                below->WindowController->Close(false, true, done);
                window->Show(true, true, done);
            }
            break;
        default:
            break;  // neither shown nor subscribed
    }
}

bool NavigationStack::Pop(WindowTransition transition, std::shared_ptr<IWindowController>& window, const Callback& onClosed) {
    window = nullptr;
    if (_stack.Count() == 0) return false;
    Element closing = _stack.Pop();
    Element below = _stack.Count() > 0 ? _stack.Peek() : nullptr;
    if (below) window = below->WindowController;
    DoPopTransition(closing, below, transition, onClosed);
    return true;
}

void NavigationStack::DoPopTransition(const Element& closing, const Element& below, WindowTransition transition,
                                      const Callback& onClosed) {
    const auto& window = closing->WindowController;
    window->UnSubscribe();
    // Subscribes below if it is still on top; in every case then reports the pop done.
    std::function<void()> finish = [this, alive = std::weak_ptr<char>(_alive), below, onClosed] {
        if (below && !alive.expired() && _stack.Count() > 0 && _stack.Peek() == below) below->WindowController->Subscribe();
        Run(onClosed);
    };

    switch (static_cast<int>(transition)) {
        case kNone:
            window->Close(true, false);
            window->Dispose();
            if (below) {
                below->WindowController->BeforeShow();
                if (!closing->IsPopup) below->WindowController->Show(false, false);
                below->WindowController->Subscribe();
            }
            Run(onClosed);
            break;
        case kClosing:
            if (below) {
                below->WindowController->BeforeShow();
                below->WindowController->Show(false, false);
            }
            window->Close(true, true, [window, finish] {
                window->Dispose();
                finish();
            });
            break;
        case kOpening:
            if (below) {
                below->WindowController->BeforeShow();
                if (!closing->IsPopup) {
                    below->WindowController->Show(false, true, [window, finish] {
                        window->Close(true, false);
                        window->Dispose();
                        finish();
                    });
                } else {
                    window->Close(true, false);
                    window->Dispose();
                    below->WindowController->Subscribe();
                    Run(onClosed);
                }
            } else {
                window->Close(true, false);
                window->Dispose();
                Run(onClosed);
            }
            break;
        case kBoth:
            if (below) {
                below->WindowController->BeforeShow();
                if (closing->IsPopup) {
                    window->Close(true, true, [window, finish] {
                        window->Dispose();
                        finish();
                    });
                } else {
                    const auto done = Joined(finish);
                    window->Close(true, true, [window, done] {
                        window->Dispose();
                        done();
                    });
                    below->WindowController->Show(false, true, done);
                }
            } else {
                window->Close(true, true, [window, onClosed] {
                    window->Dispose();
                    Run(onClosed);
                });
            }
            break;
        default:
            break;  // stays visible and undisposed, cut off from input
    }
}

bool NavigationStack::Close(std::type_index controllerType, WindowTransition transition, const Callback& onClosed) {
    const Element top = _stack.Peek();
    const IWindowController& topWindow = *top->WindowController;
    if (std::type_index(typeid(topWindow)) == controllerType) {
        std::shared_ptr<IWindowController> ignored;
        return Pop(transition, ignored, onClosed);
    }
    for (int i = _stack.Count() - 2; i >= 0; --i) {
        const Element element = _stack[i];
        const IWindowController& candidate = *element->WindowController;
        if (std::type_index(typeid(candidate)) != controllerType) continue;
        _stack.RemoveAt(i);
        const auto& window = element->WindowController;
        window->UnSubscribe();
        window->Close(true, false);
        window->Dispose();
        Run(onClosed);
        return true;
    }
    return false;
}

}  // namespace Tovera::UI
