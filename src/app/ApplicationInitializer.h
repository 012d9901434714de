#pragma once

// The start-up component of the game and its composition root: it builds every
// long-lived service in a fixed order, owns them, hands the windows their record of
// services (WindowServices) and starts the live policies (DarkModePolicy,
// TextSizePolicy, StatusBarPolicy, CrashReportKeys). The ordered steps after the build (consent, the
// services that wait for its answer, the menu, the first run's tutorial, the notices and
// the splash) are StartupSequence's; it calls back here for what each step starts
// (StartNotifications, StartAnalytics, StartAdverts, StartPuzzles). Nothing below the
// application layer reaches this class; windows get what they use handed down. While it
// lives it is also the registry of those services for main and the tests:
//
//     auto* localization = App::ApplicationInitializer::instance()->localization();
//
// Every slot is empty (null) until start-up fills it, and only start-up fills it. The
// services are owned here and live until the component is destroyed, the window
// manager and the policies going first; should the component go while its interface is
// still there, the interface goes with it (InterfaceServicesHolder keeps the
// localisation and themes its views reach until the last one has gone). The editor
// references (splash, loading screen, settings assets) are owned elsewhere.
// isAnyGameStartedThisSession can only go from false to true.
//
// Launch builds the whole game in a runtime: every service in its fixed order, the
// window canvas and the splash, then runs the start-up sequence. Adding the bare
// component (a test's registry) builds nothing.
//
//     auto& app = App::ApplicationInitializer::Launch(host.GetRuntime(), {dataFolder.Path()});
//
// A failed user-data migration, a user database the game may not read or write and one
// from a newer version are shown to the player in a native message box and then thrown
// on (nothing after them is built; the files stay as they were). A damaged user database
// that was set aside and replaced, missing tables made again, a saved game that could not
// be played and was set aside, and settings reset from an unreadable preferences file are
// told in popups over the menu, one after the other. A user database that could only be
// made in memory (a full disk on the first start) is told by the notice banner ("Your
// progress could not be saved: disk full") once the splash has gone; the game plays on.

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/StartupNotice.h"
#include "app/StartupOptions.h"
#include "app/StartupSequence.h"
#include "engine/core/Event.h"
#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"
#include "services/native/LegalDocuments.h"

namespace Ads {
class AdsController;
class IAdsController;
}  // namespace Ads
namespace Analytics {
class IQuendaAnalytics;
class QuendaAnalytics;
}  // namespace Analytics
namespace Data::DbProviders {
class LevelsDbProvider;
class UserDbProvider;
}  // namespace Data::DbProviders
namespace Engine {
class GameObject;
class Runtime;
}  // namespace Engine
namespace Tovera::Analytics {
class CrashReporter_Desktop;
class ICrashReporter;
}  // namespace Tovera::Analytics
namespace Tovera::NativeUtils {
class NativeUtil;
}
namespace Tovera::Notifications {
class NotificationsScheduler;
class WeeklyReminder;
}  // namespace Tovera::Notifications
namespace Tovera::RateUs {
class IRateUsProvider;
}
namespace Tovera::UI {
class UiManager;
class UiRoot;
namespace Interfaces {
class IWindowController;
}
}  // namespace Tovera::UI
namespace ColorThemes {
class QuendaThemesManager;
class QuendaThemesProvider;
}  // namespace ColorThemes
namespace Game::Field {
class FieldViewSettingsSO;
}
namespace Game::Hints {
class HintConfigProvider;
}
namespace Game::Levels {
class ILevelProvider;
class ImportedLevelStore;
class ISaveManager;
}  // namespace Game::Levels
namespace Game::Trends {
class QuendaTrendsManager;
}
namespace Game::Tutorial {
class TutorialV2Config;
}
namespace Localization {
class LocalizationManager;
}
namespace Statistics {
class IStatisticsManager;
}
namespace Data {
class PrefsStorageProvider_v1;
class QuendaPrefsManager;
class SettingsProvider;
class SettingsAnalyticsAdapter;
}  // namespace Data
namespace Data {
class IStorageProvider;
}
namespace UI::Windows {
class ChangelogManager;
struct TutorialHosting;
}  // namespace UI::Windows

namespace App {

class CrashReportKeys;
class DarkModePolicy;
class HouseAdsPresenter;
class PuzzleOpener;
class StatusBarPolicy;
class TextSizePolicy;
class LoadingScreenVc;
class NoticeBannerVc;
class RateUsRequest;
class SplashScreenVC;

class ApplicationInitializer : public Engine::Component {
public:
    ApplicationInitializer();
    ~ApplicationInitializer() override;

    // Makes the start-up object in the runtime and runs start-up (see above). Start-up
    // errors are thrown to the caller after they were shown.
    static ApplicationInitializer& Launch(Engine::Runtime& runtime, const StartupOptions& options);

    // The stages of start-up, in order.
    using Stage = StartupSequence::Stage;
    Stage GetStage() const { return _sequence ? _sequence->GetStage() : Stage::Created; }
    // The names of the services in the order they were built ("settings", ...).
    const std::vector<std::string>& BuiltServices() const { return _built; }
    // Each step of start-up notes what it built or opened, in order.
    void Note(const char* service) { _built.emplace_back(service); }
    Tovera::UI::UiManager* uiManager() const { return _uiManager.get(); }
    Tovera::UI::UiRoot* uiRoot() const { return m_uiRoot; }
    Tovera::Notifications::NotificationsScheduler* notificationsScheduler() const { return _scheduler.Get(); }
    // Null until analytics has started (only with consent).
    Tovera::Analytics::ICrashReporter* crashReporter() const;
    static constexpr double SplashMinimumSeconds = StartupSequence::SplashMinimumSeconds;

    // The live start-up object, or null before it is created and after it is destroyed.
    static ApplicationInitializer* instance();

    // Stores a language chosen on the command line (--language) as the player's
    // language preference ("settings.language") and flushes it, so start-up picks it up
    // now and in later runs. Call it before the services are built.
    static void StoreLaunchLanguage(Data::IStorageProvider& storage, const std::string& culture);

    // The native bridges the game runs with (never null once start-up has begun).
    Tovera::NativeUtils::NativeUtil* native() const { return _native; }
    // The game's preference keys over the data folder's storage, made first.
    Data::QuendaPrefsManager* prefs() const { return _prefs.get(); }
    Data::SettingsProvider* settings() const { return _settings.get(); }
    Localization::LocalizationManager* localization() const { return _localization.get(); }
    Game::Levels::ILevelProvider* levelProvider() const { return _levelProvider.get(); }
    Statistics::IStatisticsManager* statisticsManager() const { return _statisticsManager.get(); }
    Game::Levels::ISaveManager* saveManager() const { return _saveManager.get(); }
    Game::Trends::QuendaTrendsManager* trendsManager() const { return _trendsManager.get(); }
    UI::Windows::ChangelogManager* changelogManager() const { return _changelogManager.get(); }
    Analytics::IQuendaAnalytics* analytics() const { return _analytics.get(); }
    ColorThemes::QuendaThemesManager* themesManager() const { return _themesManager.get(); }

    // Editor references, passed through.
    LoadingScreenVc* loadingScreen() const { return m_loadingScreen; }
    SplashScreenVC* splash() const { return m_splashScreen; }
    // The line that tells a failed save or settings write.
    NoticeBannerVc* notices() const { return _notices; }
    // The system's colour scheme switched while the game runs (told by a platform that
    // can, the browser): the theme follows it while the player follows the system.
    void SystemColorSchemeChanged();
    const Game::Field::FieldViewSettingsSO* fieldViewSettings() const { return m_fieldViewSettings; }
    const Game::Hints::HintConfigProvider* hintConfigProvider() const { return m_hintConfigProvider; }
    const ColorThemes::QuendaThemesProvider* themesProvider() const { return m_themesProvider; }
    // Loaded on first access.
    const Game::Tutorial::TutorialV2Config* TutorialV2Config();

    bool isFirstRun() const { return _isFirstRun; }
    // Raised by the game screen (through WindowServices::anyGameStartedThisSession),
    // never lowered.
    bool isAnyGameStartedThisSession() const { return _isAnyGameStartedThisSession; }
    // Becomes true at most once, when analytics has started (only with consent).
    bool sdkInitialized() const { return _sdkInitialized; }

    // What the steps of start-up start once consent is answered (StartupSequence).
    // The weekly reminder's scheduler, whatever the answer.
    void StartNotifications();
    // With consent: analytics with the settings reported, then the crash reporter and
    // its keys, handed down to the windows.
    void StartAnalytics(bool notificationsEnabled);
    // The adverts (consent changes only what is collected) with the house adverts
    // drawn; a click on a banner's promoted place goes to openAdvertised; the tutorial's
    // layer installed on the game screen.
    void StartAdverts(bool consent, std::function<void(const std::string&)> openAdvertised);
    // Puzzles from --play and from files dropped on the window, opened over the menu.
    PuzzleOpener& StartPuzzles(std::function<std::shared_ptr<Tovera::UI::Interfaces::IWindowController>()> menu);
    // The problems found while the services were built, for the popups over the menu;
    // handed over once.
    std::vector<StartupNotice> TakeStartupNotices() { return std::move(_startupNotices); }
    // Why the user database lives in memory only, else why a preferences write failed
    // before the banner was there to tell it; null when neither happened.
    std::exception_ptr StorageFailure() const;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // Set by whoever builds the start-up object (the editor's role); not owned.
    LoadingScreenVc* m_loadingScreen = nullptr;
    SplashScreenVC* m_splashScreen = nullptr;
    const Game::Field::FieldViewSettingsSO* m_fieldViewSettings = nullptr;
    const Game::Hints::HintConfigProvider* m_hintConfigProvider = nullptr;
    const ColorThemes::QuendaThemesProvider* m_themesProvider = nullptr;
    const Game::Tutorial::TutorialV2Config* m_tutorialV2Config = nullptr;

private:
    void StartUp(const StartupOptions& options);
    void BuildServices();
    void BuildInterface();
    void FitAdvertsToPlayer();
    void SetUpCrashKeys();
    // Gives the window manager the services record the windows use.
    void HandDownServices();
    void OnPreferencesWritten(const std::exception* error);

    StartupOptions _options;
    std::vector<std::string> _built;
    std::vector<StartupNotice> _startupNotices;
    NoticeBannerVc* _notices = nullptr;
    // A preferences write that failed before the banner existed; null once one worked.
    std::exception_ptr _earlyWriteFailure;
    Engine::Subscription _noticesGone;
    Ads::IAdsController* _ads = nullptr;
    // The house adverts' controller, unless the options brought one.
    std::unique_ptr<Ads::AdsController> _ownedAds;
    // The native bridges: the caller's, else the desktop forms without hooks, owned here
    // (shared, so an interface left behind keeps them: its components reach them).
    Tovera::NativeUtils::NativeUtil* _native = nullptr;
    std::shared_ptr<Tovera::NativeUtils::NativeUtil> _ownedNative;
    // The key-value storage over the caller's preference store, and the game's keys over it.
    std::unique_ptr<Data::PrefsStorageProvider_v1> _storage;
    std::unique_ptr<Data::QuendaPrefsManager> _prefs;
    std::unique_ptr<Data::DbProviders::UserDbProvider> _userDb;
    std::unique_ptr<Data::DbProviders::LevelsDbProvider> _levelsDb;
    std::unique_ptr<Game::Hints::HintConfigProvider> _hintConfigs;
    std::unique_ptr<Game::Field::FieldViewSettingsSO> _fieldViewSettingsOwned;
    std::unique_ptr<ColorThemes::QuendaThemesProvider> _themesProviderOwned;
    std::unique_ptr<Data::SettingsAnalyticsAdapter> _settingsAnalytics;
    std::unique_ptr<Tovera::Analytics::CrashReporter_Desktop> _crashReporter;
    std::unique_ptr<Tovera::Notifications::WeeklyReminder> _reminder;
    std::unique_ptr<Tovera::RateUs::IRateUsProvider> _review;
    std::unique_ptr<RateUsRequest> _rateUs;
    std::unique_ptr<Tovera::NativeUtils::LegalDocuments> _documents;
    // How the game screen hosts the tutorial: handed down from the start, filled in
    // once the tutorial's services are there.
    std::unique_ptr<UI::Windows::TutorialHosting> _tutorialHosting;
    std::unique_ptr<HouseAdsPresenter> _houseAds;
    Engine::WeakRef<Tovera::Notifications::NotificationsScheduler> _scheduler;
    Tovera::UI::UiRoot* m_uiRoot = nullptr;
    // Held weakly: at shutdown they may go first.
    Engine::WeakRef<Engine::GameObject> _uiRootObject;
    Engine::WeakRef<Engine::GameObject> _splashCanvas;
    bool _ownsGlobals = false;

    // shared_ptr so the registry can hold services whose classes it only names.
    std::shared_ptr<Data::SettingsProvider> _settings;
    std::shared_ptr<Localization::LocalizationManager> _localization;
    std::shared_ptr<Game::Levels::ILevelProvider> _levelProvider;
    std::shared_ptr<Statistics::IStatisticsManager> _statisticsManager;
    std::shared_ptr<Game::Levels::ISaveManager> _saveManager;
    std::shared_ptr<Game::Trends::QuendaTrendsManager> _trendsManager;
    std::shared_ptr<UI::Windows::ChangelogManager> _changelogManager;
    std::shared_ptr<Analytics::IQuendaAnalytics> _analytics;
    std::shared_ptr<ColorThemes::QuendaThemesManager> _themesManager;
    bool _isFirstRun = false;
    bool _isAnyGameStartedThisSession = false;
    bool _sdkInitialized = false;

    // Declared after the services, so the windows and the live policies go before them.
    std::unique_ptr<Tovera::UI::UiManager> _uiManager;
    std::unique_ptr<DarkModePolicy> _darkMode;
    std::unique_ptr<TextSizePolicy> _textSize;
    std::unique_ptr<StatusBarPolicy> _statusBar;
    std::unique_ptr<CrashReportKeys> _crashKeys;
    // Puzzles from --play and dropped files; the table they are kept in.
    std::unique_ptr<Game::Levels::ImportedLevelStore> _importedLevels;
    std::unique_ptr<PuzzleOpener> _puzzles;
    // Last: its steps' listeners go before anything they listen to.
    std::unique_ptr<StartupSequence> _sequence;
};

}  // namespace App
