#include "engine/ui/Label.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Exceptions.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/TextCache.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextParser.h"

namespace Engine::UI {

Label::Label(std::string text) : _text(std::move(text)) {}

void Label::Changed() {
    _runsValid = false;
    _layoutValid = false;
    _preferredValid = false;
    SetVerticesDirty();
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

const std::vector<RichTextRun>& Label::Runs() const {
    const float scale = TextScale();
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
        _layoutValid = false;
        _preferredValid = false;
    }
    return _runs;
}

std::string Label::PlainText() const {
    std::string text;
    for (const RichTextRun& run : Runs()) text += run.text;
    return text;
}

float Label::PixelsPerUnit() const {
    if (auto* canvas = GetGameObject().GetComponentInParent<Canvas>()) return canvas->ScaleFactor();
    return 1.0f;
}

TextLayoutSettings Label::Settings(const Rect& rect, float pixelsPerUnit) const {
    TextLayoutSettings s;
    s.rect = rect;
    s.pixelsPerUnit = pixelsPerUnit;
    s.wrap = _wrap;
    s.balance = _balance;
    s.overflow = _overflow;
    s.alignment = _alignment;
    s.lineSpacing = _lineSpacing;
    s.bold = _bold;
    s.baseSize = _fontSize * TextScale();
    for (const Sprite& sprite : _sprites) s.spriteAspects.push_back(sprite.AspectRatio());
    return s;
}

Vector2 Label::PreferredSize() const { return Measure(-1.0f); }

Vector2 Label::PreferredSize(float width) const { return Measure(std::max(width, 0.0f)); }

Vector2 Label::Measure(float width) const {
    Runs();  // a new text scale drops what was measured
    float ppu = PixelsPerUnit();
    if (_preferredValid && _preferredWidth == width && _preferredDensity == ppu) return _preferred;
    bool unwrapped = width < 0;
    TextLayoutSettings s = Settings({0, 0, unwrapped ? std::numeric_limits<float>::max() / 4 : width, 0}, ppu);
    if (unwrapped) s.wrap = false;
    s.overflow = TextOverflow::Overflow;
    _preferred = TextLayout::Build(Runs(), s).ContentSize();
    _preferredWidth = width;
    _preferredDensity = ppu;
    _preferredValid = true;
    return _preferred;
}

const TextLayout& Label::Layout() const {
    Rect rect;
    if (auto* rt = RectTransform::Find(GetGameObject())) rect = rt->GetRect();
    Runs();
    float ppu = PixelsPerUnit();
    if (!_layoutValid || !(rect == _layoutRect) || ppu != _layoutDensity) {
        _layout = TextLayout::Build(Runs(), Settings(rect, ppu));
        _layoutRect = rect;
        _layoutDensity = ppu;
        _layoutValid = true;
    }
    return _layout;
}

std::string Label::FindLinkAt(Vector2 worldPoint) const {
    auto* rt = RectTransform::Find(GetGameObject());
    if (!rt) return {};
    return Layout().LinkAt(rt->InverseTransformPoint(worldPoint));
}

void Label::OnPopulateMesh(std::vector<MeshPart>& parts, const Rect& rect, float pixelsPerUnit) {
    Runs();
    if (!_layoutValid || !(rect == _layoutRect) || pixelsPerUnit != _layoutDensity) {
        _layout = TextLayout::Build(Runs(), Settings(rect, pixelsPerUnit));
        _layoutRect = rect;
        _layoutDensity = pixelsPerUnit;
        _layoutValid = true;
    }
    const std::vector<RichTextRun>& runs = Runs();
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
