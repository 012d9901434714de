#pragma once

// Keeps a popup card's texts fitting their card: the wrapping texts (title, message)
// get the height their wrapped lines need at the card's inner width, and the button
// labels share one size, smaller when one of them would not fit its button (not below
// MinimumButtonFontSize).
// Layout groups size a label by its one-line size, so this runs before each layout,
// recomputing only when a text or a width has changed.

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace Engine::UI {
class Label;
class LayoutElement;
}  // namespace Engine::UI

namespace Tovera::UI {

class PopupTextFitter final : public Engine::Component {
public:
    static constexpr float MinimumButtonFontSize = 12.0f;
    static constexpr float ButtonTextPadding = 12.0f;

    // The label's height follows its wrapped text at width.
    void AddWrapped(Engine::UI::Label& label, Engine::UI::LayoutElement& element, float width);
    // The label shrinks to fit its own rectangle's width, from size fontSize.
    void AddSingleLine(Engine::UI::Label& label, float fontSize);

    // Applies the rules now (also called before every layout).
    void Fit();

protected:
    void LateUpdate() override { Fit(); }

private:
    struct Wrapped {
        Engine::UI::Label* label;
        Engine::UI::LayoutElement* element;
        float width;
        std::string fittedText;
        bool fitted = false;
    };
    struct SingleLine {
        Engine::UI::Label* label;
        float fontSize;
        std::string fittedText;
        float fittedWidth = -1.0f;
    };

    std::vector<Wrapped> _wrapped;
    std::vector<SingleLine> _singleLine;
};

}  // namespace Tovera::UI
