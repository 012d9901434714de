#include "ui/framework/popups/DefaultPopupWindowAnimation.h"

#include <utility>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/windows/WindowTweens.h"

namespace Tovera::UI {

using WindowBase::WindowTweens;

void DefaultPopupWindowAnimation::ShowImmediate() {
    Stop();
    if (m_canvasGroup) m_canvasGroup->SetAlpha(1.0f);
    if (m_backingBackground) m_backingBackground->SetColor(m_backingBackgroundColor);
    if (m_frame) m_frame->SetLocalScale({1, 1});
    if (m_canvas) m_canvas->SetEnabled(true);
}

void DefaultPopupWindowAnimation::PlayShowAnimation(bool /*push*/, Callback animationFinished) {
    Stop();
    // Closing fades the group to 0 and the sequence below has no alpha tween, so without this
    // reset a reused popup would stay invisible.
    if (m_canvasGroup) m_canvasGroup->SetAlpha(1.0f);
    if (m_backingBackground) m_backingBackground->SetColor(Engine::Color::Clear());
    if (m_frame) m_frame->SetLocalScale({0.9f, 0.9f});
    Play(
        [this](Engine::TweenManager& tweens, Engine::Sequence& sequence) {
            // The backdrop starts clear and the frame at 0.9; both tweens share one Duration, so
            // they reach the stored colour and full scale together.
            if (m_backingBackground)
                sequence.Join(WindowTweens::FadeColor(tweens, *m_backingBackground, m_backingBackgroundColor, Duration,
                                                      Engine::Ease::OutQuart));
            if (m_frame) sequence.Join(WindowTweens::Scale(tweens, *m_frame, 1.0f, Duration, Engine::Ease::OutQuart));
        },
        std::move(animationFinished));
}

void DefaultPopupWindowAnimation::PlayCloseAnimation(bool /*pop*/, Callback animationFinished) {
    Stop();
    Play(
        [this](Engine::TweenManager& tweens, Engine::Sequence& sequence) {
            if (m_canvasGroup)
                sequence.Join(WindowTweens::FadeGroup(tweens, *m_canvasGroup, 0.0f, Duration, Engine::Ease::OutQuart));
            if (m_backingBackground)
                sequence.Join(WindowTweens::FadeColor(tweens, *m_backingBackground, Engine::Color::Clear(), Duration,
                                                      Engine::Ease::OutQuart));
        },
        std::move(animationFinished));
}

}  // namespace Tovera::UI
