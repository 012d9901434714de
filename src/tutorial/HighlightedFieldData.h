#pragma once

// A rectangle of cells to outline and its colour.

#include "engine/render/Color.h"
#include "tutorial/CellRect.h"

namespace Game::Tutorial {

struct HighlightedFieldData {
    CellRect Rect;
    Engine::Color Color;
};

}  // namespace Game::Tutorial
