#include "screens/tips/TutorialTipWindowAnimation.h"

#include <utility>

#include "engine/runtime/Runtime.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/framework/windows/WindowTweens.h"

namespace UI::Windows {

void TutorialTipWindowAnimation::Stop() {
    if (_tween) _tween->Kill(false);
    _tween.reset();
}

void TutorialTipWindowAnimation::Fade(float alpha, Callback then) {
    _tween = Tovera::UI::WindowBase::WindowTweens::FadeGroup(GetRuntime().GetTweens(), *m_canvasGroup, alpha, Duration,
                                                             Engine::Ease::OutCubic);
    _tween->OnComplete(std::move(then));
}

void TutorialTipWindowAnimation::ShowImmediate() {
    Stop();
    if (m_canvasGroup) m_canvasGroup->SetAlpha(1.0f);
    if (m_canvas) m_canvas->SetEnabled(true);
}

void TutorialTipWindowAnimation::PlayShowAnimation(bool /*push*/, Callback animationFinished) {
    Stop();
    if (m_canvas) m_canvas->SetEnabled(true);
    if (!m_canvasGroup) {
        if (animationFinished) animationFinished();
        return;
    }
    m_canvasGroup->SetAlpha(0.0f);
    Fade(1.0f, [finished = std::move(animationFinished)] {
        if (finished) finished();
    });
}

void TutorialTipWindowAnimation::CloseImmediate() {
    Stop();
    if (m_canvas) m_canvas->SetEnabled(false);
}

void TutorialTipWindowAnimation::PlayCloseAnimation(bool /*pop*/, Callback animationFinished) {
    Stop();
    if (!m_canvasGroup) {
        CloseImmediate();
        if (animationFinished) animationFinished();
        return;
    }
    Fade(0.0f, [this, finished = std::move(animationFinished)] {
        if (m_canvas) m_canvas->SetEnabled(false);
        if (finished) finished();
    });
}

}  // namespace UI::Windows
