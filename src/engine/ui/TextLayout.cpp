#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/render/FontLibrary.h"

namespace Engine::UI {

namespace {

constexpr const char* EllipsisText = "\xE2\x80\xA6";  // U+2026

struct Token {
    int run;
    std::string text;  // a word, spaces, or empty for a sprite
    bool space = false;
    bool newline = false;
    float width = 0;  // pixels
};

// Width is set on creation for a sprite, but by Measure for text, whose width changes as it is
// joined or cut.
struct Segment {
    int run;
    std::string text;
    bool sprite = false;
    FontKey font;
    float width = 0;
    float height = 0;  // sprites: their height in pixels
};

// Descent counts downwards as a negative number, so ascent - descent is the full extent of the
// glyphs.
struct Line {
    std::vector<Segment> segments;
    float width = 0;
    float ascent = 0;
    float descent = 0;
    float height = 0;
};

// Sizes are rounded to whole pixels and kept at 1 or more: 17 units at 1.5 pixels each are 25.5,
// so 26.
FontKey KeyFor(const RichTextRun& run, const TextLayoutSettings& s) {
    int px = std::max(1, static_cast<int>(std::lround(run.size * s.pixelsPerUnit)));
    return {run.bold || s.bold ? FontWeight::Bold : FontWeight::Regular, px};
}

// Steps back over UTF-8 continuation bytes (10xxxxxx), so a cut never leaves half a character: for
// "a…", 4 bytes long, it gives 1. Empty text gives 0.
std::size_t PrevCharStart(const std::string& text) {
    std::size_t i = text.size();
    if (i == 0) return 0;
    --i;
    while (i > 0 && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) --i;
    return i;
}

// Counts the byte at the position and the continuation bytes after it; the result is at least 1,
// so a loop over the text moves on.
std::size_t NextCharLength(std::string_view text, std::size_t at) {
    std::size_t n = 1;
    while (at + n < text.size() && (static_cast<unsigned char>(text[at + n]) & 0xC0) == 0x80) ++n;
    return n;
}

class Builder {
public:
    Builder(const std::vector<RichTextRun>& runs, const TextLayoutSettings& s)
        : _runs(runs), _s(s), _fonts(FontLibrary::Shared()) {
        _maxWidth = s.rect.width * s.pixelsPerUnit;
        _maxHeight = s.rect.height * s.pixelsPerUnit;
        RichTextRun base;
        base.size = s.baseSize;
        _baseKey = KeyFor(base, s);
    }

    void Build(std::vector<TextPiece>& pieces, std::vector<TextLink>& links, Vector2& size, int& lineCount) {
        const std::vector<Token> tokens = Tokenize();
        std::vector<Token> work = tokens;
        std::vector<std::vector<Token>> lines = Wrap(work);
        if (_s.balance && _s.wrap && lines.size() >= 2) Balance(tokens, lines);
        std::vector<Line> built;
        built.reserve(lines.size());
        for (auto& tokenLine : lines) built.push_back(Merge(tokenLine));
        Cut(built);
        Place(built, pieces, links, size);
        lineCount = static_cast<int>(built.size());
    }

private:
    float SpriteSize(const RichTextRun& run) const { return static_cast<float>(_fonts.Metrics(KeyFor(run, _s)).ascent); }

    float SpriteWidth(const RichTextRun& run) const {
        float aspect = run.sprite < static_cast<int>(_s.spriteAspects.size()) ? _s.spriteAspects[run.sprite] : 1.0f;
        return SpriteSize(run) * aspect;
    }

    // Groups each run's text into stretches of spaces and of other characters: "a b" gives "a", "
    // ", "b". A token never spans two runs, so a word whose style changes halfway may wrap at that
    // point.
    std::vector<Token> Tokenize() {
        std::vector<Token> tokens;
        for (int r = 0; r < static_cast<int>(_runs.size()); ++r) {
            const RichTextRun& run = _runs[r];
            if (run.IsSprite()) {
                tokens.push_back({r, "", false, false, SpriteWidth(run)});
                continue;
            }
            const std::string& t = run.text;
            std::size_t i = 0;
            while (i < t.size()) {
                if (t[i] == '\n') {
                    tokens.push_back({r, "", false, true, 0});
                    ++i;
                    continue;
                }
                bool space = t[i] == ' ';
                std::size_t j = i;
                while (j < t.size() && t[j] != '\n' && (t[j] == ' ') == space) ++j;
                Token token{r, t.substr(i, j - i), space, false, 0};
                token.width = static_cast<float>(_fonts.MeasureWidth(KeyFor(run, _s), token.text));
                tokens.push_back(std::move(token));
                i = j;
            }
        }
        return tokens;
    }

    // The width of a line as it will be drawn, with one more token: words of one run are
    // measured together, since kerning and rounding make a run wider than its words added up.
    float LineWidth(const std::vector<Token>& line, const Token& next) const {
        float width = 0;
        std::string text;
        int run = -1;
        auto flush = [&] {
            if (run >= 0 && !text.empty()) width += static_cast<float>(_fonts.MeasureWidth(KeyFor(_runs[run], _s), text));
            text.clear();
        };
        auto add = [&](const Token& token) {
            if (_runs[token.run].IsSprite()) {
                flush();
                run = -1;
                width += token.width;
                return;
            }
            if (token.run != run) flush();
            run = token.run;
            text += token.text;
        };
        for (const Token& token : line) add(token);
        add(next);
        flush();
        return width;
    }

    // Greedy: a token goes on the current line if it fits, else on a new one. There is at least
    // one line, so empty input gives one empty line.
    std::vector<std::vector<Token>> Wrap(std::vector<Token>& tokens) {
        std::vector<std::vector<Token>> lines(1);
        float width = 0;
        // Trailing spaces go, so they do not shift a right-aligned or centred line.
        auto newLine = [&] {
            while (!lines.back().empty() && lines.back().back().space) lines.back().pop_back();
            lines.emplace_back();
            width = 0;
        };
        for (std::size_t k = 0; k < tokens.size(); ++k) {
            Token& token = tokens[k];
            if (token.newline) {
                newLine();
                continue;
            }
            // Spaces that would open any line but the first are dropped; the first keeps its
            // leading spaces.
            if (_s.wrap && token.space && lines.back().empty() && lines.size() > 1) continue;
            // The sum of token widths is the quick test, the joint measurement the exact one.
            // Spaces never force a break: they may overhang and are trimmed when the line ends.
            // The 0.01 absorbs float rounding.
            if (_s.wrap && !token.space &&
                (width + token.width > _maxWidth + 0.01f || LineWidth(lines.back(), token) > _maxWidth + 0.01f)) {
                // A word on an empty line stays there, as moving it down would only leave a blank
                // line above.
                if (!lines.back().empty() && width > 0) {
                    newLine();
                }
                // Sprites have no text and are not split; one wider than the line is placed whole.
                if (token.width > _maxWidth + 0.01f && !token.text.empty()) {
                    SplitLongWord(token, lines, width);
                    continue;
                }
            }
            width += token.width;
            lines.back().push_back(token);
        }
        while (!lines.back().empty() && lines.back().back().space && _s.wrap) lines.back().pop_back();
        return lines;
    }

    // The narrowest width that keeps the line count, found by halving; the lines are
    // wrapped at it while alignment still uses the full width.
    void Balance(const std::vector<Token>& tokens, std::vector<std::vector<Token>>& lines) {
        const float full = _maxWidth;
        const std::size_t count = lines.size();
        float lo = 0, hi = full;
        // Stops within half a pixel or after 14 halvings: 1000 pixels take 11, ending at about
        // 0.49.
        for (int i = 0; i < 14 && hi - lo > 0.5f; ++i) {
            _maxWidth = (lo + hi) / 2;
            std::vector<Token> work = tokens;
            if (Wrap(work).size() <= count) hi = _maxWidth;
            else lo = _maxWidth;
        }
        // hi is a width that was seen to keep the line count, while lo is not, so the final wrap
        // uses hi.
        _maxWidth = hi;
        std::vector<Token> work = tokens;
        lines = Wrap(work);
        // Restored because Cut and Place work with the full width.
        _maxWidth = full;
    }

    // A word wider than a line is broken between characters.
    void SplitLongWord(const Token& token, std::vector<std::vector<Token>>& lines, float& width) {
        FontKey key = KeyFor(_runs[token.run], _s);
        std::string piece;
        for (std::size_t i = 0; i < token.text.size();) {
            std::size_t n = NextCharLength(token.text, i);
            std::string candidate = piece + token.text.substr(i, n);
            float w = static_cast<float>(_fonts.MeasureWidth(key, candidate));
            // A first character wider than the line is still taken, or the loop would never
            // advance.
            if (w > _maxWidth + 0.01f && !piece.empty()) {
                lines.back().push_back({token.run, piece, false, false, static_cast<float>(_fonts.MeasureWidth(key, piece))});
                lines.emplace_back();
                piece.clear();
                // i has not moved, so the same character opens the next line.
                continue;
            }
            piece = std::move(candidate);
            i += n;
        }
        // The last piece leaves its line open: the next word may follow it, hence the new width.
        Token rest{token.run, piece, false, false, static_cast<float>(_fonts.MeasureWidth(key, piece))};
        width = rest.width;
        lines.back().push_back(std::move(rest));
    }

    // Takes the extremes over all segments, so mixed sizes share one baseline. Must run again
    // after each change to the segments.
    void Measure(Line& line) const {
        line.width = 0;
        FontMetrics base = _fonts.Metrics(_baseKey);
        line.ascent = 0;
        line.descent = 0;
        float height = 0;
        for (Segment& seg : line.segments) {
            if (!seg.sprite) seg.width = static_cast<float>(_fonts.MeasureWidth(seg.font, seg.text));
            line.width += seg.width;
            FontMetrics m = _fonts.Metrics(seg.font);
            line.ascent = std::max(line.ascent, static_cast<float>(m.ascent));
            line.descent = std::min(line.descent, static_cast<float>(m.descent));
            height = std::max(height, static_cast<float>(m.lineHeight));
        }
        // A blank line has no font of its own and takes the base one, so it keeps its height.
        if (line.segments.empty()) {
            line.ascent = static_cast<float>(base.ascent);
            line.descent = static_cast<float>(base.descent);
            height = static_cast<float>(base.lineHeight);
        }
        // Spacing stretches the height alone; Place centres the glyphs in it.
        line.height = height * _s.lineSpacing;
    }

    Line Merge(const std::vector<Token>& tokens) const {
        Line line;
        for (const Token& token : tokens) {
            const RichTextRun& run = _runs[token.run];
            if (run.IsSprite()) {
                line.segments.push_back({token.run, "", true, KeyFor(run, _s), token.width, SpriteSize(run)});
                continue;
            }
            // Joining the tokens of one run makes the drawn piece match the text that LineWidth
            // measured.
            if (!line.segments.empty() && !line.segments.back().sprite && line.segments.back().run == token.run) {
                line.segments.back().text += token.text;
                continue;
            }
            line.segments.push_back({token.run, token.text, false, KeyFor(run, _s), 0, 0});
        }
        Measure(line);
        return line;
    }

    // Keeps whole lines while they fit the height; the first stays even if too tall. With 50
    // pixels and lines of 20, two are kept, since a third would need 60.
    void Cut(std::vector<Line>& lines) const {
        if (_s.overflow == TextOverflow::Overflow) return;
        bool dropped = false;
        float total = 0;
        std::size_t keep = 0;
        for (; keep < lines.size(); ++keep) {
            if (keep > 0 && total + lines[keep].height > _maxHeight + 0.01f) break;
            total += lines[keep].height;
        }
        if (keep < lines.size()) {
            lines.resize(keep);
            dropped = true;
        }
        for (std::size_t i = 0; i < lines.size(); ++i) {
            bool last = i + 1 == lines.size();
            bool tooWide = lines[i].width > _maxWidth + 0.01f;
            // The last line kept is shortened after a drop even when it fits, so that the ellipsis
            // shows that text is missing.
            if (tooWide || (last && dropped)) Shorten(lines[i], _s.overflow == TextOverflow::Ellipsis);
        }
    }

    // Removes characters from the end until the line (with "…" when asked) fits.
    void Shorten(Line& line, bool ellipsis) const {
        auto fits = [&](const Line& l) {
            float extra = 0;
            if (ellipsis) {
                FontKey key = l.segments.empty() ? _baseKey : l.segments.back().font;
                extra = static_cast<float>(_fonts.MeasureWidth(key, EllipsisText));
            }
            return l.width + extra <= _maxWidth + 0.01f;
        };
        while (!line.segments.empty() && !fits(line)) {
            Segment& seg = line.segments.back();
            if (seg.sprite || seg.text.empty()) {
                line.segments.pop_back();
            } else {
                seg.text.erase(PrevCharStart(seg.text));
                if (seg.text.empty()) line.segments.pop_back();
            }
            Measure(line);
        }
        if (!ellipsis) return;
        while (!line.segments.empty() && !line.segments.back().sprite && !line.segments.back().text.empty() &&
               line.segments.back().text.back() == ' ')
            line.segments.back().text.pop_back();
        if (!line.segments.empty() && !line.segments.back().sprite) {
            line.segments.back().text += EllipsisText;
        } else {
            int run = line.segments.empty() ? -1 : line.segments.back().run;
            line.segments.push_back(
                {run, EllipsisText, false, line.segments.empty() ? _baseKey : line.segments.back().font, 0, 0});
        }
        Measure(line);
    }

    void Place(const std::vector<Line>& lines, std::vector<TextPiece>& pieces, std::vector<TextLink>& links,
               Vector2& size) const {
        float ppu = _s.pixelsPerUnit;
        float total = 0, widest = 0;
        for (const Line& line : lines) {
            total += line.height;
            widest = std::max(widest, line.width);
        }
        float top = (_maxHeight - total) * VerticalFraction(_s.alignment);
        for (const Line& line : lines) {
            float x = (_maxWidth - line.width) * HorizontalFraction(_s.alignment);
            float baseline = top + (line.height - (line.ascent - line.descent)) / 2 + line.ascent;
            for (const Segment& seg : line.segments) {
                float segTop, segHeight;
                if (seg.sprite) {
                    segHeight = seg.height;
                    segTop = baseline - seg.height;
                } else {
                    FontMetrics m = _fonts.Metrics(seg.font);
                    segHeight = static_cast<float>(std::max(m.lineHeight, m.ascent - m.descent));
                    segTop = baseline - m.ascent;
                }
                // Pixel space (y down from the rectangle's top) to local units (y up).
                Rect local{_s.rect.x + x / ppu, _s.rect.YMax() - (segTop + segHeight) / ppu, seg.width / ppu, segHeight / ppu};
                pieces.push_back({seg.run, seg.sprite ? "" : seg.text, seg.font, local});
                if (seg.run >= 0 && !_runs[seg.run].link.empty()) {
                    Rect box{local.x, _s.rect.YMax() - (top + line.height) / ppu, local.width, line.height / ppu};
                    if (!links.empty() && links.back().id == _runs[seg.run].link &&
                        std::fabs(links.back().rect.y - box.y) < 1e-3f && std::fabs(links.back().rect.XMax() - box.x) < 1e-3f) {
                        links.back().rect.width += box.width;
                    } else {
                        links.push_back({_runs[seg.run].link, box});
                    }
                }
                x += seg.width;
            }
            top += line.height;
        }
        size = {widest / ppu, total / ppu};
    }

    const std::vector<RichTextRun>& _runs;
    const TextLayoutSettings& _s;
    FontLibrary& _fonts;
    float _maxWidth;
    float _maxHeight;
    FontKey _baseKey;
};

}  // namespace

TextLayout TextLayout::Build(const std::vector<RichTextRun>& runs, const TextLayoutSettings& settings) {
    TextLayout layout;
    TextLayoutSettings s = settings;
    // The negated test also catches NaN; the scale is a divisor in Place, so zero or infinity must
    // not reach it.
    if (!(s.pixelsPerUnit > 0) || !std::isfinite(s.pixelsPerUnit)) s.pixelsPerUnit = 1.0f;
    Builder(runs, s).Build(layout._pieces, layout._links, layout._contentSize, layout._lineCount);
    return layout;
}

std::string TextLayout::LinkAt(Vector2 p) const {
    for (const TextLink& link : _links)
        if (link.rect.Contains(p)) return link.id;
    return {};
}

}  // namespace Engine::UI
