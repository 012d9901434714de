#pragma once

// The game's analytics facade. Each operation builds its event's parameters and hands
// them to a composite provider that routes them to the two SDK providers:
//   index 0, the events SDK: every event and every user property;
//   index 1, the main (cloud) SDK: only the tutorial and game-flow events
//    "tutorial_open", "tutorial_step_finish", "tutorial_skip", "tutorial_completed",
//    "game_start", "game_continue", "game_quit", "game_completed", "game_drop".
// "game_completed" is also copied to the ad-mediation event log, when one is attached.
//
// Nothing at all is sent (the ad copy included) before Initialize, which start-up calls
// only once the player has consented.
//
//     auto analytics = Analytics::QuendaAnalytics::CreateDesktop(dataFolder.Path());
//     analytics->Initialize();                        // after consent
//     analytics->LogGameStart(12, GameDifficulty::Easy, "menu");
//
// Value forms: "difficulty" is the difficulty's name in snake case ("easy" ... "expert",
// "none"); every "time" is rounded to 2 decimals (midpoints away from zero) and sent as
// a 32-bit float; a game's time is its play time without hint penalties.

#include <filesystem>
#include <memory>
#include <string>

#include "services/analytics/AnalyticsData.h"
#include "services/analytics/IAdsEventLog.h"
#include "services/analytics/IQuendaAnalytics.h"
#include "services/analytics/IToveraAnalyticsProvider.h"
#include "services/analytics/ToveraAnalyticsBase.h"

namespace Analytics {

class QuendaAnalytics final : public Tovera::Analytics::ToveraAnalyticsBase, public IQuendaAnalytics {
public:
    using Provider = Tovera::Analytics::Provider::IToveraAnalyticsProvider;

    // eventsSdk and cloudSdk are the SDK providers (ArgumentNullException when missing);
    // adsEventLog may be null.
    QuendaAnalytics(std::shared_ptr<Provider> eventsSdk, std::shared_ptr<Provider> cloudSdk,
                    std::shared_ptr<IAdsEventLog> adsEventLog = nullptr);

    // The desktop facade: both SDK providers record to the data folder's "analytics.jsonl".
    // apiKey is the events SDK's key (empty on desktop).
    static std::shared_ptr<QuendaAnalytics> CreateDesktop(const std::filesystem::path& dataFolder,
                                                          std::shared_ptr<IAdsEventLog> adsEventLog = nullptr,
                                                          std::string apiKey = {});

    // The advertising service may come up after the facade; null detaches it.
    void SetAdsEventLog(std::shared_ptr<IAdsEventLog> adsEventLog) { _adsEventLog = std::move(adsEventLog); }

    // The base's switch answers for the game's interface too.
    bool Initialized() const override { return ToveraAnalyticsBase::Initialized(); }
    void Initialize() override { ToveraAnalyticsBase::Initialize(); }

    void LogGameStart(int levelId, GameDifficulty difficulty, const std::string& from, bool restarted = false) override;
    void LogGameContinue(int levelId, GameDifficulty difficulty, bool altTab) override;
    void LogGameQuit(const Game::Levels::LevelConfig& config, const Game::Levels::LevelData& data, bool altTab) override;
    void LogGameCompleted(const Game::Levels::LevelConfig& config, const Game::Levels::LevelData& data) override;
    void LogGameDrop(int levelId, GameDifficulty difficulty, const Game::Levels::LevelData& data) override;
    void LogHintClick(const Game::Levels::LevelConfig& config, const Game::Levels::LevelData& data, bool hintExists) override;
    void LogHintReceived(const Game::Levels::LevelConfig& config, const Game::Levels::LevelData& data) override;
    void LogTutorialOpen() override;
    void LogTutorialStepFinish(int step, bool skipped, float time) override;
    void LogTutorialSkip(int step, int stepReached, float time) override;
    void LogTutorialCompleted(float time) override;
    void LogStatisticsOpen() override;
    void LogStatisticsPageOpen(GameDifficulty difficulty) override;
    void LogStatisticsResetClick(GameDifficulty difficulty) override;
    void LogStatisticsResetConfirm(GameDifficulty difficulty) override;
    void LogRateUsRequest(bool result) override;
    void LogAdEvent(const std::string& eventName, const std::string& adType, const std::string& placement,
                    std::optional<bool> watched, const std::string& reason) override;

    void SetNotificationsEnabled(bool enabled) override;
    void InitSettingsParams(const SettingsParams& settings) override;
    void SetSettingsVibration(bool enabled) override;
    void SetSettingsLongTapMarking(bool enabled) override;
    void SetSettingsZenMode(bool enabled) override;
    void SetSettingsHighlightMistakes(bool enabled) override;
    void SetSettingsDarkMode(bool isSyncDarkMode, bool enabled) override;

    // "easy" for Easy: the parameter form of a difficulty.
    static std::string DifficultyName(GameDifficulty difficulty);
    // value rounded to 2 decimals, midpoints away from zero (7.125 gives 7.13).
    static float RoundTime(float value);

protected:
    std::shared_ptr<Provider> GetProdProvider() override;

private:
    // level_id, difficulty, clicks, time, hints (when withHints), hints_used.
    static Tovera::Analytics::AnalyticsData GameParams(const Game::Levels::LevelConfig& config,
                                                       const Game::Levels::LevelData& data, bool withHints = true);
    void LogDifficultyEvent(const std::string& eventName, GameDifficulty difficulty);

    std::shared_ptr<Provider> _eventsSdk;
    std::shared_ptr<Provider> _cloudSdk;
    std::shared_ptr<IAdsEventLog> _adsEventLog;
};

}  // namespace Analytics
