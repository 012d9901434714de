#pragma once

// One stretch of rich text with a single look: its words (or an inline sprite), colour,
// weight, size and the link it belongs to. RichTextParser makes them; TextLayout places
// them.

#include <optional>
#include <string>

#include "engine/render/Color.h"

namespace Engine::UI {

struct RichTextRun {
    std::string text;            // UTF-8; empty for a sprite
    std::optional<Color> color;  // from a colour tag; none means the label's colour
    bool bold = false;
    float size = 0.0f;        // layout units, the tags already applied
    std::string link;         // identifier of the enclosing link, empty if none
    int sprite = -1;          // index into the label's sprites, -1 for text
    bool spriteTint = false;  // a sprite drawn in the text's colour instead of its own

    bool IsSprite() const { return sprite >= 0; }
    bool operator==(const RichTextRun&) const = default;
};

}  // namespace Engine::UI
