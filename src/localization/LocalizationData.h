#pragma once

// One language table as it is stored: a JSON text with the members "data" (key -> text)
// and "collections" (key -> list of texts), both optional. Parse checks the whole text
// before returning, so a malformed table never half-replaces a loaded one.
//
//     auto table = Localization::LocalizationData::Parse(json, "lang/de.json");
//     table.m_data.at("difficulty.easy");

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Localization {

class LocalizationData {
public:
    // Throws FormatException naming source and what is wrong: a text over MaxTableBytes,
    // text that is not JSON, a member of the wrong kind, a value that is not a text.
    static LocalizationData Parse(std::string_view json, std::string_view source);

    // Far above any language's table (tens of kilobytes), so only a table that is not one
    // is refused before it is parsed.
    static constexpr std::size_t MaxTableBytes = std::size_t{4} * 1024 * 1024;

    std::unordered_map<std::string, std::string> m_data;
    std::unordered_map<std::string, std::vector<std::string>> m_collections;
};

}  // namespace Localization
