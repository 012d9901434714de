#pragma once

// The tip tour fades in and out as a whole over 0.4 s.

#include "engine/tween/Tween.h"
#include "ui/framework/windows/AWindowAnimation.h"

namespace Engine::UI {
class Canvas;
class CanvasGroup;
}  // namespace Engine::UI

namespace UI::Windows {

class TutorialTipWindowAnimation final : public Tovera::UI::WindowBase::AWindowAnimation {
public:
    static constexpr float Duration = 0.4f;

    void ShowImmediate() override;
    void PlayShowAnimation(bool push, Callback animationFinished = {}) override;
    void CloseImmediate() override;
    void PlayCloseAnimation(bool pop, Callback animationFinished = {}) override;

    Engine::UI::Canvas* m_canvas = nullptr;
    Engine::UI::CanvasGroup* m_canvasGroup = nullptr;

protected:
    void OnDestroy() override { Stop(); }

private:
    void Stop();
    void Fade(float alpha, Callback then);

    Engine::TweenPtr _tween;
};

}  // namespace UI::Windows
