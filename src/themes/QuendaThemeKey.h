#pragma once

// The game's two colour themes.

#include <cstdint>

namespace ColorThemes {

enum class QuendaThemeKey : std::int32_t {
    Light = 0,
    Dark = 1,
};

}  // namespace ColorThemes
