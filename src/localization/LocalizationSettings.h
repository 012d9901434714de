#pragma once

// Which languages the game has and where their tables are, plus the table loaded last.
// The list comes from "localization_settings.json" among the packaged resources:
//
//     { "defaultLanguage": "en",
//       "languages": [ { "culture": "en", "path": "lang/en.json" }, ... ] }
//
// The order of "languages" is the order of AvailableLanguages(), which decides which
// regional table wins when only the language code matches (LocalizationManager).
// Load(culture) replaces `localizations` and `collections` with that language's table;
// a table that fails to load leaves the previous one in place.

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Localization {

class LocalizationSettings {
public:
    // Returns the text of a packaged file by its path; the default reads the embedded
    // resources. Tests hand in their own tables.
    using TextLoader = std::function<std::string(std::string_view path)>;

    // entries: culture name -> table path, in the order given. Throws ArgumentException
    // for an entry that is not a culture name, a culture listed twice, or a default
    // language without a table.
    LocalizationSettings(std::string defaultLanguage, std::vector<std::pair<std::string, std::string>> entries,
                         TextLoader loader = {});

    // Reads the settings file; a malformed one is a FormatException naming the file.
    static LocalizationSettings FromJson(std::string_view json, std::string_view source, TextLoader loader = {});
    static LocalizationSettings FromResource(std::string_view path = "localization_settings.json");

    const std::string& DefaultLanguage() const { return _defaultLanguage; }
    const std::vector<std::pair<std::string, std::string>>& Entries() const { return _entries; }
    std::vector<std::string> AvailableLanguages() const;

    // Throws ArgumentOutOfRangeException("language") when the culture has no table, and
    // the loader's or the parser's error when the table cannot be read.
    void Load(const std::string& language);

    std::unordered_map<std::string, std::string> localizations;
    std::unordered_map<std::string, std::vector<std::string>> collections;

private:
    std::string _defaultLanguage;
    std::vector<std::pair<std::string, std::string>> _entries;
    TextLoader _loader;
};

}  // namespace Localization
