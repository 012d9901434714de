#include "engine/ui/Label.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Exceptions.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/TextCache.h"
#include "engine/scene/LayoutVersion.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutBoundary.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextParser.h"

namespace Engine::UI {

Label::Label(std::string text) : _text(std::move(text)) {}

void Label::Changed() {
    _runsValid = false;
    _layoutValid = false;
    _preferredValid = false;
    SetVerticesDirty();
    // Fitters and groups read a label's size, so its change is a layout change: of the
    // boundary around it alone where there is one, else of the screen.
    LayoutBoundary* boundary = HasGameObject() ? LayoutBoundary::Around(GetGameObject()) : nullptr;
    if (boundary) boundary->RequestLayout();
    else LayoutVersion::Bump();
}

void Label::SetText(std::string_view text) {
    if (text == _text) return;
    _text.assign(text);
    Changed();
}

void Label::SetFontSize(float size) {
    if (!(size > 0) || !std::isfinite(size)) throw ArgumentOutOfRangeException("size", "A font size must be positive.");
    if (size == _fontSize) return;
    _fontSize = size;
    Changed();
}

void Label::SetBold(bool bold) {
    if (bold == _bold) return;
    _bold = bold;
    Changed();
}

void Label::SetAlignment(Alignment alignment) {
    if (alignment == _alignment) return;
    _alignment = alignment;
    Changed();
}

void Label::SetWrap(bool wrap) {
    if (wrap == _wrap) return;
    _wrap = wrap;
    Changed();
}

void Label::SetBalancedWrap(bool balance) {
    if (balance == _balance) return;
    _balance = balance;
    Changed();
}

void Label::SetOverflow(TextOverflow overflow) {
    if (overflow == _overflow) return;
    _overflow = overflow;
    Changed();
}

void Label::SetRichText(bool enabled) {
    if (enabled == _richText) return;
    _richText = enabled;
    Changed();
}

void Label::SetLineSpacing(float spacing) {
    if (!(spacing > 0) || !std::isfinite(spacing)) throw ArgumentOutOfRangeException("spacing", "Line spacing must be positive.");
    if (spacing == _lineSpacing) return;
    _lineSpacing = spacing;
    Changed();
}

void Label::SetFollowsTextScale(bool follows) {
    if (follows == _followsTextScale) return;
    _followsTextScale = follows;
    Changed();
}

float Label::TextScale() const {
    if (!_followsTextScale) return 1.0f;
    const auto* canvas = GetGameObject().GetComponentInParent<Canvas>();
    return canvas ? canvas->TextScale() : 1.0f;
}

void Label::SetSprites(std::vector<Sprite> sprites) {
    _sprites = std::move(sprites);
    Changed();
}

const std::vector<RichTextRun>& Label::RunsAt(float scale) const {
    if (!_runsValid || scale != _runsScale) {
        if (_richText) {
            _runs = RichTextParser::Parse(_text, _fontSize);
        } else {
            _runs.clear();
            if (!_text.empty()) {
                RichTextRun run;
                run.text = _text;
                run.size = _fontSize;
                _runs.push_back(std::move(run));
            }
        }
        // After the tags, so that a tag's own size grows with the rest.
        if (scale != 1.0f)
            for (RichTextRun& run : _runs) run.size *= scale;
        _runsValid = true;
        _runsScale = scale;
    }
    return _runs;
}

const std::vector<RichTextRun>& Label::Runs() const {
    Layout();
    return RunsAt(_drawnScale);
}

std::string Label::PlainText() const {
    std::string text;
    for (const RichTextRun& run : RunsAt(_runsValid ? _runsScale : TextScale())) text += run.text;
    return text;
}

float Label::PixelsPerUnit() const {
    if (auto* canvas = GetGameObject().GetComponentInParent<Canvas>()) return canvas->ScaleFactor();
    // Outside a canvas one unit counts as one pixel.
    return 1.0f;
}

TextLayoutSettings Label::Settings(const Rect& rect, float pixelsPerUnit, float scale) const {
    TextLayoutSettings s;
    s.rect = rect;
    s.pixelsPerUnit = pixelsPerUnit;
    s.wrap = _wrap;
    s.balance = _balance;
    s.overflow = _overflow;
    s.alignment = _alignment;
    s.lineSpacing = _lineSpacing;
    s.bold = _bold;
    s.baseSize = _fontSize * scale;
    for (const Sprite& sprite : _sprites) s.spriteAspects.push_back(sprite.AspectRatio());
    return s;
}

Vector2 Label::PreferredSize() const { return Measure(-1.0f); }

// Clamped because a negative width would be taken by Measure as a request for unwrapped text.
Vector2 Label::PreferredSize(float width) const { return Measure(std::max(width, 0.0f)); }

// What a layout asks for is the text at the full text scale, so that rows and columns
// grow with it where they can; the drawn size may be smaller (see LayoutFor).
Vector2 Label::Measure(float width) const {
    const float ppu = PixelsPerUnit();
    const float scale = TextScale();
    if (_preferredValid && _preferredWidth == width && _preferredDensity == ppu && _preferredScale == scale) return _preferred;
    bool unwrapped = width < 0;
    TextLayoutSettings s = Settings({0, 0, unwrapped ? std::numeric_limits<float>::max() / 4 : width, 0}, ppu, scale);
    if (unwrapped) s.wrap = false;
    s.overflow = TextOverflow::Overflow;
    _preferred = TextLayout::Build(RunsAt(scale), s).ContentSize();
    _preferredWidth = width;
    _preferredDensity = ppu;
    _preferredScale = scale;
    _preferredValid = true;
    return _preferred;
}

bool Label::Fits(const TextLayout& layout, const Rect& rect, float pixelsPerUnit, float scale) const {
    const Vector2 size = layout.ContentSize();
    if (size.x > rect.width + 0.5f || size.y > rect.height + 0.5f) return false;
    const auto& runs = RunsAt(scale);
    std::size_t drawn = 0, whole = 0;
    for (const TextPiece& piece : layout.Pieces())
        for (char c : piece.text) drawn += c != ' ' && c != '\n';
    auto& fonts = FontLibrary::Shared();
    for (const RichTextRun& run : runs) {
        for (char c : run.text) whole += c != ' ' && c != '\n';
        if (run.IsSprite() || !_wrap) continue;
        const FontKey key{run.bold || _bold ? FontWeight::Bold : FontWeight::Regular,
                          std::max(1, static_cast<int>(std::lround(run.size * pixelsPerUnit)))};
        std::size_t from = 0;
        while (from < run.text.size()) {
            const std::size_t to = std::min(run.text.find_first_of(" \n", from), run.text.size());
            if (to > from &&
                fonts.MeasureWidth(key, std::string_view(run.text).substr(from, to - from)) > rect.width * pixelsPerUnit + 0.5f)
                return false;
            from = to + 1;
        }
    }
    return drawn == whole;
}

// At a text scale above 1 a text takes the largest scale, down to its designed size,
// at which it is whole in its rectangle: a place the screen cannot grow (a bar, a
// badge, a button) keeps its text whole instead of cutting or spilling it.
const TextLayout& Label::LayoutFor(const Rect& rect, float pixelsPerUnit) const {
    const float full = TextScale();
    if (_layoutValid && rect == _layoutRect && pixelsPerUnit == _layoutDensity && full == _layoutScale) return _layout;
    float scale = full;
    _layout = TextLayout::Build(RunsAt(scale), Settings(rect, pixelsPerUnit, scale));
    if (rect.width > 0 && rect.height > 0)
        while (scale > 1.0f && !Fits(_layout, rect, pixelsPerUnit, scale)) {
            scale = std::max(1.0f, scale - 0.05f);
            _layout = TextLayout::Build(RunsAt(scale), Settings(rect, pixelsPerUnit, scale));
        }
    _drawnScale = scale;
    _layoutRect = rect;
    _layoutDensity = pixelsPerUnit;
    _layoutScale = full;
    _layoutValid = true;
    return _layout;
}

const TextLayout& Label::Layout() const {
    Rect rect;
    if (auto* rt = RectTransform::Find(GetGameObject())) rect = rt->GetRect();
    return LayoutFor(rect, PixelsPerUnit());
}

std::string Label::FindLinkAt(Vector2 worldPoint) const {
    auto* rt = RectTransform::Find(GetGameObject());
    if (!rt) return {};
    // The layout is in the label's local units, so the world point is converted first.
    return Layout().LinkAt(rt->InverseTransformPoint(worldPoint));
}

void Label::OnPopulateMesh(std::vector<MeshPart>& parts, const Rect& rect, float pixelsPerUnit) {
    LayoutFor(rect, pixelsPerUnit);
    const std::vector<RichTextRun>& runs = RunsAt(_drawnScale);
    std::vector<std::shared_ptr<const Bitmap>> used;
    Color base = GetColor();
    for (const TextPiece& piece : _layout.Pieces()) {
        const RichTextRun* run = piece.run >= 0 ? &runs[piece.run] : nullptr;
        Color color = run && run->color ? run->color->WithAlpha(run->color->a * base.a) : base;
        MeshPart part;
        if (run && run->IsSprite()) {
            if (run->sprite >= static_cast<int>(_sprites.size()) || !_sprites[run->sprite].IsValid()) continue;
            const Sprite& sprite = _sprites[run->sprite];
            Color tint = run->spriteTint ? color : Color::White().WithAlpha(base.a);
            part.texture = sprite.bitmap;
            MeshBuilder::AddTexturedRect(part.mesh, piece.rect, sprite.uv, tint.ToColor32());
        } else {
            auto bitmap = TextCache::Shared().Get(piece.font, piece.text);
            if (!bitmap || bitmap->Width() == 0) continue;
            // The bitmap's own size decides the quad, so glyphs map one texel to a pixel.
            Rect quad{piece.rect.x, piece.rect.YMax() - bitmap->Height() / pixelsPerUnit, bitmap->Width() / pixelsPerUnit,
                      bitmap->Height() / pixelsPerUnit};
            part.texture = bitmap;
            MeshBuilder::AddTexturedRect(part.mesh, quad, {0, 0, 1, 1}, color.ToColor32());
            used.push_back(bitmap);
        }
        parts.push_back(std::move(part));
    }
    _bitmaps = std::move(used);
}

}  // namespace Engine::UI
