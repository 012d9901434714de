#pragma once

// Places rich-text runs in a rectangle: measures words with the interface font at the
// physical pixel size, wraps lines at spaces (and inside a word too long for a line),
// honours explicit line breaks, aligns lines and the block, and cuts what does not fit
// with or without an ellipsis. The result is a list of pieces (one per stretch of a run
// on a line, or one per sprite) in local units, plus the boxes of links for hit tests.
// Label uses it; it is a plain class so it can be tested without a scene.

#include <string>
#include <vector>

#include "engine/render/FontStyle.h"
#include "engine/render/Rect.h"
#include "engine/ui/Alignment.h"
#include "engine/ui/RichTextRun.h"

namespace Engine::UI {

struct TextLayoutSettings {
    Rect rect;  // local units
    float pixelsPerUnit = 1.0f;
    bool wrap = true;
    // Wrapped lines are made as even as the line count allows, so no line is left
    // with a lone word (titles, remarks).
    bool balance = false;
    TextOverflow overflow = TextOverflow::Overflow;
    Alignment alignment = Alignment::UpperLeft;
    float lineSpacing = 1.0f;          // multiplies the font's line height
    bool bold = false;                 // the label's own weight
    float baseSize = 17.0f;            // for empty lines and the ellipsis
    std::vector<float> spriteAspects;  // width over height, by sprite index
};

struct TextPiece {
    int run = 0;       // index into the runs
    std::string text;  // empty for a sprite
    FontKey font;
    Rect rect;  // local units, the full line-height box of the glyphs
};

struct TextLink {
    std::string id;
    Rect rect;  // local units
};

class TextLayout {
public:
    static TextLayout Build(const std::vector<RichTextRun>& runs, const TextLayoutSettings& settings);

    const std::vector<TextPiece>& Pieces() const { return _pieces; }
    const std::vector<TextLink>& Links() const { return _links; }
    // Size of the laid-out block in local units (widest line, all lines).
    Vector2 ContentSize() const { return _contentSize; }
    int LineCount() const { return _lineCount; }
    // The link under a local point, or an empty string.
    std::string LinkAt(Vector2 localPoint) const;

private:
    std::vector<TextPiece> _pieces;
    std::vector<TextLink> _links;
    Vector2 _contentSize;
    int _lineCount = 0;
};

}  // namespace Engine::UI
