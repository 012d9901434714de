#include "engine/ui/RichTextParser.h"
#include "engine/core/FloatChars.h"

#include <charconv>
#include <cmath>
#include <optional>

namespace Engine::UI {

namespace {

// The look in force at the current position. Colours, sizes and links are stacks whose last entry
// counts; bold carries no value, so a depth is enough, and nested bold tags need as many closings.
struct State {
    std::vector<Color> colors;
    std::vector<float> sizes;
    std::vector<std::string> links;
    int bold = 0;
};

std::string_view Trim(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

std::string_view Unquote(std::string_view s) {
    s = Trim(s);
    if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front()) return s.substr(1, s.size() - 2);
    return s;
}

std::optional<float> ParseNumber(std::string_view s) {
    float value = 0;
    auto [end, ec] = FloatFromChars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

class Parser {
public:
    Parser(float baseSize, std::vector<RichTextRun>& out) : _baseSize(baseSize), _out(out) {}

    void Run(std::string_view markup) {
        std::size_t i = 0;
        while (i < markup.size()) {
            if (markup[i] == '<') {
                std::size_t close = markup.find('>', i + 1);
                if (close != std::string_view::npos && Tag(markup.substr(i + 1, close - i - 1))) {
                    i = close + 1;
                    continue;
                }
            }
            // After a refused tag only the '<' is taken as text and the scan resumes right behind
            // it, so a real tag that begins before the same '>' is still found.
            _pending += markup[i];
            ++i;
        }
        Flush();
    }

private:
    RichTextRun Current() const {
        RichTextRun run;
        if (!_state.colors.empty()) run.color = _state.colors.back();
        run.bold = _state.bold > 0;
        run.size = _state.sizes.empty() ? _baseSize : _state.sizes.back();
        if (!_state.links.empty()) run.link = _state.links.back();
        return run;
    }

    void Flush() {
        if (_pending.empty()) return;
        RichTextRun run = Current();
        run.text = std::move(_pending);
        _pending.clear();
        // Merge with the previous run when nothing but the text differs.
        if (!_out.empty()) {
            RichTextRun& last = _out.back();
            // The copy with the new text compares all the other fields in one go. A bold tag
            // opened and closed around nothing between a and c thus leaves one run, ac.
            RichTextRun probe = last;
            probe.text = run.text;
            if (!last.IsSprite() && probe == run) {
                last.text += run.text;
                return;
            }
        }
        _out.push_back(std::move(run));
    }

    // Applies a tag; false when it is not one we know, so it stays as text.
    bool Tag(std::string_view body) {
        std::string_view name = body;
        std::string_view value;
        bool hasValue = false;
        if (std::size_t eq = body.find('='); eq != std::string_view::npos) {
            name = body.substr(0, eq);
            value = body.substr(eq + 1);
            hasValue = true;
        }
        name = Trim(name);
        if (!hasValue) {
            if (name == "lt") {
                _pending += '<';
                return true;
            }
            if (name == "b") return Apply([&] { ++_state.bold; });
            if (name == "/b")
                return Apply([&] {
                    if (_state.bold > 0) --_state.bold;
                });
            if (name == "/color")
                return Apply([&] {
                    if (!_state.colors.empty()) _state.colors.pop_back();
                });
            if (name == "/size")
                return Apply([&] {
                    if (!_state.sizes.empty()) _state.sizes.pop_back();
                });
            if (name == "/link")
                return Apply([&] {
                    if (!_state.links.empty()) _state.links.pop_back();
                });
            if (name == "br" || name == "br/") return Apply([&] { _pending += '\n'; });
            return false;
        }
        if (name == "color") {
            auto color = Color::FromHex(Unquote(value));
            if (!color) return false;
            return Apply([&] { _state.colors.push_back(*color); });
        }
        if (name == "size") {
            std::string_view v = Unquote(value);
            bool percent = !v.empty() && v.back() == '%';
            if (percent) v.remove_suffix(1);
            auto number = ParseNumber(v);
            if (!number || *number <= 0) return false;
            float current = _state.sizes.empty() ? _baseSize : _state.sizes.back();
            float size = percent ? current * *number / 100.0f : *number;
            // A percentage of a large size can overflow; the font cannot open at infinity.
            if (!std::isfinite(size) || size <= 0) return false;
            return Apply([&] { _state.sizes.push_back(size); });
        }
        if (name == "link") {
            std::string id(Unquote(value));
            return Apply([&] { _state.links.push_back(std::move(id)); });
        }
        if (name == "sprite") {
            std::string_view v = Trim(value);
            bool tint = false;
            if (std::size_t space = v.find(' '); space != std::string_view::npos) {
                std::string_view rest = Trim(v.substr(space + 1));
                if (rest == "tint" || rest == "tint=1") tint = true;
                else if (rest != "tint=0") return false;
                v = v.substr(0, space);
            }
            v = Unquote(v);
            int index = -1;
            auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), index);
            if (ec != std::errc() || end != v.data() + v.size() || index < 0) return false;
            Flush();
            RichTextRun run = Current();
            run.sprite = index;
            run.spriteTint = tint;
            _out.push_back(std::move(run));
            return true;
        }
        return false;
    }

    // Flushing first gives the collected text its old look; the true result lets Tag return the
    // call directly.
    template <class F>
    bool Apply(F&& change) {
        Flush();
        change();
        return true;
    }

    float _baseSize;
    std::vector<RichTextRun>& _out;
    State _state;
    std::string _pending;
};

}  // namespace

std::vector<RichTextRun> RichTextParser::Parse(std::string_view markup, float baseSize) {
    std::vector<RichTextRun> runs;
    Parser(baseSize, runs).Run(markup);
    return runs;
}

std::string RichTextParser::Escape(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        if (c == '<') escaped += "<lt>";
        else escaped += c;
    }
    return escaped;
}

std::string RichTextParser::PlainText(std::string_view markup) {
    std::string text;
    // The run sizes are not used here, but the base must be above zero, or percentage tags would
    // be refused and stay in the text.
    for (const RichTextRun& run : Parse(markup, 1.0f)) text += run.text;
    return text;
}

}  // namespace Engine::UI
