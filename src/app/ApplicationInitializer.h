#pragma once

// The start-up component of the game and, while it lives, the registry of its
// long-lived services. Other code reaches a service through the one instance:
//
//     auto* localization = App::ApplicationInitializer::instance()->localization();
//     App::ApplicationInitializer::instance()->SetIsAnyGameStartedThisSession(true);
//
// Every slot is empty (null) until start-up fills it; start-up is this class's own
// work, so the slot setters are protected (a test fills them from a subclass). The
// services are owned here and live until the component is destroyed; the editor
// references (splash, loading screen, settings assets) are owned elsewhere.
// isAnyGameStartedThisSession can only go from false to true.

#include <memory>
#include <string>

#include "engine/scene/Component.h"

namespace Analytics {
class IQuendaAnalytics;
}
namespace ColorThemes {
class IQuendaThemesManager;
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
namespace Tovera::Data {
class IStorageProvider;
}
namespace UI::Windows {
class SettingsProvider;
}

namespace App {

class ChangelogManager;
class LoadingScreenVc;
class SplashScreenVC;

class ApplicationInitializer : public Engine::Component {
public:
    ApplicationInitializer() = default;

    // The live start-up object, or null before it is created and after it is destroyed.
    static ApplicationInitializer* instance();

    // Stores a language chosen on the command line (--language) as the player's
    // language preference ("settings.language") and flushes it, so start-up picks it up
    // now and in later runs. Call it before the services are built.
    static void StoreLaunchLanguage(Tovera::Data::IStorageProvider& storage, const std::string& culture);

    UI::Windows::SettingsProvider* settings() const { return _settings.get(); }
    Localization::LocalizationManager* localization() const { return _localization.get(); }
    Game::Levels::ILevelProvider* levelProvider() const { return _levelProvider.get(); }
    Statistics::IStatisticsManager* statisticsManager() const { return _statisticsManager.get(); }
    Game::Levels::ISaveManager* saveManager() const { return _saveManager.get(); }
    Game::Trends::QuendaTrendsManager* trendsManager() const { return _trendsManager.get(); }
    ChangelogManager* changelogManager() const { return _changelogManager.get(); }
    Analytics::IQuendaAnalytics* analytics() const { return _analytics.get(); }
    ColorThemes::IQuendaThemesManager* themesManager() const { return _themesManager.get(); }

    // Editor references, passed through.
    LoadingScreenVc* loadingScreen() const { return m_loadingScreen; }
    SplashScreenVC* splash() const { return m_splashScreen; }
    const Game::Field::FieldViewSettingsSO* fieldViewSettings() const { return m_fieldViewSettings; }
    const Game::Hints::HintConfigProvider* hintConfigProvider() const { return m_hintConfigProvider; }
    const ColorThemes::QuendaThemesProvider* themesProvider() const { return m_themesProvider; }
    const Game::Tutorial::TutorialV2Config* TutorialV2Config() const { return m_tutorialV2Config; }

    bool isFirstRun() const { return _isFirstRun; }
    bool isAnyGameStartedThisSession() const { return _isAnyGameStartedThisSession; }
    // Only ever raises the flag: false after true leaves it true.
    void SetIsAnyGameStartedThisSession(bool value) { _isAnyGameStartedThisSession = _isAnyGameStartedThisSession || value; }
    bool sdkInitialized() const { return _sdkInitialized; }

protected:
    void Awake() override;
    void OnDestroy() override;

    void SetSettings(std::shared_ptr<UI::Windows::SettingsProvider> value) { _settings = std::move(value); }
    void SetLocalization(std::shared_ptr<Localization::LocalizationManager> value) { _localization = std::move(value); }
    void SetLevelProvider(std::shared_ptr<Game::Levels::ILevelProvider> value) { _levelProvider = std::move(value); }
    void SetStatisticsManager(std::shared_ptr<Statistics::IStatisticsManager> value) { _statisticsManager = std::move(value); }
    void SetSaveManager(std::shared_ptr<Game::Levels::ISaveManager> value) { _saveManager = std::move(value); }
    void SetTrendsManager(std::shared_ptr<Game::Trends::QuendaTrendsManager> value) { _trendsManager = std::move(value); }
    void SetChangelogManager(std::shared_ptr<ChangelogManager> value) { _changelogManager = std::move(value); }
    void SetAnalytics(std::shared_ptr<Analytics::IQuendaAnalytics> value) { _analytics = std::move(value); }
    void SetThemesManager(std::shared_ptr<ColorThemes::IQuendaThemesManager> value) { _themesManager = std::move(value); }
    void SetIsFirstRun(bool value) { _isFirstRun = value; }
    // Becomes true at most once.
    void MarkSdkInitialized() { _sdkInitialized = true; }

    // Set by whoever builds the start-up object (the editor's role); not owned.
    LoadingScreenVc* m_loadingScreen = nullptr;
    SplashScreenVC* m_splashScreen = nullptr;
    const Game::Field::FieldViewSettingsSO* m_fieldViewSettings = nullptr;
    const Game::Hints::HintConfigProvider* m_hintConfigProvider = nullptr;
    const ColorThemes::QuendaThemesProvider* m_themesProvider = nullptr;
    const Game::Tutorial::TutorialV2Config* m_tutorialV2Config = nullptr;

private:
    // shared_ptr so the registry can hold services whose classes it only names.
    std::shared_ptr<UI::Windows::SettingsProvider> _settings;
    std::shared_ptr<Localization::LocalizationManager> _localization;
    std::shared_ptr<Game::Levels::ILevelProvider> _levelProvider;
    std::shared_ptr<Statistics::IStatisticsManager> _statisticsManager;
    std::shared_ptr<Game::Levels::ISaveManager> _saveManager;
    std::shared_ptr<Game::Trends::QuendaTrendsManager> _trendsManager;
    std::shared_ptr<ChangelogManager> _changelogManager;
    std::shared_ptr<Analytics::IQuendaAnalytics> _analytics;
    std::shared_ptr<ColorThemes::IQuendaThemesManager> _themesManager;
    bool _isFirstRun = false;
    bool _isAnyGameStartedThisSession = false;
    bool _sdkInitialized = false;
};

}  // namespace App
