#pragma once

// Stacks the pause card's parts in whatever room the field leaves it, at every layout
// pass: the title, continue and restart, the list of keys, the puzzle's code and its copy
// button, centred as one column. The key list ("keys: what they do · ...") is a table of
// two columns, keys right-aligned beside what they do, where the card has the room for
// one line per key; else a paragraph at the largest text size that fits the room left
// over; in a window too small even for that it gives way (hidden), so it never runs into
// the code. The code wraps between its characters when it is longer than a line.
//
//     auto* layout = card->AddComponent<UI::Windows::PauseCardLayout>();
//     layout->SetParts(parts);

#include <string>

#include "engine/render/Vector2.h"
#include "engine/ui/LayoutSelfController.h"

namespace Engine::UI {
class Label;
class RectTransform;
}  // namespace Engine::UI

namespace UI::Windows {

class PauseCardLayout final : public Engine::UI::LayoutSelfController {
public:
    static constexpr float Padding = 20.0f;
    static constexpr float TitleHeight = 36.0f;
    static constexpr float ContinueHeight = 56.0f;
    static constexpr float RestartHeight = 48.0f;
    static constexpr float CopyHeight = 40.0f;
    static constexpr float Gap = 10.0f;
    // The texts keep to a readable column on a wide card.
    static constexpr float MaxTextWidth = 440.0f;
    static constexpr float KeysSize = 13.0f;
    static constexpr float KeysMinimumSize = 11.5f;
    static constexpr float CodeSize = 12.0f;
    static constexpr float TableGap = 12.0f;

    struct Parts {
        Engine::UI::RectTransform* title = nullptr;
        Engine::UI::RectTransform* continueButton = nullptr;
        Engine::UI::RectTransform* restartButton = nullptr;
        Engine::UI::Label* keys = nullptr;
        // The table's columns, under one object beside the paragraph's.
        Engine::UI::Label* keyNames = nullptr;
        Engine::UI::Label* keyActions = nullptr;
        Engine::UI::Label* code = nullptr;
        Engine::UI::RectTransform* copyButton = nullptr;
    };

    void SetParts(const Parts& parts);
    void Apply() override;

private:
    // Fills the table's columns from the list; false when the list is not "keys: action" entries.
    bool FillTable();
    // Places the table (its columns' widths measured) and says how tall it is, or nothing
    // when it does not fit width by room.
    bool TableFits(float width, float room, Engine::Vector2& size) const;

    Parts _parts;
    // What the last placement was made for.
    Engine::Vector2 _placedFor{-1, -1};
    float _placedScale = 0.0f;
    std::string _placedKeys;
    std::string _placedCode;
    bool _placedWithCode = false;
};

}  // namespace UI::Windows
