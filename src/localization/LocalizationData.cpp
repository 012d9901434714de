#include "localization/LocalizationData.h"

#include <nlohmann/json.hpp>

#include "engine/core/Exceptions.h"
#include "engine/core/JsonNesting.h"
#include "engine/storage/CappedFile.h"

namespace Localization {

namespace {

// Marked noreturn because the code after each call relies on the check having passed.
[[noreturn]] void Fail(std::string_view source, const std::string& what) {
    throw Engine::FormatException("Language table " + std::string(source) + ": " + what);
}

}  // namespace

LocalizationData LocalizationData::Parse(std::string_view json, std::string_view source) {
    if (json.size() > MaxTableBytes) Fail(source, "it is larger than " + Engine::CappedFile::SizeText(MaxTableBytes));
    if (const auto problem = Engine::JsonNesting::Problem(json)) Fail(source, *problem);
    nlohmann::json root;
    try {
        root = nlohmann::json::parse(json);
    } catch (const nlohmann::json::exception& e) {  // bad syntax, or a number out of range
        Fail(source, std::string("not valid JSON (") + e.what() + ")");
    }
    if (!root.is_object()) Fail(source, "the top level must be an object with \"data\" and \"collections\"");

    LocalizationData table;
    if (auto it = root.find("data"); it != root.end() && !it->is_null()) {
        if (!it->is_object()) Fail(source, "\"data\" must be an object of key to text");
        for (const auto& [key, value] : it->items()) {
            if (!value.is_string()) Fail(source, "the value of \"" + key + "\" in \"data\" is not a text");
            table.m_data.emplace(key, value.get<std::string>());
        }
    }
    if (auto it = root.find("collections"); it != root.end() && !it->is_null()) {
        if (!it->is_object()) Fail(source, "\"collections\" must be an object of key to list of texts");
        for (const auto& [key, value] : it->items()) {
            if (!value.is_array()) Fail(source, "the value of \"" + key + "\" in \"collections\" is not a list");
            std::vector<std::string> texts;
            texts.reserve(value.size());
            for (const auto& entry : value) {
                if (!entry.is_string())
                    Fail(source, "the list \"" + key + "\" in \"collections\" holds something that is not a text");
                texts.push_back(entry.get<std::string>());
            }
            table.m_collections.emplace(key, std::move(texts));
        }
    }
    return table;
}

}  // namespace Localization
