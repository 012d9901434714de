#include "themes/QuendaThemesProvider.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/Exceptions.h"
#include "engine/core/Format.h"
#include "engine/core/JsonNesting.h"
#include "engine/resources/Resources.h"
#include "engine/storage/CappedFile.h"

namespace ColorThemes {

namespace {

const std::pair<QuendaThemeKey, const char*> kThemeNames[] = {{QuendaThemeKey::Light, "Light"}, {QuendaThemeKey::Dark, "Dark"}};
const std::pair<QuendaThemeKey, const char*> kHighContrastNames[] = {{QuendaThemeKey::Light, "LightHighContrast"},
                                                                     {QuendaThemeKey::Dark, "DarkHighContrast"}};

}  // namespace

QuendaThemesProvider QuendaThemesProvider::FromJson(std::string_view json, std::string_view source) {
    const std::string file(source);
    if (json.size() > MaxFileBytes)
        throw Engine::FormatException("Themes " + file + ": it is larger than " + Engine::CappedFile::SizeText(MaxFileBytes));
    if (const auto problem = Engine::JsonNesting::Problem(json))
        throw Engine::FormatException("Themes " + file + ": " + *problem);
    nlohmann::json root;
    try {
        root = nlohmann::json::parse(json);
    } catch (const nlohmann::json::exception& e) {  // bad syntax, or a number out of range
        throw Engine::FormatException("Themes " + file + ": not valid JSON (" + e.what() + ")");
    }
    if (!root.is_object())
        throw Engine::FormatException("Themes " + file + ": the top level must be an object of theme name to table");
    std::map<QuendaThemeKey, QuendaThemeConfig> themes;
    for (const auto& [key, name] : kThemeNames) {
        if (!root.contains(name)) throw Engine::FormatException("Themes " + file + ": the theme " + name + " is missing");
        try {
            themes.emplace(key, QuendaThemeConfig::FromJson(root[name], name));
        } catch (const Engine::FormatException& e) {
            throw Engine::FormatException("Themes " + file + ": " + e.what());
        }
    }
    for (const auto& [name, table] : root.items())
        if (name != "Light" && name != "Dark" && name != "LightHighContrast" && name != "DarkHighContrast")
            throw Engine::FormatException(Engine::Format("Themes {0}: unknown theme {1}", file, name));

    const auto light = themes.at(QuendaThemeKey::Light).Keys();
    const auto dark = themes.at(QuendaThemeKey::Dark).Keys();
    for (const auto& k : light)
        if (!std::binary_search(dark.begin(), dark.end(), k))
            throw Engine::FormatException(Engine::Format("Themes {0}: Dark lacks \"{1}\"", file, k));
    for (const auto& k : dark)
        if (!std::binary_search(light.begin(), light.end(), k))
            throw Engine::FormatException(Engine::Format("Themes {0}: Light lacks \"{1}\"", file, k));
    std::map<QuendaThemeKey, QuendaThemeConfig> highContrast;
    for (const auto& [key, name] : kHighContrastNames) {
        if (!root.contains(name)) continue;
        const nlohmann::json& changes = root[name];
        if (!changes.is_object()) throw Engine::FormatException(Engine::Format("Themes {0}: {1} must be an object", file, name));
        nlohmann::json whole = root[key == QuendaThemeKey::Light ? "Light" : "Dark"];
        for (const auto& [colorKey, color] : changes.items()) {
            if (!whole.contains(colorKey))
                throw Engine::FormatException(
                    Engine::Format("Themes {0}: {1} has \"{2}\", which its theme lacks", file, name, colorKey));
            whole[colorKey] = color;
        }
        try {
            highContrast.emplace(key, QuendaThemeConfig::FromJson(whole, name));
        } catch (const Engine::FormatException& e) {
            throw Engine::FormatException("Themes " + file + ": " + e.what());
        }
    }
    return QuendaThemesProvider(std::move(themes), std::move(highContrast));
}

const QuendaThemeConfig* QuendaThemesProvider::TryGetHighContrast(QuendaThemeKey key) const {
    auto it = m_highContrast.find(key);
    return it == m_highContrast.end() ? nullptr : &it->second;
}

QuendaThemesProvider QuendaThemesProvider::FromResource(std::string_view path) {
    return FromJson(Engine::Resources::LoadText(path), path);
}

const QuendaThemeConfig& QuendaThemesProvider::GetThemeById(QuendaThemeKey key) const {
    if (const auto* theme = TryGetThemeById(key)) return *theme;
    throw Engine::KeyNotFoundException("No theme for key " + std::to_string(static_cast<int>(key)), "key");
}

const QuendaThemeConfig* QuendaThemesProvider::TryGetThemeById(QuendaThemeKey key) const {
    auto it = m_themes.find(key);
    return it == m_themes.end() ? nullptr : &it->second;
}

}  // namespace ColorThemes
