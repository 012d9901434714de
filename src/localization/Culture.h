#pragma once

// A language tag such as "en", "pt-BR" or "zh-Hant-TW", checked and spelled the one way
// the language tables are keyed: the language in lower case, a script in title case, a
// region in upper case, parts joined by '-' ("pt_br" reads as "pt-BR"). The
// localisation compares cultures by that spelling and matches regional variants
// through their two-letter language code.
//
//     auto culture = Localization::Culture::TryParse("pt_br");   // "pt-BR"
//     culture->TwoLetterIsoLanguageName();                        // "pt"

#include <optional>
#include <string>
#include <string_view>

namespace Localization {

class Culture {
public:
    // Null when text is not a language tag (empty, wrong letters, misplaced parts).
    static std::optional<Culture> TryParse(std::string_view text);
    // As TryParse, but a malformed tag is a FormatException naming it.
    static Culture Parse(std::string_view text);

    const std::string& Name() const { return _name; }
    // The language part ("pt" of "pt-BR"); a three-letter language keeps its three.
    const std::string& TwoLetterIsoLanguageName() const { return _language; }

    friend bool operator==(const Culture& a, const Culture& b) { return a._name == b._name; }

private:
    Culture(std::string name, std::string language) : _name(std::move(name)), _language(std::move(language)) {}

    std::string _name;
    std::string _language;
};

}  // namespace Localization
