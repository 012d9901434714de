#pragma once

// What the screens are handed beyond the game's record: the services of the screens'
// own layer. Start-up fills this record and hands it to the window manager; the menu
// reads it with services<UI::Windows::ScreenServices>().

#include "gameplay/session/GameServices.h"

namespace UI::Windows {

class ChangelogManager;

struct ScreenServices : Game::GameServices {
    // The what's-new popups the menu shows; without it the menu shows none.
    ChangelogManager* changelog = nullptr;
};

}  // namespace UI::Windows
