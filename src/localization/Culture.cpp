#include "localization/Culture.h"

#include <cctype>
#include <vector>

#include "engine/core/Exceptions.h"

namespace Localization {

namespace {

// True for an empty string, so callers test the length as well. The unsigned char matters because
// the ctype functions are undefined for negative values.
bool AllOf(std::string_view s, int (*pred)(int)) {
    for (unsigned char c : s)
        if (!pred(c)) return false;
    return true;
}

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string Upper(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

std::optional<Culture> Culture::TryParse(std::string_view text) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    // Runs one step past the end to store the last part. Empty text therefore still yields one
    // empty part, which keeps parts[0] valid.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == '-' || text[i] == '_') {
            parts.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    const std::string_view language = parts[0];
    if (language.size() < 2 || language.size() > 3 || !AllOf(language, std::isalpha)) return std::nullopt;

    std::string name = Lower(language);
    std::size_t next = 1;
    // Four letters mark a script; otherwise the same part is tried as a region. "zh-hant-tw"
    // becomes "zh-Hant-TW".
    if (next < parts.size() && parts[next].size() == 4 && AllOf(parts[next], std::isalpha)) {
        std::string script = Lower(parts[next]);
        script[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(script[0])));
        name += "-" + script;
        ++next;
    }
    if (next < parts.size()) {
        const std::string_view region = parts[next];
        const bool letters = region.size() == 2 && AllOf(region, std::isalpha);
        const bool digits = region.size() == 3 && AllOf(region, std::isdigit);
        if (!letters && !digits) return std::nullopt;
        name += "-" + Upper(region);
        ++next;
    }
    // Leftover parts make the tag invalid, as in "en-US-GB".
    if (next != parts.size()) return std::nullopt;
    return Culture(std::move(name), Lower(language));
}

Culture Culture::Parse(std::string_view text) {
    if (auto culture = TryParse(text)) return *culture;
    throw Engine::FormatException("'" + std::string(text) +
                                  "' is not a culture name (expected a language code such as \"en\" or \"pt-BR\")");
}

}  // namespace Localization
