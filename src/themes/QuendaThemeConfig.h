#pragma once

// One of the game's themes: colour key -> colour, read from its table in
// "themes.json". Colours are written "#RRGGBB" or "#RRGGBBAA". GetColor and the indexer
// throw KeyNotFoundException for a key the theme lacks; TryGetColor reports it instead.
//
//     auto theme = ColorThemes::QuendaThemeConfig::FromJson(table, "Light");
//     theme.GetColor("cell_white");

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/render/Color.h"

namespace ColorThemes {

class QuendaThemeConfig {
public:
    QuendaThemeConfig() = default;
    explicit QuendaThemeConfig(std::map<std::string, Engine::Color, std::less<>> colors) : _colors(std::move(colors)) {}

    // table: an object of key -> colour text. A malformed colour is a FormatException
    // naming the theme and the key.
    static QuendaThemeConfig FromJson(const nlohmann::json& table, std::string_view themeName);

    Engine::Color GetColor(std::string_view key) const;
    bool TryGetColor(std::string_view key, Engine::Color& color) const;
    Engine::Color operator[](std::string_view key) const { return GetColor(key); }
    std::vector<std::string> Keys() const;

private:
    std::map<std::string, Engine::Color, std::less<>> _colors;
};

}  // namespace ColorThemes
