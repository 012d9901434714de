#pragma once

// The opening argument of the difficulty selector: whether to offer restarting the
// current level, and the callback that receives the choice once the sheet has closed:
// (false, None) when dismissed, (false, d) for difficulty d, (true, None) for restart.

#include <functional>

#include "puzzle/records/GameDifficulty.h"

namespace UI::Windows {

struct DifficultySelectorWindowSettings {
    using CloseCallback = std::function<void(bool restart, Game::Levels::GameDifficulty difficulty)>;

    bool CanRestart = false;
    CloseCallback OnClose;
};

}  // namespace UI::Windows
