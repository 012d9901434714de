#pragma once

// Keeps a wrapped label's text whole in its rectangle: the font size is the largest from
// the label's full size down to a readable minimum, in half-unit steps, at which every
// line fits the rectangle's height and every word a line's width. Below the minimum the
// text stays at the minimum (the screen gives it more room or none). Runs at every layout
// pass and measures again only when the text, the rectangle or the scale changed.
//
//     label->SetWrap(true);
//     label->GetGameObject().AddComponent<Tovera::UI::TextSizeFitter>()->Set(13, 11);

#include <optional>
#include <string>

#include "engine/render/Vector2.h"
#include "engine/ui/LayoutSelfController.h"

namespace Engine::UI {
class Label;
}

namespace Tovera::UI {

class TextSizeFitter final : public Engine::UI::LayoutSelfController {
public:
    // Throws ArgumentOutOfRangeException unless 0 < minimum <= full.
    void Set(float full, float minimum);

    // The largest font size from full down to minimum at which label's text fits size, or
    // none; under a text scale the range is of the sizes drawn (full times the scale down
    // to minimum).
    // Words may be broken between letters only when breakWords is set (a code, a path).
    static std::optional<float> LargestFitting(Engine::UI::Label& label, Engine::Vector2 size, float full, float minimum,
                                               bool breakWords = false);

    void Apply() override;

private:
    float _full = 17.0f;
    float _minimum = 12.0f;
    std::string _fittedText;
    Engine::Vector2 _fittedSize{-1, -1};
    float _fittedScale = 0.0f;
};

}  // namespace Tovera::UI
