#pragma once

// The difficulty sheet's animation: the sheet slides up from just below the bottom
// edge while the backdrop darkens (0.3 s, OutCubic), and slides back down while the
// backdrop clears (0.3 s, OutQuart). A new call stops the one under way without
// completing it. The view sets the references when it builds its tree.

#include "engine/render/Color.h"
#include "engine/tween/Tween.h"
#include "ui/framework/windows/AWindowAnimation.h"

namespace Engine::UI {
class Canvas;
class Graphic;
class RectTransform;
}  // namespace Engine::UI

namespace UI::Windows {

class DifficultySelectorWindowAnimation final : public Tovera::UI::WindowBase::AWindowAnimation {
public:
    static constexpr float Duration = 0.3f;

    void ShowImmediate() override;
    void PlayShowAnimation(bool push, Callback animationFinished = {}) override;
    void CloseImmediate() override;
    void PlayCloseAnimation(bool pop, Callback animationFinished = {}) override;

    const Engine::TweenPtr& Running() const { return _tween; }

    Engine::UI::Canvas* m_canvas = nullptr;
    Engine::UI::Graphic* m_backingBackground = nullptr;
    Engine::Color m_backingBackgroundColor{0, 0, 0, 0.4f};
    Engine::UI::RectTransform* m_frame = nullptr;

private:
    void Stop();
    void SetFrameY(float y);
    float FrameHeight() const;
    void Play(float frameY, Engine::Color backdrop, Engine::Ease ease, Callback onComplete);

    Engine::TweenPtr _tween;
};

}  // namespace UI::Windows
