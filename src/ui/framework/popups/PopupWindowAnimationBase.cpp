/*
 * Runs one tween sequence at a time for the concrete popup animations.
 */
#include "ui/framework/popups/PopupWindowAnimationBase.h"

#include <utility>

#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"

namespace Tovera::UI {

void PopupWindowAnimationBase::Stop() {
    if (_tween) _tween->Kill(false);
    _tween.reset();
}

void PopupWindowAnimationBase::CloseImmediate() {
    Stop();
    if (m_canvas) m_canvas->SetEnabled(false);
}

void PopupWindowAnimationBase::Play(const JoinTweens& join, Callback onComplete) {
    auto& tweens = GetRuntime().GetTweens();
    auto sequence = tweens.CreateSequence();
    join(tweens, *sequence);
    // An empty sequence still lasts the full duration, so onComplete does not come early.
    if (sequence->PartCount() == 0) sequence->AppendInterval(Duration);
    sequence->SetLink(&GetGameObject());
    sequence->OnComplete([this, onComplete = std::move(onComplete)] {
        // Cleared before the callback, which may start another animation whose tween must not be
        // lost.
        _tween.reset();
        if (onComplete) onComplete();
    });
    _tween = sequence;
}

}  // namespace Tovera::UI
