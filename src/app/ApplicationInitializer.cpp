#include "app/ApplicationInitializer.h"

#include <exception>
#include <stdexcept>

#include "app/CrashReportKeys.h"
#include "app/DarkModePolicy.h"
#include "app/FirstDayAdvertRule.h"
#include "app/HouseAdsPresenter.h"
#include "app/HouseAdvertRelevance.h"
#include "app/InterfaceServicesHolder.h"
#include "app/LoadingScreenVc.h"
#include "app/NoticeBannerVc.h"
#include "app/PuzzleOpener.h"
#include "app/RateUsRequest.h"
#include "app/SplashScreenVC.h"
#include "app/StatusBarPolicy.h"
#include "app/TextSizePolicy.h"
#include "data/migration/MigrationFailedException.h"
#include "data/migration/MigrationToolBase.h"
#include "data/migration/QuendaMigrationTool.h"
#include "data/migration/VersionFetchingException.h"
#include "data/prefs/QuendaPrefsManager.h"
#include "data/settings/SettingsAnalyticsAdapter.h"
#include "data/settings/SettingsProvider.h"
#include "data/storage/IStorageProvider.h"
#include "data/storage/PrefsStorageProvider_v1.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/input/EventSystem.h"
#include "engine/platform/FrameRate.h"
#include "engine/platform/Platform.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ServiceScope.h"
#include "engine/storage/StorageException.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "gameplay/field/FieldViewSettingsSO.h"
#include "gameplay/trends/QuendaTrendsManager.h"
#include "levels/db/LevelsDbProvider.h"
#include "levels/db/SqliteException.h"
#include "levels/db/UserDbProvider.h"
#include "levels/provider/SqliteLevelProvider.h"
#include "levels/save/ImportedLevelStore.h"
#include "levels/save/SqliteSaveManager.h"
#include "localization/LocalizationManager.h"
#include "puzzle/hints/HintConfigProvider.h"
#include "screens/ScreenServices.h"
#include "screens/difficulty/DifficultySelectorWindowView.h"
#include "screens/game/GameWindowView.h"
#include "screens/gdpr/GdprWindowView.h"
#include "screens/menu/ChangelogManager.h"
#include "screens/menu/MenuWindowView.h"
#include "screens/options/LanguagePopupWindowView.h"
#include "screens/options/OptionsWindowView.h"
#include "screens/options/TextSizePopupWindowView.h"
#include "screens/statistics/StatisticsWindowView.h"
#include "screens/tips/TutorialTipWindowView.h"
#include "screens/win/WinScreenView.h"
#include "services/ads/AdsController.h"
#include "services/ads/AdsEventLog_Desktop.h"
#include "services/analytics/CrashReporter_Desktop.h"
#include "services/analytics/JsonLinesWriter.h"
#include "services/analytics/QuendaAnalytics.h"
#include "services/native/NativeUtil.h"
#include "services/native/RateUsProvider_Desktop.h"
#include "services/notifications/NotificationsProviderFactory.h"
#include "services/notifications/NotificationsScheduler.h"
#include "services/notifications/WeeklyReminder.h"
#include "statistics/SqliteStatisticsManager.h"
#include "themes/QuendaThemesManager.h"
#include "themes/QuendaThemesProvider.h"
#include "tutorial/TutorialV2Config.h"
#include "tutorial/TutorialV2Session.h"
#include "ui/framework/navigation/UiManager.h"
#include "ui/framework/navigation/UiManagerSettings.h"
#include "ui/framework/navigation/UiRoot.h"
#include "ui/framework/popups/ExitPopupWindowView.h"
#include "ui/framework/popups/GenericPopupWindowView.h"
#include "ui/framework/popups/HintOfferPopupView.h"
#include "ui/framework/popups/StatisticsResetPopupView.h"
#include "ui/framework/safearea/SafeAreaListener.h"
#include "ui/framework/views/ScreenScaling.h"

namespace App {

namespace {

// The services scope of an interface root, made on first use.
Engine::ServiceScope& CanvasScope(Engine::GameObject& canvas) {
    if (auto* scope = canvas.GetComponent<Engine::ServiceScope>()) return *scope;
    return *canvas.AddComponent<Engine::ServiceScope>();
}

// Weak, so it owns nothing and reads as null once the object has gone. Awake points it at the
// newest object, and OnDestroy clears it only when it still points at the one being destroyed.
Engine::WeakRef<ApplicationInitializer> current;

using Tovera::UI::Interfaces::WindowTransition;

// The splash draws over every window.
constexpr int SplashSortingOrder = 100;

// A native box with one button; in a window it blocks until answered, headless it
// answers at once. Start-up errors go this way because the window framework may not
// exist yet.
void ShowNativeMessage(Tovera::NativeUtils::IApplicationUtils& application, const std::string& message,
                       const std::string& button) {
    auto dialog = application.CreateNativeDialog();
    dialog->SetMessage(message).SetPositiveButton(button).SetCanceledOnTouchOutside(false);
    dialog->Show([](Tovera::NativeUtils::NativeDialogResult) {});
}

// A disk with no room, also as SQLite meets it in the log's shared index (an I/O error);
// a failed upgrade step carries the cause inside.
bool DiskFull(const std::exception_ptr& error) {
    try {
        if (error) std::rethrow_exception(error);
    } catch (const Data::User::Migration::MigrationFailedException& e) {
        return DiskFull(e.InnerException());
    } catch (const Data::Sqlite::SqliteException& e) {
        return e.IsDiskFull() || e.IsIoError();
    } catch (...) {
    }
    return false;
}

// SQLite's refusal of what the data holds (no such table or column, a column already
// there, a constraint), or a version that cannot be told: the file is not in a shape the
// upgrade can use. A full disk, an I/O error or a failure elsewhere (the levels) is not.
bool WrongShape(const std::exception_ptr& error) {
    try {
        if (error) std::rethrow_exception(error);
    } catch (const Data::User::Migration::MigrationFailedException& e) {
        return WrongShape(e.InnerException());
    } catch (const Data::User::Migration::VersionFetchingException&) {
        return true;
    } catch (const Data::Sqlite::SqliteException& e) {
        return e.IsSchemaMismatch();
    } catch (...) {
    }
    return false;
}

}  // namespace

ApplicationInitializer::ApplicationInitializer() = default;
// Defined here, where the includes above complete the types that the unique_ptr members have to
// delete.
ApplicationInitializer::~ApplicationInitializer() = default;

// Null before Awake has run and after the object has been destroyed, so callers have to test it.
ApplicationInitializer* ApplicationInitializer::instance() { return current.Get(); }

void ApplicationInitializer::StoreLaunchLanguage(Data::IStorageProvider& storage, const std::string& culture) {
    storage.SetValue(std::string("settings.language"), culture);
    storage.Flush();
}

// An exception from a failed start passes through to the caller, with the object left in the
// runtime holding whatever had been built by then. OnDestroy therefore has to cope with members
// that are still null.
ApplicationInitializer& ApplicationInitializer::Launch(Engine::Runtime& runtime, const StartupOptions& options) {
    auto* object = Engine::GameObject::Create(runtime, "ApplicationInitializer");
    auto* app = object->AddComponent<ApplicationInitializer>();
    app->StartUp(options);
    return *app;
}

void ApplicationInitializer::Awake() {
    // The newest object wins: a second one takes the registry over with a warning, and the first
    // keeps running without being reachable through instance().
    if (current.Get() && current.Get() != this)
        Engine::Log::Warning("ApplicationInitializer: a second start-up object was created; the registry now points to it");
    current = this;
}

void ApplicationInitializer::StartUp(const StartupOptions& options) {
    if (_sequence) throw Engine::InvalidOperationException("Start-up has already run");
    _options = options;
    if (!options.ads) _ownedAds = Ads::AdsController::CreateDefault();
    _ads = options.ads ? options.ads : _ownedAds.get();
    if (!options.preferences) throw Engine::ArgumentNullException("preferences");
    _storage = std::make_unique<Data::PrefsStorageProvider_v1>(*options.preferences);
    if (!options.native) _ownedNative = std::make_shared<Tovera::NativeUtils::NativeUtil>();
    _native = options.native ? options.native : _ownedNative.get();
    Engine::FrameRate::SetTarget(60);
    BuildServices();
    BuildInterface();
    _sequence = std::make_unique<StartupSequence>(*this, options);
    _sequence->Begin();
}

void ApplicationInitializer::BuildServices() {
    // From the first write on a preferences file that cannot be written (a full disk at
    // the first start) is told, not fatal: the settings work from memory and the next
    // write tries again. The upgrade of stored data records its versions in the user
    // database, so it need not stop on a preference write either.
    _storage->SetWriteFailureHandler([self = Engine::WeakRef<ApplicationInitializer>(this)](const std::exception* error) {
        if (auto* app = self.Get()) app->OnPreferencesWritten(error);
    });
    _prefs = std::make_unique<Data::QuendaPrefsManager>(*_storage);
    auto settings = std::make_shared<Data::SettingsProvider>(*_prefs, _native->Application());
    try {
        settings->Initialize();
    } catch (const Engine::StorageException& e) {
        // It only switches off what this machine lacks, again at every start: a full disk
        // need not stop this one.
        Engine::Log::Warning("A setting could not be stored: {0}", std::string(e.what()));
    }
    _settings = settings;
    Note("settings");

    auto localization = std::make_shared<Localization::LocalizationManager>(Localization::LocalizationSettings::FromResource(),
                                                                            _prefs->SettingsLanguage());
    _localization = localization;
    _ownsGlobals = true;
    Note("localization");

    const auto& folder = _options.dataFolder;
    const auto ok = localization->GetText("common.generic_popup.button_ok");
    try {
        _userDb = std::make_unique<Data::DbProviders::UserDbProvider>(
            folder / Data::DbProviders::UserDbProvider::FileName,
            std::string(Engine::Resources::LoadText("sql/user_data_init.sql")));
    } catch (const Engine::StorageException& e) {
        // Not damage: the file stays where it is until the player mends the permission.
        Engine::Log::Error("The user database cannot be used. Exception: {0}", e.what());
        ShowNativeMessage(_native->Application(), localization->GetText("startup.no_access.message") + "\n\n" + e.what(), ok);
        throw;
    } catch (const Data::DbProviders::NewerDatabaseException& e) {
        Engine::Log::Error("{0}; the game stops without touching it", e.what());
        ShowNativeMessage(_native->Application(), localization->GetText("startup.newer_database.message"), ok);
        throw;
    }
    if (_userDb->ReplacedDamagedDatabase())
        _startupNotices.push_back(
            {"startup_damaged_database", "startup.damaged_database.title", "startup.damaged_database.message"});
    else if (!_userDb->RepairedObjects().empty())
        _startupNotices.push_back(
            {"startup_repaired_database", "startup.damaged_database.title", "startup.repaired_database.message"});
    _levelsDb = std::make_unique<Data::DbProviders::LevelsDbProvider>(folder);
    auto levels = std::make_shared<Game::Levels::SqliteLevelProvider>(*_levelsDb, Engine::Runtime::Current().GetRandom());
    _levelProvider = levels;
    Note("databases");

    _hintConfigs = std::make_unique<Game::Hints::HintConfigProvider>(
        Game::Hints::HintConfigProvider::FromJson(Engine::Resources::LoadText("hint_configs.json")));
    m_hintConfigProvider = _hintConfigs.get();
    _fieldViewSettingsOwned =
        std::make_unique<Game::Field::FieldViewSettingsSO>(Game::Field::FieldViewSettingsSO::FromResource());
    m_fieldViewSettings = _fieldViewSettingsOwned.get();
    // A sound database that finds no room on the disk for its upgrade is upgraded in
    // memory for this session (told like any unsaved progress); its file stays as it was,
    // to be upgraded at a start with room.
    const auto migrate = [&] {
        Data::User::Migration::QuendaMigrationTool tool(_userDb.get(), levels.get(), *_hintConfigs, *_storage);
        try {
            tool.ActualVersion();
            tool.TryMigrateUserData();
        } catch (...) {
            tool.Dispose();
            throw;
        }
        tool.Dispose();
    };
    {
        try {
            try {
                migrate();
            } catch (const std::exception& e) {
                const auto failure = std::current_exception();
                if (WrongShape(failure) && !_userDb->InMemory()) {
                    // SQLite finds no table or column the step expects, or the version cannot
                    // be told at all: not the game's data as it left it. It is kept aside,
                    // and the player starts afresh rather than being stopped at every start.
                    std::string why = e.what();
                    if (const auto* step = dynamic_cast<const Data::User::Migration::MigrationFailedException*>(&e))
                        why += ": " + step->InnerMessage();
                    _userDb->SetAsideAndRebuild(why);
                    _startupNotices.push_back(
                        {"startup_damaged_database", "startup.damaged_database.title", "startup.damaged_database.message"});
                    migrate();
                } else {
                    if (!DiskFull(failure) || _userDb->InMemory()) throw;
                    _userDb->ContinueInMemory(failure);
                    // The stored key speaks for the file, which keeps its version.
                    auto& storage = *_storage;
                    const std::string key = Data::User::Migration::MigrationToolBase::VersionKey;
                    const auto kept = storage.HasKey(key) ? std::optional(storage.GetValue<std::string>(key)) : std::nullopt;
                    migrate();
                    if (kept) storage.SetValue(key, *kept);
                    else storage.DeleteEntry(key);
                    storage.Flush();
                }
            }
        } catch (const std::exception& e) {
            // The migration runs in transactions: the player's data stays as it was, so
            // a later version can try again. The player must hear why the game stops.
            Engine::Log::Error("User data could not be upgraded. Exception: {0}", e.what());
            // The step's own error gives the reason (a full disk, say), the path the file.
            std::string why = e.what();
            if (const auto* failed = dynamic_cast<const Data::User::Migration::MigrationFailedException*>(&e))
                why += ": " + failed->InnerMessage();
            ShowNativeMessage(_native->Application(),
                              localization->GetText("startup.migration_failed.message") + "\n\n" + why + "\n" +
                                  _userDb->DatabasePath().string(),
                              ok);
            throw;
        }
    }
    Note("migration");

    _importedLevels = std::make_unique<Game::Levels::ImportedLevelStore>(*_userDb);
    _statisticsManager = std::make_shared<Statistics::SqliteStatisticsManager>(*_userDb);
    auto saves = std::make_shared<Game::Levels::SqliteSaveManager>(*_userDb);
    // A saved game that cannot be played is set aside now, so the menu offers only what works.
    if (saves->SetAsideUnplayableSave())
        _startupNotices.push_back({"startup_damaged_save", "startup.damaged_save.title", "startup.damaged_save.message"});
    _saveManager = saves;
    _trendsManager = std::make_shared<Game::Trends::QuendaTrendsManager>(*localization);
    Note("statistics");

    _isFirstRun = !_prefs->IsNotFirstOpened();
    auto changelog = std::make_shared<UI::Windows::ChangelogManager>(*_prefs, _native->Application().DarkThemeAvailable());
    changelog->Initialize(isFirstRun());
    _changelogManager = changelog;
    Note("changelog");

    _analytics = Analytics::QuendaAnalytics::CreateDesktop(_options.dataFolder,
                                                           std::make_shared<Ads::AdsEventLog_Desktop>(_options.dataFolder));
    Note("analytics");
}

void ApplicationInitializer::BuildInterface() {
    auto& runtime = Engine::Runtime::Current();
    auto* canvasObject = Engine::GameObject::Create(runtime, "UiRoot");
    canvasObject->AddComponent<Engine::UI::Canvas>();
    Tovera::UI::Views::ScreenScaling::Apply(*canvasObject->AddComponent<Engine::UI::CanvasScaler>());
    m_uiRoot = canvasObject->AddComponent<Tovera::UI::UiRoot>();
    _uiRootObject = canvasObject;
    if (auto* ui = Engine::UI::UiSystem::CurrentOrNull())
        _textSize = std::make_unique<TextSizePolicy>(*_settings, *ui, Engine::EventSystem::CurrentOrNull());
    // The views find the language tables, the native bridges (and, once made, the themes)
    // on their root.
    CanvasScope(*canvasObject).Provide(_localization.get()).Provide(_native);
    // A status bar shown, hidden or restyled moves the panels that keep clear of it.
    Tovera::UI::SafeAreaListener::instance().FollowStatusBar(&_native->StatusBar());
    Tovera::UI::UiManagerSettings views;
    views.Add<UI::Windows::MenuWindowView>("MenuWindow");
    views.Add<UI::Windows::GameWindowView>("GameWindow");
    views.Add<UI::Windows::WinScreenView>("WinScreen");
    views.Add<UI::Windows::DifficultySelectorWindowView>("DifficultySelector");
    views.Add<UI::Windows::OptionsWindowView>("OptionsWindow");
    views.Add<UI::Windows::StatisticsWindowView>("StatisticsWindow");
    views.Add<UI::Windows::TutorialTipWindowView>("TutorialTip");
    views.Add<Tovera::UI::GenericPopupWindowView>("GenericPopup");
    views.Add<Tovera::UI::ExitPopupWindowView>("ExitPopup");
    views.Add<Tovera::UI::StatisticsResetPopupView>("StatisticsResetPopup");
    views.Add<Tovera::UI::HintOfferPopupView>("HintOfferPopup");
    views.Add<UI::Windows::GdprWindowView>("GdprWindow");
    views.Add<UI::Windows::LanguagePopupWindowView>("LanguagePopup");
    views.Add<UI::Windows::TextSizePopupWindowView>("TextSizePopup");
    _uiManager = std::make_unique<Tovera::UI::UiManager>(*m_uiRoot, views);
    Note("windows");

    runtime.GetTweens().SetCapacity(100, 50);
    Note("tweens");

    _themesProviderOwned = std::make_unique<ColorThemes::QuendaThemesProvider>(ColorThemes::QuendaThemesProvider::FromResource());
    m_themesProvider = _themesProviderOwned.get();
    auto themes = std::make_shared<ColorThemes::QuendaThemesManager>(*m_themesProvider);
    _themesManager = themes;
    // The views' themed components find the themes on the interface roots.
    CanvasScope(*_uiRootObject.Get()).Provide(themes.get());
    _statusBar = std::make_unique<StatusBarPolicy>(*themes, _native->StatusBar());
    _darkMode = std::make_unique<DarkModePolicy>(*_settings, _native->Application(), runtime.FocusChanged,
                                                 runtime.AppearanceChanged, *themes, _analytics.get());
    themes->SetHighContrast(_darkMode->HighContrast());
    themes->SetTheme(_darkMode->InEffect() ? ColorThemes::QuendaThemeKey::Dark : ColorThemes::QuendaThemeKey::Light);
    Engine::WeakRef<ApplicationInitializer> self(this);
    runtime.GetTweens().DelayedCall(0.1f, [self] {
        if (auto* app = self.Get()) app->_statusBar->Update();
    });
    Note("themes");

    _native->StatusBar().SetShown(true);

    auto* splashCanvas = Engine::GameObject::Create(runtime, "SplashCanvas");
    _splashCanvas = splashCanvas;
    splashCanvas->AddComponent<Engine::UI::Canvas>()->SetSortingOrder(SplashSortingOrder);
    Tovera::UI::Views::ScreenScaling::Apply(*splashCanvas->AddComponent<Engine::UI::CanvasScaler>());
    CanvasScope(*splashCanvas).Provide(_themesManager.get()).Provide(_localization.get()).Provide(_native);
    // The loading screen sits under the splash, over every window.
    m_loadingScreen = Engine::GameObject::Create("Loading", splashCanvas)->AddComponent<LoadingScreenVc>();
    _notices = Engine::GameObject::Create("Notices", splashCanvas)->AddComponent<NoticeBannerVc>();
    _notices->SetLocalization(_localization.get());
    // The scene may take the splash canvas before the windows: a game that closes after
    // it (its last save failing on a full disk) must not reach the banner.
    _noticesGone = _notices->destroyed.Subscribe([this] {
        _notices = nullptr;
        if (!_uiManager) return;
        auto handed = Tovera::UI::ServicesAs<UI::Windows::ScreenServices>(_uiManager->Services());
        handed.notices = nullptr;
        _uiManager->SetServices(handed);
    });
    m_splashScreen = Engine::GameObject::Create("Splash", splashCanvas)->AddComponent<SplashScreenVC>();
    m_splashScreen->Show(false, false);
    Note("splash");

    HandDownServices();
}

void ApplicationInitializer::HandDownServices() {
    RateUsHelper::Services rateUs;
    if (!_review) _review = std::make_unique<Tovera::RateUs::RateUsProvider_Desktop>(_native->Hooks());
    rateUs.statistics = _statisticsManager.get();
    rateUs.review = _review.get();
    rateUs.localization = _localization.get();
    rateUs.analytics = _analytics.get();
    rateUs.loadingScreen = m_loadingScreen;
    rateUs.prefs = _prefs.get();
    rateUs.application = &_native->Application();
    _rateUs = std::make_unique<RateUsRequest>(rateUs);

    UI::Windows::ScreenServices services;
    services.settings = _settings.get();
    services.prefs = _prefs.get();
    services.native = _native;
    services.themes = _themesManager.get();
    services.localization = _localization.get();
    services.levels = _levelProvider.get();
    services.saves = _saveManager.get();
    services.statistics = _statisticsManager.get();
    services.analytics = _analytics.get();
    services.trends = _trendsManager.get();
    services.changelog = _changelogManager.get();
    services.fieldViewSettings = m_fieldViewSettings;
    services.hintConfigs = m_hintConfigProvider;
    services.ads = _ads;
    services.loadingScreen = m_loadingScreen;
    services.splash = m_splashScreen;
    services.crashReporter = _crashReporter.get();
    services.rateUs = _rateUs.get();
    services.notices = _notices;
    if (!_documents) {
        auto localization = _localization;
        _documents = std::make_unique<Tovera::NativeUtils::LegalDocuments>(
            _options.dataFolder, [localization](std::string_view key) { return localization->GetText(std::string(key)); },
            [localization] { return localization->CurrentLanguage(); },
            [](const std::filesystem::path& page) { return Engine::Platform::OpenPage(page); });
    }
    services.documents = _documents.get();
    // The engine's own focus and pause events: the runtime outlives the interface.
    auto& runtime = Engine::Runtime::Current();
    services.applicationFocus = &runtime.FocusChanged;
    services.applicationPause = &runtime.PauseChanged;
    services.anyGameStartedThisSession = &_isAnyGameStartedThisSession;
    if (!_tutorialHosting) _tutorialHosting = std::make_unique<UI::Windows::TutorialHosting>();
    services.tutorial = _tutorialHosting.get();
    services.screenWindows = _uiManager.get();
    _uiManager->SetServices(services);
}

// Null until SetUpCrashKeys has run, which happens only after consent has been given and the
// notification answer has arrived.
Tovera::Analytics::ICrashReporter* ApplicationInitializer::crashReporter() const { return _crashReporter.get(); }

void ApplicationInitializer::SetUpCrashKeys() {
    _crashReporter = std::make_unique<Tovera::Analytics::CrashReporter_Desktop>(
        Tovera::Analytics::JsonLinesWriter(_options.dataFolder, Tovera::Analytics::CrashReporter_Desktop::FileName));
    // The keys refer to the reporter, so OnDestroy drops them while the reporter still exists.
    _crashKeys = std::make_unique<CrashReportKeys>(*_crashReporter, *_uiManager, *_settings);
    HandDownServices();
}

void ApplicationInitializer::StartNotifications() {
    auto* schedulerObject = Engine::GameObject::Create(Engine::Runtime::Current(), "NotificationsScheduler");
    auto* scheduler = schedulerObject->AddComponent<Tovera::Notifications::NotificationsScheduler>();
    scheduler->Initialize(
        Tovera::Notifications::NotificationsProviderFactory::Create(_options.dataFolder, "large", "small", _options.runCommand));
    auto localization = _localization;
    _reminder = std::make_unique<Tovera::Notifications::WeeklyReminder>(
        [localization](std::string_view key) { return localization->GetText(std::string(key)); });
    scheduler->AddSchedule([reminder = _reminder.get()](Tovera::Notifications::INotificationsProvider& provider) {
        reminder->OnScheduleNotifications(provider);
    });
    _scheduler = scheduler;
    Note("notifications");
}

void ApplicationInitializer::Update() {
    if (_sequence) _sequence->Update();
}

void ApplicationInitializer::StartAnalytics(bool notificationsEnabled) {
    auto& analytics = *_analytics;
    analytics.Initialize();
    analytics.SetNotificationsEnabled(notificationsEnabled);
    Analytics::SettingsParams params;
    params.vibration = _settings->Vibration();
    params.longTapMarking = _settings->LongTapMarking();
    params.zenMode = _settings->ZenMode();
    params.highlightMistakes = _settings->HighlightMistakes();
    analytics.InitSettingsParams(params);
    analytics.SetSettingsDarkMode(_settings->SyncDarkMode(), _darkMode->InEffect());
    _settingsAnalytics = std::make_unique<Data::SettingsAnalyticsAdapter>(analytics);
    _settings->SetAnalytics(_settingsAnalytics.get());
    // The desktop analytics writes local files: it is ready as soon as it is initialised.
    _sdkInitialized = true;
    SetUpCrashKeys();
    Note("analytics_started");
}

void ApplicationInitializer::StartAdverts(bool consent, std::function<void(const std::string&)> openAdvertised) {
    // The house adverts are drawn from their first load on; with consent declined they
    // still show (consent only changes what is collected).
    _houseAds = std::make_unique<HouseAdsPresenter>(Engine::Runtime::Current(), *_ads, *_localization, *_themesManager,
                                                    _analytics.get(), std::move(openAdvertised));
    FitAdvertsToPlayer();
    _ads->Initialize(consent);
    Note("ads");
    if (!_tutorialHosting) _tutorialHosting = std::make_unique<UI::Windows::TutorialHosting>();
    *_tutorialHosting = Game::Tutorial::TutorialV2Session::Hosting(nullptr, {_analytics.get(), _settings.get(), _prefs.get()});
}

PuzzleOpener& ApplicationInitializer::StartPuzzles(
    std::function<std::shared_ptr<Tovera::UI::Interfaces::IWindowController>()> menu) {
    _puzzles = std::make_unique<PuzzleOpener>(*_uiManager, *_importedLevels, Engine::Runtime::Current(), std::move(menu));
    return *_puzzles;
}

// Adverts that fit the player: none between a newcomer's first games, and no house
// advert for what the player already has. Both are asked again at every advert.
void ApplicationInitializer::FitAdvertsToPlayer() {
    auto* statistics = _statisticsManager.get();
    auto* prefs = _prefs.get();
    if (auto* controller = dynamic_cast<Ads::AdsController*>(_ads)) {
        controller->SetInterstitialGate([statistics, prefs] {
            const int wins = statistics ? statistics->GetWinsTotal() : 0;
            return !FirstDayAdvertRule::HoldsBack(prefs->FirstOpenedDate(), Data::DateTime::UtcNow(), wins);
        });
    }
    auto* settings = _settings.get();
    auto* darkMode = _darkMode.get();
    auto* application = &_native->Application();
    _houseAds->SetCreativeFilter([settings, darkMode, prefs, application](const std::string& creative) {
        HouseAdvertRelevance::Facts facts;
        facts.tutorialDone = prefs->IsNotFirstOpened();
        facts.darkThemeOn = darkMode && darkMode->InEffect();
        facts.followsSystemTheme = settings && settings->SyncDarkMode() && application->DarkThemeAvailable();
        return HouseAdvertRelevance::Relevant(creative, facts);
    });
}

std::exception_ptr ApplicationInitializer::StorageFailure() const {
    return _userDb && _userDb->StorageFailure() ? _userDb->StorageFailure() : _earlyWriteFailure;
}

// A write that failed before the banner was there waits for it.
void ApplicationInitializer::OnPreferencesWritten(const std::exception* error) {
    if (_notices) {
        if (error) _notices->WriteFailed(*error);
        else _notices->WriteSucceeded();
        return;
    }
    if (!error) {
        _earlyWriteFailure = nullptr;
    } else if (const auto* storage = dynamic_cast<const Engine::StorageException*>(error)) {
        _earlyWriteFailure = std::make_exception_ptr(*storage);
    } else {
        _earlyWriteFailure = std::make_exception_ptr(std::runtime_error(error->what()));
    }
}

const Game::Tutorial::TutorialV2Config* ApplicationInitializer::TutorialV2Config() {
    // Loaded on first use and then kept. The pointer refers to the packaged configuration and is
    // not owned here.
    if (!m_tutorialV2Config) m_tutorialV2Config = &Game::Tutorial::TutorialV2Config::Packaged();
    return m_tutorialV2Config;
}

void ApplicationInitializer::SystemColorSchemeChanged() {
    if (_darkMode) _darkMode->Update();
}

void ApplicationInitializer::OnDestroy() {
    _sequence.reset();
    _puzzles.reset();
    _houseAds.reset();
    if (_storage) _storage->SetWriteFailureHandler({});
    _crashKeys.reset();
    _darkMode.reset();
    _statusBar.reset();
    if (auto* scheduler = _scheduler.Get()) {
        scheduler->ScheduleBeforeQuit();
        scheduler->Dispose();
    }
    if (_userDb) _userDb->Dispose();
    if (_levelsDb) _levelsDb->Dispose();
    if (_settings) _settings->SetAnalytics(nullptr);
    if (_ownsGlobals) {
        if (auto* root = _uiRootObject.Get(); root && !root->IsDestroyRequested()) {
            // Gone on its own, before its interface: the interface goes too, and its views
            // keep the localisation and the themes they reach until the last has gone.
            root->AddComponent<InterfaceServicesHolder>()->Keep(_localization, _themesManager, std::move(_themesProviderOwned),
                                                                _ownedNative);
            root->Destroy();
        }
        if (auto* splash = _splashCanvas.Get(); splash && !splash->IsDestroyRequested()) splash->Destroy();
    }
    if (_uiManager) {
        // Windows still open reach no advert or crash reporter once this object goes.
        auto handed = Tovera::UI::ServicesAs<UI::Windows::ScreenServices>(_uiManager->Services());
        handed.ads = nullptr;
        handed.loadingScreen = nullptr;
        handed.crashReporter = nullptr;
        handed.rateUs = nullptr;
        handed.tutorial = nullptr;
        _uiManager->SetServices(handed);
    }
    if (current.Get() == this) current.Reset();
}

}  // namespace App
