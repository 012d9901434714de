#pragma once

// The few animations the window and popup animations are made of, built on the
// runtime's tweens: a move of a rectangle's local x, a colour fade of a graphic, a
// uniform scale, an opacity-group fade. Each returns the tween, to join in a sequence.
// Under reduced motion the moves and scales jump to their end and the fades stay, short.

#include "engine/render/Color.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace Engine {
class TweenManager;
}
namespace Engine::UI {
class CanvasGroup;
class Graphic;
class RectTransform;
}  // namespace Engine::UI

namespace Tovera::UI::WindowBase {

class WindowTweens {
public:
    WindowTweens() = delete;

    static Engine::TweenPtr MoveLocalX(Engine::TweenManager& tweens, Engine::UI::RectTransform& target, float x, float duration,
                                       Engine::Ease ease);
    static Engine::TweenPtr FadeColor(Engine::TweenManager& tweens, Engine::UI::Graphic& target, Engine::Color color,
                                      float duration, Engine::Ease ease);
    static Engine::TweenPtr Scale(Engine::TweenManager& tweens, Engine::UI::RectTransform& target, float scale, float duration,
                                  Engine::Ease ease);
    static Engine::TweenPtr FadeGroup(Engine::TweenManager& tweens, Engine::UI::CanvasGroup& target, float alpha, float duration,
                                      Engine::Ease ease);

    // Sets a local x, keeping y.
    static void SetLocalX(Engine::UI::RectTransform& target, float x);
};

}  // namespace Tovera::UI::WindowBase
