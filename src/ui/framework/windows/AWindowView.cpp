#include "ui/framework/windows/AWindowView.h"

#include <utility>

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
    _pendingClose.reset();
    if (_canvas) _canvas->SetEnabled(true);
    if (_animation) {
        if (animation) {
            _animation->PlayShowAnimation(push, std::move(animationFinished));
            return;
        }
        _animation->ShowImmediate();
    }
    if (animationFinished) animationFinished();
}

void AWindowView::Close(bool pop, bool animation, Callback animationFinished) {
    _pendingClose.reset();
    if (_animation && animation) {
        // The view may be gone by the time a long animation ends.
        Engine::WeakRef<AWindowView> self(this);
        auto pending = std::make_shared<Callback>();
        *pending = [self, pop, weak = std::weak_ptr<Callback>(pending), animationFinished = std::move(animationFinished)] {
            AWindowView* view = self.Get();
            if (!view) {
                if (animationFinished) animationFinished();
                return;
            }
            if (view->_pendingClose == weak.lock()) view->_pendingClose.reset();
            view->FinishClose(pop, animationFinished);
        };
        _pendingClose = pending;
        _animation->PlayCloseAnimation(pop, [pending] {
            if (auto finish = std::exchange(*pending, nullptr)) finish();
        });
        return;
    }
    if (_animation) _animation->CloseImmediate();
    FinishClose(pop, animationFinished);
}

void AWindowView::FinishPendingClose() {
    const auto pending = std::exchange(_pendingClose, nullptr);
    if (!pending || !*pending) return;
    auto finish = std::exchange(*pending, nullptr);
    // Stops the animation where it is and puts the view in its closed state.
    if (_animation) _animation->CloseImmediate();
    finish();
}

void AWindowView::FinishClose(bool pop, const Callback& animationFinished) {
    if (_canvas) _canvas->SetEnabled(false);
    // Runs before Destroy, so the callback still finds the view's object in place, with its canvas
    // already off.
    if (animationFinished) animationFinished();
    if (pop && _destroyAfterClose) GetGameObject().Destroy();
}

}  // namespace Tovera::UI::WindowBase
