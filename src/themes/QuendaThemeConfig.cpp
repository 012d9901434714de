#include "themes/QuendaThemeConfig.h"

#include <nlohmann/json.hpp>

#include "engine/core/Exceptions.h"
#include "engine/core/Format.h"

namespace ColorThemes {

QuendaThemeConfig QuendaThemeConfig::FromJson(const nlohmann::json& table, std::string_view themeName) {
    const std::string theme(themeName);
    if (!table.is_object()) throw Engine::FormatException("Theme " + theme + " must be an object of colour key to colour");
    std::map<std::string, Engine::Color, std::less<>> colors;
    for (const auto& [key, value] : table.items()) {
        const auto color = value.is_string() ? Engine::Color::FromHex(value.get<std::string>()) : std::nullopt;
        if (!color)
            throw Engine::FormatException(
                Engine::Format("Theme {0}: the colour of \"{1}\" must be written #RRGGBB or #RRGGBBAA", theme, key));
        colors.emplace(key, *color);
    }
    return QuendaThemeConfig(std::move(colors));
}

Engine::Color QuendaThemeConfig::GetColor(std::string_view key) const {
    Engine::Color color;
    if (!TryGetColor(key, color)) throw Engine::KeyNotFoundException(std::string(key), std::string(key));
    return color;
}

// On a missing key, color is left untouched.
bool QuendaThemeConfig::TryGetColor(std::string_view key, Engine::Color& color) const {
    auto it = _colors.find(key);
    if (it == _colors.end()) return false;
    color = it->second;
    return true;
}

std::vector<std::string> QuendaThemeConfig::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(_colors.size());
    for (const auto& [key, color] : _colors) keys.push_back(key);
    return keys;
}

}  // namespace ColorThemes
