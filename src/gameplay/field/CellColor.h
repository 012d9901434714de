#pragma once

// How a cell looks in one state or overlay: the theme keys of its background and of its
// number (and star), with fixed colours used only where no theme is available or a key is
// "_" (not themed).

#include <string>

#include "engine/render/Color.h"

namespace Game::Field {

struct CellColor {
    Engine::Color background = Engine::Color::White();
    Engine::Color text = Engine::Color::Black();
    std::string backgroundKey;
    std::string textKey;
};

}  // namespace Game::Field
