#pragma once

// Keeps a popup card's texts fitting their card: the wrapping texts (title, message)
// get the height their wrapped lines need at the card's inner width, and the button
// labels share one size, smaller when one of them would not fit its button (not below
// MinimumButtonFontSize). With a button row given, the row's width goes first to the
// labels that need it: equal buttons while every label fits half the row, else each
// button as wide as its label needs, so the shared size stays as large as the row allows.
// Layout groups size a label by its one-line size, so this runs before each layout,
// recomputing only when a text or a width has changed.

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace Engine::UI {
class Label;
class LayoutElement;
class RectTransform;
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
    // The single-line labels sit on buttons of this row (their parents, which carry
    // layout elements), spacing apart; their widths are shared out by the labels' needs.
    void SetButtonRow(Engine::UI::RectTransform& row, float spacing);

    // Applies the rules now (also called before every layout).
    void Fit();

protected:
    void LateUpdate() override { Fit(); }

private:
    // Shares the row out; returns each active label's room for text (empty without a row).
    std::vector<float> ShareRow();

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
    Engine::UI::RectTransform* _row = nullptr;
    float _rowSpacing = 0.0f;
    float _fittedRowWidth = -1.0f;
    int _fittedActive = -1;
};

}  // namespace Tovera::UI
