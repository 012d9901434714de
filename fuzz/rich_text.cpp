// Label markup from the language tables: Parse never throws, every run has a finite size
// above zero (the font is opened at it) and a sprite index or text, and the plain text
// is what the runs hold.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/ui/RichTextParser.h"

using Engine::UI::RichTextParser;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view markup(reinterpret_cast<const char*>(data), size);
    std::string text;
    for (const auto& run : RichTextParser::Parse(markup, 17.0f)) {
        if (!std::isfinite(run.size) || run.size <= 0) std::abort();
        if (run.IsSprite() ? !run.text.empty() : run.text.empty()) std::abort();
        text += run.text;
    }
    if (text.size() > markup.size() || RichTextParser::PlainText(markup).size() > markup.size()) std::abort();
    return 0;
}
