#pragma once

// The animation of full-screen windows: the window slides in from the right edge over a
// darkening backdrop and slides back out to the right (0.4 s, OutCubic in, OutQuart
// out). The view that carries it sets the references when it builds its tree:
//
//     auto* animation = object.AddComponent<DefaultWindowAnimation>();
//     animation->m_canvas = canvas;  animation->m_frame = &frameRect;
//     animation->m_backingBackground = backdropImage;
//
// Any reference may be left null; that part is then simply not animated.

#include <vector>

#include "engine/render/Color.h"
#include "engine/tween/Tween.h"
#include "ui/framework/windows/AWindowAnimation.h"

namespace Engine::UI {
class Canvas;
class Graphic;
class RectTransform;
}  // namespace Engine::UI

namespace Tovera::UI::WindowBase {

class DefaultWindowAnimation final : public AWindowAnimation {
public:
    static constexpr float Duration = 0.4f;

    void ShowImmediate() override;
    void PlayShowAnimation(bool push, Callback animationFinished = {}) override;
    void CloseImmediate() override;
    void PlayCloseAnimation(bool pop, Callback animationFinished = {}) override;

    // The animation under way, if any.
    const Engine::TweenPtr& Running() const { return _tween; }

    Engine::UI::Canvas* m_canvas = nullptr;
    std::vector<Engine::UI::Canvas*> m_additionalCanvases;
    Engine::UI::Graphic* m_backingBackground = nullptr;
    bool m_disableBackingBackgroundAfterAnimation = true;
    Engine::Color m_backingBackgroundColor{0, 0, 0, 0.4f};
    Engine::UI::RectTransform* m_frame = nullptr;

private:
    void Stop();
    void SetCanvasesEnabled(bool enabled);
    void SetBackdrop(Engine::Color color, bool enabled);

    Engine::TweenPtr _tween;
};

}  // namespace Tovera::UI::WindowBase
