/*
 * Runs the opening and closing of a window view. Initialize looks up the canvas and the optional
 * animation on the view's object, then Show and Close hand the work to the animation or do it at
 * once. For a view that is still alive, both closing routes end in FinishClose, so the canvas, the
 * callback and the destroy keep one order.
 */
#include "ui/framework/windows/AWindowView.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/WeakRef.h"
#include "engine/ui/Canvas.h"
#include "ui/framework/windows/AWindowAnimation.h"

namespace Tovera::UI::WindowBase {

void AWindowView::Initialize(UiRoot& uiRoot) {
    _uiRoot = &uiRoot;
    _canvas = GetComponent<Engine::UI::Canvas>();
    _animation = GetComponent<AWindowAnimation>();
    if (_animation) _animation->Initialize(uiRoot);
    OnInitialized();
}

void AWindowView::Show(bool push, bool animation, Callback animationFinished) {
    if (_canvas) _canvas->SetEnabled(true);
    if (_animation) {
        if (animation) {
            // The callback goes to the animation, and the return keeps it from also being called
            // at once below.
            _animation->PlayShowAnimation(push, std::move(animationFinished));
            return;
        }
        _animation->ShowImmediate();
    }
    if (animationFinished) animationFinished();
}

void AWindowView::Close(bool pop, bool animation, Callback animationFinished) {
    if (_animation && animation) {
        // The view may be gone by the time a long animation ends.
        Engine::WeakRef<AWindowView> self(this);
        _animation->PlayCloseAnimation(pop, [self, pop, animationFinished = std::move(animationFinished)] {
            if (AWindowView* view = self.Get()) view->FinishClose(pop, animationFinished);
            else if (animationFinished) animationFinished();
        });
        return;
    }
    if (_animation) _animation->CloseImmediate();
    FinishClose(pop, animationFinished);
}

void AWindowView::FinishClose(bool pop, const Callback& animationFinished) {
    if (_canvas) _canvas->SetEnabled(false);
    // Runs before Destroy, so the callback still finds the view's object in place, with its canvas
    // already off.
    if (animationFinished) animationFinished();
    if (pop && _destroyAfterClose) GetGameObject().Destroy();
}

}  // namespace Tovera::UI::WindowBase
