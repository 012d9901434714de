#include "ui/framework/windows/DefaultWindowAnimation.h"

#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/windows/WindowTweens.h"

namespace Tovera::UI::WindowBase {

void DefaultWindowAnimation::Stop() {
    if (_tween) _tween->Kill(false);
    _tween.reset();
}

void DefaultWindowAnimation::SetCanvasesEnabled(bool enabled) {
    if (m_canvas) m_canvas->SetEnabled(enabled);
    for (auto* canvas : m_additionalCanvases)
        if (canvas) canvas->SetEnabled(enabled);
}

void DefaultWindowAnimation::SetBackdrop(Engine::Color color, bool enabled) {
    if (!m_backingBackground) return;
    m_backingBackground->SetColor(color);
    m_backingBackground->SetEnabled(enabled);
}

void DefaultWindowAnimation::ShowImmediate() {
    Stop();
    // Matches the end of the animated show: with the flag at its default of true, the backdrop
    // ends switched off.
    SetBackdrop(m_backingBackgroundColor, !m_disableBackingBackgroundAfterAnimation);
    if (m_frame) WindowTweens::SetLocalX(*m_frame, 0.0f);
    SetCanvasesEnabled(true);
}

void DefaultWindowAnimation::PlayShowAnimation(bool /*push*/, Callback animationFinished) {
    Stop();
    if (m_frame) WindowTweens::SetLocalX(*m_frame, m_frame->Size().x);
    SetBackdrop(m_backingBackgroundColor.WithAlpha(0.0f), true);
    SetCanvasesEnabled(true);

    auto& tweens = GetRuntime().GetTweens();
    auto sequence = tweens.CreateSequence();
    if (m_frame) sequence->Join(WindowTweens::MoveLocalX(tweens, *m_frame, 0.0f, Duration, Engine::Ease::OutCubic));
    if (m_backingBackground)
        sequence->Join(
            WindowTweens::FadeColor(tweens, *m_backingBackground, m_backingBackgroundColor, Duration, Engine::Ease::OutCubic));
    if (!m_frame && !m_backingBackground) sequence->AppendInterval(Duration);
    sequence->SetLink(&GetGameObject());
    sequence->OnComplete([this, animationFinished = std::move(animationFinished)] {
        _tween.reset();
        if (m_disableBackingBackgroundAfterAnimation && m_backingBackground) m_backingBackground->SetEnabled(false);
        if (animationFinished) animationFinished();
    });
    _tween = sequence;
}

void DefaultWindowAnimation::CloseImmediate() {
    Stop();
    // The frame and backdrop stay as they are; both show methods set them again.
    SetCanvasesEnabled(false);
}

void DefaultWindowAnimation::PlayCloseAnimation(bool /*pop*/, Callback animationFinished) {
    // A finished show may have switched the backdrop off, so it is put back at full colour to have
    // something to fade.
    SetBackdrop(m_backingBackgroundColor, true);
    Stop();

    auto& tweens = GetRuntime().GetTweens();
    auto sequence = tweens.CreateSequence();
    if (m_frame) sequence->Join(WindowTweens::MoveLocalX(tweens, *m_frame, m_frame->Size().x, Duration, Engine::Ease::OutQuart));
    if (m_backingBackground)
        sequence->Join(WindowTweens::FadeColor(tweens, *m_backingBackground, m_backingBackgroundColor.WithAlpha(0.0f), Duration,
                                               Engine::Ease::OutQuart));
    if (!m_frame && !m_backingBackground) sequence->AppendInterval(Duration);
    sequence->SetLink(&GetGameObject());
    sequence->OnComplete([this, animationFinished = std::move(animationFinished)] {
        _tween.reset();
        SetCanvasesEnabled(false);
        if (animationFinished) animationFinished();
    });
    _tween = sequence;
}

}  // namespace Tovera::UI::WindowBase
