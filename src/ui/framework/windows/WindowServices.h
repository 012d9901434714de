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
// interface. The types are only named, and only types of the window framework's layer
// or below: a layer above that hands its windows more derives its own record from this
// one (Game::GameServices, UI::Windows::ScreenServices), start-up hands that, and its
// windows read it with services<TheirRecord>().

#include <type_traits>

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
namespace Localization {
class LocalizationManager;
}
namespace Game::Hints {
class HintConfigProvider;
}
namespace Game::Levels {
class ILevelProvider;
class ISaveManager;
}  // namespace Game::Levels
namespace Statistics {
class IStatisticsManager;
}
namespace Tovera::Analytics {
class ICrashReporter;
}
namespace Tovera::NativeUtils {
class LegalDocuments;
class NativeUtil;
}  // namespace Tovera::NativeUtils
namespace Tovera::UI {
class INotices;
}
namespace Data {
class QuendaPrefsManager;
class SettingsProvider;
}  // namespace Data

namespace Tovera::UI {

class UiManager;

struct WindowServices {
    WindowServices() = default;
    WindowServices(const WindowServices&) = default;
    WindowServices& operator=(const WindowServices&) = default;
    // Virtual, so a window can tell whether the record it was handed is its layer's.
    virtual ~WindowServices() = default;

    ::Data::SettingsProvider* settings = nullptr;
    // The one-time flags and records kept in the preferences (a tip seen, an explanation
    // due); without it a window shows no one-time popup and stores nothing.
    ::Data::QuendaPrefsManager* prefs = nullptr;
    // The native bridges, for what a controller asks of the system itself (vibration,
    // the back key's move to the background); components in the tree find them in the
    // interface root's ServiceScope. Without them nothing is asked.
    Tovera::NativeUtils::NativeUtil* native = nullptr;
    // The colour themes, for what a window paints itself (the field's cells); themed
    // components in the tree find them in the interface root's ServiceScope.
    ::ColorThemes::QuendaThemesManager* themes = nullptr;
    // The language tables, for what a controller writes itself; views find them in the
    // interface root's ServiceScope.
    ::Localization::LocalizationManager* localization = nullptr;
    Game::Levels::ILevelProvider* levels = nullptr;
    Game::Levels::ISaveManager* saves = nullptr;
    Statistics::IStatisticsManager* statistics = nullptr;
    ::Analytics::IQuendaAnalytics* analytics = nullptr;
    // Editor data; without it the game uses the packaged file.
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
    // The terms of use and the privacy policy, opened as the game's own pages; without
    // it their links open nothing (logged).
    const Tovera::NativeUtils::LegalDocuments* documents = nullptr;

    // The application losing or regaining focus, and going to or coming back from the
    // background (true = paused).
    Engine::Event<bool>* applicationFocus = nullptr;
    Engine::Event<bool>* applicationPause = nullptr;
    // Set once any game has started this session (it never goes back to false).
    bool* anyGameStartedThisSession = nullptr;
    // The application's own window manager: a page of a window that keeps its pages in
    // a manager of its own (the options) opens its popups over the whole screen there.
    UiManager* screenWindows = nullptr;
};

// The handed localisation; InvalidOperationException naming the fix when there is none.
::Localization::LocalizationManager& RequiredLocalization(const WindowServices& services);

// The handed record as a layer's extension R: the record itself when it is an R;
// otherwise an R with the handed fields and R's own left null (one per R, refilled at
// each call, so main thread only).
template <class R>
const R& ServicesAs(const WindowServices& handed) {
    static_assert(std::is_base_of_v<WindowServices, R>, "a services record derives from WindowServices");
    if (const auto* record = dynamic_cast<const R*>(&handed)) return *record;
    static R widened;
    widened = R();
    static_cast<WindowServices&>(widened) = handed;
    return widened;
}

}  // namespace Tovera::UI
