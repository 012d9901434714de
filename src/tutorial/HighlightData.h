#pragma once

// One rectangle a text step outlines on the field; ColorIndex picks its colour key from
// the step's ColorKeysInText.

#include "tutorial/CellRect.h"

namespace Game::Tutorial {

struct HighlightData {
    CellRect Rect;
    int ColorIndex = 0;
};

}  // namespace Game::Tutorial
