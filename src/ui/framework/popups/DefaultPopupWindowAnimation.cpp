#include "ui/framework/popups/DefaultPopupWindowAnimation.h"

#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/windows/WindowTweens.h"

namespace Tovera::UI {

using WindowBase::WindowTweens;

void DefaultPopupWindowAnimation::Stop() {
    if (_tween) _tween->Kill(false);
    _tween.reset();
}

void DefaultPopupWindowAnimation::ShowImmediate() {
    Stop();
    if (m_canvasGroup) m_canvasGroup->SetAlpha(1.0f);
    if (m_backingBackground) m_backingBackground->SetColor(m_backingBackgroundColor);
    if (m_frame) m_frame->SetLocalScale({1, 1});
    if (m_canvas) m_canvas->SetEnabled(true);
}

void DefaultPopupWindowAnimation::PlayShowAnimation(bool /*push*/, Callback animationFinished) {
    Stop();
    if (m_canvasGroup) m_canvasGroup->SetAlpha(1.0f);
    if (m_backingBackground) m_backingBackground->SetColor(Engine::Color::Clear());
    if (m_frame) m_frame->SetLocalScale({0.9f, 0.9f});

    auto& tweens = GetRuntime().GetTweens();
    auto sequence = tweens.CreateSequence();
    if (m_backingBackground)
        sequence->Join(WindowTweens::FadeColor(tweens, *m_backingBackground, m_backingBackgroundColor, Duration, Engine::Ease::OutQuart));
    if (m_frame) sequence->Join(WindowTweens::Scale(tweens, *m_frame, 1.0f, Duration, Engine::Ease::OutQuart));
    if (!m_backingBackground && !m_frame) sequence->AppendInterval(Duration);
    sequence->SetLink(&GetGameObject());
    sequence->OnComplete([this, animationFinished = std::move(animationFinished)] {
        _tween.reset();
        if (animationFinished) animationFinished();
    });
    _tween = sequence;
}

void DefaultPopupWindowAnimation::CloseImmediate() {
    Stop();
    if (m_canvas) m_canvas->SetEnabled(false);
}

void DefaultPopupWindowAnimation::PlayCloseAnimation(bool /*pop*/, Callback animationFinished) {
    Stop();
    auto& tweens = GetRuntime().GetTweens();
    auto sequence = tweens.CreateSequence();
    if (m_canvasGroup) sequence->Join(WindowTweens::FadeGroup(tweens, *m_canvasGroup, 0.0f, Duration, Engine::Ease::OutQuart));
    if (m_backingBackground)
        sequence->Join(WindowTweens::FadeColor(tweens, *m_backingBackground, Engine::Color::Clear(), Duration, Engine::Ease::OutQuart));
    if (!m_canvasGroup && !m_backingBackground) sequence->AppendInterval(Duration);
    sequence->SetLink(&GetGameObject());
    sequence->OnComplete([this, animationFinished = std::move(animationFinished)] {
        _tween.reset();
        if (animationFinished) animationFinished();
    });
    _tween = sequence;
}

}  // namespace Tovera::UI
