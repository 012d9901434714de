#pragma once

// The services a window may use, handed down to it when it opens. Start-up fills one
// record and gives it to the window manager (UiManager::SetServices); every window the
// manager opens reads it through AWindowController::services(), always the manager's
// current record, so a service that starts late (the crash reporter after consent) is
// seen by windows already open. A test fills only what its window uses.
//
//     Tovera::UI::WindowServices services;
//     services.saves = &saveStore;
//     uiManager.SetServices(services);
//     ...
//     if (auto* saves = services().saves) saves->DeleteSave();   // in a window controller
//
// Every field may be null (a window says in its header what it needs and what it does
// without). Nothing here is owned: start-up keeps the services alive longer than the
// interface. The types are only named, so this header pulls in no layer above the
// window framework.

#include "engine/core/Event.h"

namespace Ads {
class IAdsController;
class ILoadingScreen;
class ISplashScreen;
}  // namespace Ads
namespace Analytics {
class IQuendaAnalytics;
}
namespace ColorThemes {
class QuendaThemesManager;
}
namespace Game {
class IRateUsRequest;
}
namespace Game::Field {
class FieldViewSettingsSO;
}
namespace Game::Hints {
class HintConfigProvider;
}
namespace Game::Levels {
class ILevelProvider;
class ISaveManager;
}  // namespace Game::Levels
namespace Game::Trends {
class QuendaTrendsManager;
}
namespace Statistics {
class IStatisticsManager;
}
namespace Tovera::Analytics {
class ICrashReporter;
}
namespace Tovera::UI {
class INotices;
}
namespace UI::Windows {
class ChangelogManager;
class SettingsProvider;
}  // namespace UI::Windows

namespace Tovera::UI {

struct WindowServices {
    ::UI::Windows::SettingsProvider* settings = nullptr;
    // The colour themes, for what a window paints itself (the field's cells); themed
    // components in the tree find them in the interface root's ServiceScope.
    ::ColorThemes::QuendaThemesManager* themes = nullptr;
    Game::Levels::ILevelProvider* levels = nullptr;
    Game::Levels::ISaveManager* saves = nullptr;
    Statistics::IStatisticsManager* statistics = nullptr;
    ::Analytics::IQuendaAnalytics* analytics = nullptr;
    Game::Trends::QuendaTrendsManager* trends = nullptr;
    ::UI::Windows::ChangelogManager* changelog = nullptr;
    // Editor data; without them the game screen uses the packaged files.
    const Game::Field::FieldViewSettingsSO* fieldViewSettings = nullptr;
    const Game::Hints::HintConfigProvider* hintConfigs = nullptr;

    // Adverts with the loading screen and the splash put over the screen while one is
    // asked for. Without ads an interstitial flow goes straight on and a rewarded one
    // fails; without a loading screen or splash the advert is asked for directly.
    Ads::IAdsController* ads = nullptr;
    Ads::ILoadingScreen* loadingScreen = nullptr;
    Ads::ISplashScreen* splash = nullptr;
    Tovera::Analytics::ICrashReporter* crashReporter = nullptr;
    // Short notices that take no taps (a save that failed); without it nothing is told.
    INotices* notices = nullptr;
    // The rate-us flow the win screen may start; without it the win screen never asks.
    Game::IRateUsRequest* rateUs = nullptr;

    // The application losing or regaining focus, and going to or coming back from the
    // background (true = paused).
    Engine::Event<bool>* applicationFocus = nullptr;
    Engine::Event<bool>* applicationPause = nullptr;
    // Set once any game has started this session (it never goes back to false).
    bool* anyGameStartedThisSession = nullptr;
};

}  // namespace Tovera::UI
