#include "localization/LocalizationSettings.h"

#include <nlohmann/json.hpp>

#include "engine/core/Exceptions.h"
#include "engine/core/JsonNesting.h"
#include "engine/resources/Resources.h"
#include "engine/storage/CappedFile.h"
#include "localization/Culture.h"
#include "localization/LocalizationData.h"

namespace Localization {

LocalizationSettings::LocalizationSettings(std::string defaultLanguage, std::vector<std::pair<std::string, std::string>> entries,
                                           TextLoader loader)
    : _defaultLanguage(std::move(defaultLanguage)), _entries(std::move(entries)), _loader(std::move(loader)) {
    if (!_loader) _loader = [](std::string_view path) { return std::string(Engine::Resources::LoadText(path)); };
    bool hasDefault = false;
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        const std::string& name = _entries[i].first;
        if (!Culture::TryParse(name))
            throw Engine::ArgumentException("The language '" + name + "' is not a culture name", "entries");
        for (std::size_t j = 0; j < i; ++j)
            if (_entries[j].first == name)
                throw Engine::ArgumentException("The language '" + name + "' is listed twice", "entries");
        hasDefault = hasDefault || name == _defaultLanguage;
    }
    if (!hasDefault)
        throw Engine::ArgumentException("The default language '" + _defaultLanguage + "' has no table", "defaultLanguage");
}

LocalizationSettings LocalizationSettings::FromJson(std::string_view json, std::string_view source, TextLoader loader) {
    const auto fail = [&](const std::string& what) -> void {
        throw Engine::FormatException("Localization settings " + std::string(source) + ": " + what);
    };
    if (json.size() > LocalizationData::MaxTableBytes)
        fail("it is larger than " + Engine::CappedFile::SizeText(LocalizationData::MaxTableBytes));
    if (const auto problem = Engine::JsonNesting::Problem(json)) fail(*problem);
    nlohmann::json root;
    try {
        root = nlohmann::json::parse(json);
    } catch (const nlohmann::json::exception& e) {  // bad syntax, or a number out of range
        fail(std::string("not valid JSON (") + e.what() + ")");
    }
    if (!root.is_object() || !root.contains("defaultLanguage") || !root["defaultLanguage"].is_string())
        fail("\"defaultLanguage\" must be a text");
    if (!root.contains("languages") || !root["languages"].is_array()) fail("\"languages\" must be a list");
    std::vector<std::pair<std::string, std::string>> entries;
    for (const auto& entry : root["languages"]) {
        if (!entry.is_object() || !entry.contains("culture") || !entry["culture"].is_string() || !entry.contains("path") ||
            !entry["path"].is_string())
            fail("every entry of \"languages\" needs the texts \"culture\" and \"path\"");
        entries.emplace_back(entry["culture"].get<std::string>(), entry["path"].get<std::string>());
    }
    try {
        return LocalizationSettings(root["defaultLanguage"].get<std::string>(), std::move(entries), std::move(loader));
    } catch (const Engine::ArgumentException& e) {
        throw Engine::FormatException("Localization settings " + std::string(source) + ": " + e.what());
    }
}

LocalizationSettings LocalizationSettings::FromResource(std::string_view path) {
    // The path serves twice, as the place to read and as the name in error messages.
    return FromJson(Engine::Resources::LoadText(path), path);
}

std::vector<std::string> LocalizationSettings::AvailableLanguages() const {
    std::vector<std::string> names;
    names.reserve(_entries.size());
    for (const auto& entry : _entries) names.push_back(entry.first);
    return names;
}

void LocalizationSettings::Load(const std::string& language) {
    const std::pair<std::string, std::string>* found = nullptr;
    for (const auto& entry : _entries)
        if (entry.first == language) found = &entry;
    if (!found) throw Engine::ArgumentOutOfRangeException("language", "No language table for '" + language + "'");

    // Parsed in full before anything is replaced, so a broken table keeps the old one.
    LocalizationData table = LocalizationData::Parse(_loader(found->second), found->second);
    // References into the previous maps must not be used after this point.
    localizations = std::move(table.m_data);
    collections = std::move(table.m_collections);
}

}  // namespace Localization
