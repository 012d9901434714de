#pragma once

// Asks before a new game would throw the saved one away: a popup that names the game
// waiting ("Your Hard game will be lost") with Continue it as the answer it leads to
// (filled, and what the back key gives) and Start new beside it. Every way of starting
// another game goes through it: a difficulty from the menu, a dropped or --play puzzle,
// the tutorial where it would replace the save, a new game from the keyboard.
//
//     UnfinishedGameQuestion::Ask(uiManager(), saves, [this] { StartNewGame(difficulty); },
//                                 [this] { OnContinue(); });
//
// What replacing a game records (its drop logged, counted as started) stays with the
// caller's onReplace, so that a kept game records nothing.

#include <functional>

namespace Game::Levels {
class ISaveManager;
}
namespace Tovera::UI {
class UiManager;
}

namespace UI::Windows {

class UnfinishedGameQuestion {
public:
    UnfinishedGameQuestion() = delete;

    static constexpr const char* WindowId = "unfinished_game_popup";

    // Without a saved game onReplace runs at once and no popup opens. Otherwise the
    // popup opens, and onReplace (Start new) or onKeep (Continue it, the back key) runs
    // once it has closed; either may be empty.
    static void Ask(Tovera::UI::UiManager& uiManager, Game::Levels::ISaveManager& saves, std::function<void()> onReplace,
                    std::function<void()> onKeep = {});
};

}  // namespace UI::Windows
