#pragma once

// The animation of popups: the card grows from 0.9 to full size while the backdrop
// darkens (0.3 s, OutQuart), and on closing the whole popup fades out with the backdrop
// (0.3 s, OutQuart). Any reference left null is simply not animated.

#include "engine/render/Color.h"
#include "engine/tween/Tween.h"
#include "ui/framework/windows/AWindowAnimation.h"

namespace Engine::UI {
class Canvas;
class CanvasGroup;
class Graphic;
class RectTransform;
}  // namespace Engine::UI

namespace Tovera::UI {

class DefaultPopupWindowAnimation final : public WindowBase::AWindowAnimation {
public:
    static constexpr float Duration = 0.3f;

    void ShowImmediate() override;
    void PlayShowAnimation(bool push, Callback animationFinished = {}) override;
    void CloseImmediate() override;
    void PlayCloseAnimation(bool pop, Callback animationFinished = {}) override;

    const Engine::TweenPtr& Running() const { return _tween; }

    Engine::UI::Canvas* m_canvas = nullptr;
    Engine::UI::CanvasGroup* m_canvasGroup = nullptr;
    Engine::UI::Graphic* m_backingBackground = nullptr;
    Engine::Color m_backingBackgroundColor{0, 0, 0, 0.4f};
    Engine::UI::RectTransform* m_frame = nullptr;

private:
    void Stop();

    Engine::TweenPtr _tween;
};

}  // namespace Tovera::UI
