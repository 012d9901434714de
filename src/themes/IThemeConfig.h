#pragma once

// One colour theme: a table from colour key to colour. GetColor and the indexer throw
// KeyNotFoundException for a key the theme lacks; TryGetColor reports it instead.

#include <string_view>

#include "engine/render/Color.h"

namespace Tovera::ColorThemes {

class IThemeConfig {
public:
    virtual ~IThemeConfig() = default;
    virtual Engine::Color GetColor(std::string_view key) const = 0;
    virtual bool TryGetColor(std::string_view key, Engine::Color& color) const = 0;
    Engine::Color operator[](std::string_view key) const { return GetColor(key); }
};

}  // namespace Tovera::ColorThemes
