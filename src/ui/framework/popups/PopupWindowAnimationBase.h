#pragma once

// What the popup animations share: a card (m_frame) over a backdrop (m_backingBackground)
// on the popup's own canvas, 0.3 s long. A new call stops the one under way without
// completing it; closing at once switches the canvas off. A concrete animation says
// which tweens play (Play joins them into one sequence, or just waits when there are
// none because the references were left null). The view sets the references when it
// builds its tree.

#include <functional>

#include "engine/render/Color.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "ui/framework/windows/AWindowAnimation.h"

namespace Engine {
class TweenManager;
}
namespace Engine::UI {
class Canvas;
class Graphic;
class RectTransform;
}  // namespace Engine::UI

namespace Tovera::UI {

class PopupWindowAnimationBase : public WindowBase::AWindowAnimation {
public:
    static constexpr float Duration = 0.3f;

    void CloseImmediate() override;

    const Engine::TweenPtr& Running() const { return _tween; }

    Engine::UI::Canvas* m_canvas = nullptr;
    Engine::UI::Graphic* m_backingBackground = nullptr;
    Engine::Color m_backingBackgroundColor{0, 0, 0, 0.4f};
    Engine::UI::RectTransform* m_frame = nullptr;

protected:
    using JoinTweens = std::function<void(Engine::TweenManager& tweens, Engine::Sequence& sequence)>;

    void Stop();
    // Plays what join adds to a fresh sequence, linked to this object; onComplete runs at
    // its end (not when stopped).
    void Play(const JoinTweens& join, Callback onComplete);

private:
    Engine::TweenPtr _tween;
};

}  // namespace Tovera::UI
