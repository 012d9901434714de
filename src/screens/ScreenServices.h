#pragma once

// What the screens are handed beyond the game's record: the services of the screens'
// own layer. Start-up fills this record and hands it to the window manager; the menu and
// the game screen read it with services<UI::Windows::ScreenServices>().

#include "gameplay/session/GameServices.h"

namespace UI::Windows {

class ChangelogManager;
struct TutorialHosting;

struct ScreenServices : Game::GameServices {
    // The what's-new popups the menu shows; without it the menu shows none.
    ChangelogManager* changelog = nullptr;
    // The interactive tutorial, from the layer above the screens; without it the menu
    // offers no tutorial game and a tutorial level plays as a plain game.
    const TutorialHosting* tutorial = nullptr;
};

}  // namespace UI::Windows
