#include "screens/difficulty/DifficultySelectorWindowAnimation.h"

#include <utility>

#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/windows/WindowTweens.h"

namespace UI::Windows {

using Tovera::UI::WindowBase::WindowTweens;

void DifficultySelectorWindowAnimation::SetFrameY(float y) {
    if (!m_frame) return;
    m_frame->SetAnchoredPosition({m_frame->AnchoredPosition().x, y});
}

float DifficultySelectorWindowAnimation::FrameHeight() const { return m_frame ? m_frame->Size().y : 0.0f; }

void DifficultySelectorWindowAnimation::ShowImmediate() {
    Stop();
    if (m_backingBackground) m_backingBackground->SetColor(m_backingBackgroundColor);
    SetFrameY(0.0f);
    if (m_canvas) m_canvas->SetEnabled(true);
}

void DifficultySelectorWindowAnimation::PlayShowAnimation(bool /*push*/, Callback animationFinished) {
    Stop();
    SetFrameY(-FrameHeight());
    if (m_backingBackground) m_backingBackground->SetColor(m_backingBackgroundColor.WithAlpha(0.0f));
    if (m_canvas) m_canvas->SetEnabled(true);
    Slide(0.0f, m_backingBackgroundColor, Engine::Ease::OutCubic, std::move(animationFinished));
}

void DifficultySelectorWindowAnimation::PlayCloseAnimation(bool /*pop*/, Callback animationFinished) {
    Stop();
    Slide(-FrameHeight(), m_backingBackgroundColor.WithAlpha(0.0f), Engine::Ease::OutQuart,
          [this, animationFinished = std::move(animationFinished)] {
              if (m_canvas) m_canvas->SetEnabled(false);
              if (animationFinished) animationFinished();
          });
}

void DifficultySelectorWindowAnimation::Slide(float frameY, Engine::Color backdrop, Engine::Ease ease, Callback onComplete) {
    Play(
        [this, frameY, backdrop, ease](Engine::TweenManager& tweens, Engine::Sequence& sequence) {
            if (m_frame) {
                Engine::UI::RectTransform* frame = m_frame;
                sequence.Join(tweens
                                  .To<float>([frame] { return frame->AnchoredPosition().y; },
                                             [frame](const float& y) {
                                                 frame->SetAnchoredPosition({frame->AnchoredPosition().x, y});
                                             },
                                             frameY, Duration)
                                  ->SetEase(ease)
                                  .shared_from_this());
            }
            if (m_backingBackground)
                sequence.Join(WindowTweens::FadeColor(tweens, *m_backingBackground, backdrop, Duration, ease));
        },
        std::move(onComplete));
}

}  // namespace UI::Windows
