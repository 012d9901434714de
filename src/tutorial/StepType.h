#pragma once

// The kinds of tutorial steps and the techniques a task step teaches. The values are
// those the tutorial script stores.

#include <cstdint>

namespace Game::Tutorial {

enum class StepType : std::int32_t { TextAndHighlight = 0, Task = 1, Hint = 2, Click = 3, Longtap = 4 };

enum class StepTaskType : std::int32_t { None = 0, ABA = 1, AABA = 2, DoubleCorners = 3, EliminateRemaining = 4 };

}  // namespace Game::Tutorial
