#pragma once

// A text label: font size in layout units, weight, colour, alignment, wrapping and what
// to do with text that does not fit (overflow, cut, or cut with "…"), with rich-text
// tags (see RichTextParser) and inline sprites from its own sprite list. Text is
// rasterised at the physical pixel size of its canvas, so it stays crisp on dense
// screens; the glyph bitmaps are shared through the TextCache and the layout is kept
// until the text, the look or the rectangle changes, so an unchanged label costs no
// text work per frame. The font size is multiplied by its root canvas's text scale (the
// player's text size) unless the label is told not to follow it (a number that must fit
// its cell, sized from the cell). The preferred size is the text at the full scale, so
// layouts grow with it; where the rectangle stays too small for that, the text is drawn
// at the largest scale down to 1 at which it is whole (lines within the rectangle, no
// word broken, nothing cut).
//
//     auto* title = object->AddComponent<Engine::UI::Label>("Quenda");
//     title->SetFontSize(28);  title->SetBold(true);
//     title->SetAlignment(Engine::UI::Alignment::MiddleCenter);
//     std::string id = title->FindLinkAt(worldPoint);   // "" when no link is there

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Alignment.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RichTextRun.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextLayout.h"

namespace Engine::UI {

class Label : public Graphic {
public:
    explicit Label(std::string text = {});

    const std::string& Text() const { return _text; }
    void SetText(std::string_view text);
    float FontSize() const { return _fontSize; }
    // Throws ArgumentOutOfRangeException unless positive and finite.
    void SetFontSize(float size);
    bool Bold() const { return _bold; }
    void SetBold(bool bold);
    Alignment GetAlignment() const { return _alignment; }
    void SetAlignment(Alignment alignment);
    bool Wrap() const { return _wrap; }
    void SetWrap(bool wrap);
    // Even wrapped lines, never a lone last word (see TextLayoutSettings::balance).
    bool BalancedWrap() const { return _balance; }
    void SetBalancedWrap(bool balance);
    TextOverflow Overflow() const { return _overflow; }
    void SetOverflow(TextOverflow overflow);
    bool RichText() const { return _richText; }
    void SetRichText(bool enabled);
    float LineSpacing() const { return _lineSpacing; }
    void SetLineSpacing(float spacing);
    // Whether the canvas's text scale applies (yes unless set otherwise).
    bool FollowsTextScale() const { return _followsTextScale; }
    void SetFollowsTextScale(bool follows);
    // The factor the font size is drawn at: the canvas's text scale, or 1.
    float TextScale() const;
    // Called by the canvas when its text scale changed.
    void TextScaleChanged() { Changed(); }

    // The sprites that "<sprite=N>" refers to.
    const std::vector<Sprite>& Sprites() const { return _sprites; }
    void SetSprites(std::vector<Sprite> sprites);

    // The runs of the current text (one plain run without rich text), at the size drawn
    // in the current rectangle (the text scale applied).
    const std::vector<RichTextRun>& Runs() const;
    // The runs at the full text scale, as PreferredSize measures them.
    const std::vector<RichTextRun>& RunsAtFullScale() const { return RunsAt(TextScale()); }
    // The text as a reader sees it, tags removed.
    std::string PlainText() const;

    // Size the text needs: unwrapped, or wrapped at the given width.
    Vector2 PreferredSize() const;
    Vector2 PreferredSize(float width) const;

    // The layout for the current rectangle (rebuilt when something changed).
    const TextLayout& Layout() const;
    // The link under a world point (in the canvas's world space), or "".
    std::string FindLinkAt(Vector2 worldPoint) const;

protected:
    void OnPopulateMesh(std::vector<MeshPart>& parts, const Rect& rect, float pixelsPerUnit) override;

private:
    float PixelsPerUnit() const;
    Vector2 Measure(float width) const;
    TextLayoutSettings Settings(const Rect& rect, float pixelsPerUnit, float scale) const;
    const std::vector<RichTextRun>& RunsAt(float scale) const;
    const TextLayout& LayoutFor(const Rect& rect, float pixelsPerUnit) const;
    bool Fits(const TextLayout& layout, const Rect& rect, float pixelsPerUnit, float scale) const;
    void Changed();

    std::string _text;
    float _fontSize = 17.0f;
    bool _bold = false;
    Alignment _alignment = Alignment::UpperLeft;
    bool _wrap = true;
    bool _balance = false;
    TextOverflow _overflow = TextOverflow::Overflow;
    bool _richText = true;
    bool _followsTextScale = true;
    float _lineSpacing = 1.0f;
    std::vector<Sprite> _sprites;

    mutable std::vector<RichTextRun> _runs;
    mutable bool _runsValid = false;
    mutable float _runsScale = 1.0f;
    mutable TextLayout _layout;
    mutable Rect _layoutRect;
    mutable float _layoutDensity = 0.0f;
    mutable float _layoutScale = 1.0f;  // the text scale the layout was made for
    mutable float _drawnScale = 1.0f;   // the scale it was drawn at, at most that
    mutable bool _layoutValid = false;
    // The last preferred-size answer: layout passes ask every frame.
    mutable Vector2 _preferred;
    mutable float _preferredWidth = -1.0f;  // the wrap width asked for; < 0 unwrapped
    mutable float _preferredDensity = 0.0f;
    mutable float _preferredScale = 1.0f;
    mutable bool _preferredValid = false;
    // Bitmaps in use, kept so the shared cache holds them while the label shows them.
    std::vector<std::shared_ptr<const Bitmap>> _bitmaps;
};

}  // namespace Engine::UI
