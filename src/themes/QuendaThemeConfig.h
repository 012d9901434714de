#pragma once

// One of the game's themes: colour key -> colour, read from its table in
// "themes.json". Colours are written "#RRGGBB" or "#RRGGBBAA".
//
//     auto theme = ColorThemes::QuendaThemeConfig::FromJson(table, "Light");
//     theme.GetColor("cell_white");

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "themes/IThemeConfig.h"

namespace ColorThemes {

class QuendaThemeConfig : public Tovera::ColorThemes::IThemeConfig {
public:
    QuendaThemeConfig() = default;
    explicit QuendaThemeConfig(std::map<std::string, Engine::Color, std::less<>> colors) : _colors(std::move(colors)) {}

    // table: an object of key -> colour text. A malformed colour is a FormatException
    // naming the theme and the key.
    static QuendaThemeConfig FromJson(const nlohmann::json& table, std::string_view themeName);

    Engine::Color GetColor(std::string_view key) const override;
    bool TryGetColor(std::string_view key, Engine::Color& color) const override;
    std::vector<std::string> Keys() const;

private:
    std::map<std::string, Engine::Color, std::less<>> _colors;
};

}  // namespace ColorThemes
