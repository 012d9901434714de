#pragma once

// What the window manager drives: one controller per opening of a window, paired with a
// view that lives in the interface tree. The navigation stack calls these in the orders
// its transitions define; AWindowController implements them for concrete windows.
// A controller is never reused after Dispose.

#include <functional>
#include <string>
#include <typeindex>

namespace Engine {
class GameObject;
}

namespace Tovera::UI {
class UiManager;
}
namespace Tovera::UI::WindowBase {
class AWindowView;
}

namespace Tovera::UI::Interfaces {

class IWindowController {
public:
    using Callback = std::function<void()>;

    virtual ~IWindowController() = default;

    // The view's object, moved to the last sibling place when the window is pushed;
    // null when the controller has no view.
    virtual Engine::GameObject* ViewTransform() const = 0;
    // The exact view class the window needs.
    virtual std::type_index ViewType() const = 0;
    virtual std::string WindowId() const = 0;
    virtual void Initialize(UiManager& uiManager, WindowBase::AWindowView& view) = 0;
    virtual void OnOpened() = 0;
    virtual void Subscribe() = 0;
    virtual void UnSubscribe() = 0;
    virtual void BeforeShow() = 0;
    virtual void Show(bool push, bool animation = true, Callback animationFinished = {}) = 0;
    virtual void Close(bool pop, bool animation = true, Callback animationFinished = {}) = 0;
    virtual void Dispose() = 0;
};

}  // namespace Tovera::UI::Interfaces
