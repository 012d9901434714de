#pragma once

// Base of every window's view: a component tree under the interface root, reused
// between openings. The view's Canvas (on its own object) is on while the window is
// shown; an AWindowAnimation on the same object, if any, animates showing and closing.
// Derived views build their tree in Awake, turn button clicks into plain events, and
// register listeners either once or in OnSubscribe (removing them in OnUnSubscribe).
//
// With destroyAfterClose set, a view closed by a pop destroys its object; the next
// opening builds a fresh one from the template.

#include <functional>
#include <memory>

#include "engine/scene/Component.h"

namespace Engine::UI {
class Canvas;
}

namespace Tovera::UI {
class UiRoot;
}

namespace Tovera::UI::WindowBase {

class AWindowAnimation;

class AWindowView : public Engine::Component {
public:
    using Callback = std::function<void()>;

    // Called by the root at every opening: takes the canvas and the animation, gives the
    // animation the root (first time only), then OnInitialized.
    void Initialize(UiRoot& uiRoot);
    void Subscribe() { OnSubscribe(); }
    void UnSubscribe() { OnUnSubscribe(); }

    // Canvas on; animated (the animation calls back) or at once (calls back now).
    virtual void Show(bool push, bool animation = true, Callback animationFinished = {});
    // Animated or at once; then canvas off, the callback, and for a pop with
    // destroyAfterClose the view's object is destroyed.
    virtual void Close(bool pop, bool animation = true, Callback animationFinished = {});
    // Ends a close still animating as if it had run its course (canvas off, its callback,
    // the destroy of a pop). The root calls it before it hands the view to another
    // window: the window closing is disposed first, not left to let go of the view after
    // the new one has taken it (and then tear down what the new one set up).
    void FinishPendingClose();
    bool ClosePending() const { return _pendingClose != nullptr; }

    UiRoot* GetUiRoot() const { return _uiRoot; }
    Engine::UI::Canvas* GetCanvas() const { return _canvas; }
    AWindowAnimation* Animation() const { return _animation; }

    bool DestroyAfterClose() const { return _destroyAfterClose; }
    void SetDestroyAfterClose(bool value) { _destroyAfterClose = value; }

protected:
    virtual void OnInitialized() {}
    virtual void OnSubscribe() {}
    virtual void OnUnSubscribe() {}

    bool _destroyAfterClose = false;

private:
    void FinishClose(bool pop, const Callback& animationFinished);

    // The end of the close animating now, shared with the animation's callback; whichever
    // comes first runs it. Dropped when the view is shown again by its own window (a
    // stopped animation never calls back).
    std::shared_ptr<Callback> _pendingClose;

    UiRoot* _uiRoot = nullptr;
    Engine::UI::Canvas* _canvas = nullptr;
    AWindowAnimation* _animation = nullptr;
};

}  // namespace Tovera::UI::WindowBase
