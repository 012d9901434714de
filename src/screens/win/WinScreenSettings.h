#pragma once

// The opening argument of the win screen: the game just won (difficulty, clicks, play
// time in seconds) and what to do next. OnBack runs after the win screen has started
// closing towards the game screen; OnNewGame gets the difficulty selector's choice
// (restart the same level, or a new level of that difficulty).

#include <functional>

#include "puzzle/records/GameDifficulty.h"

namespace UI::Windows {

struct WinScreenSettings {
    Game::Levels::GameDifficulty Difficulty = Game::Levels::GameDifficulty::None;
    int ClicksCount = 0;
    float PlayTime = 0.0f;
    std::function<void()> OnBack;
    std::function<void(bool restart, Game::Levels::GameDifficulty difficulty)> OnNewGame;
};

}  // namespace UI::Windows
