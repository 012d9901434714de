#pragma once

// The game's analytics: one operation per event and user property of the game. It builds
// the parameters (names, order and value forms fixed here, see QuendaAnalytics) and sends
// nothing until Initialize, which start-up calls only after the player's consent; before
// that every operation is a no-op that raises nothing.
//
//     analytics.LogGameStart(config.id, config.difficulty, "menu");
//     analytics.LogGameCompleted(config, data);
//
// config is a level record, data its play state; every time is in seconds.

#include <optional>
#include <string>

#include "puzzle/records/GameDifficulty.h"
#include "services/analytics/SettingsParams.h"

namespace Game::Levels {
class LevelConfig;
class LevelData;
}  // namespace Game::Levels

namespace Analytics {

class IQuendaAnalytics {
public:
    using GameDifficulty = Game::Levels::GameDifficulty;

    virtual ~IQuendaAnalytics() = default;

    virtual bool Initialized() const = 0;
    // Starts sending; start-up calls it once the player has given consent.
    virtual void Initialize() = 0;

    virtual void LogGameStart(int levelId, GameDifficulty difficulty, const std::string& from, bool restarted = false) = 0;
    virtual void LogGameContinue(int levelId, GameDifficulty difficulty, bool altTab) = 0;
    virtual void LogGameQuit(const Game::Levels::LevelConfig& config, const Game::Levels::LevelData& data, bool altTab) = 0;
    virtual void LogGameCompleted(const Game::Levels::LevelConfig& config, const Game::Levels::LevelData& data) = 0;
    virtual void LogGameDrop(int levelId, GameDifficulty difficulty, const Game::Levels::LevelData& data) = 0;
    virtual void LogHintClick(const Game::Levels::LevelConfig& config, const Game::Levels::LevelData& data, bool hintExists) = 0;
    virtual void LogHintReceived(const Game::Levels::LevelConfig& config, const Game::Levels::LevelData& data) = 0;
    virtual void LogTutorialOpen() = 0;
    virtual void LogTutorialStepFinish(int step, bool skipped, float time) = 0;
    virtual void LogTutorialSkip(int step, int stepReached, float time) = 0;
    virtual void LogTutorialCompleted(float time) = 0;
    virtual void LogStatisticsOpen() = 0;
    virtual void LogStatisticsPageOpen(GameDifficulty difficulty) = 0;
    virtual void LogStatisticsResetClick(GameDifficulty difficulty) = 0;
    virtual void LogStatisticsResetConfirm(GameDifficulty difficulty) = 0;
    virtual void LogRateUsRequest(bool result) = 0;
    // An advert shown, closed or failed: event "ad_shown", "ad_closed" or "ad_failed" with
    // "ad_type", "placement" (when there is one), "watched" (rewarded closes) and "reason"
    // (failures); the ad-mediation event log gets the same copy.
    virtual void LogAdEvent(const std::string& eventName, const std::string& adType, const std::string& placement,
                            std::optional<bool> watched, const std::string& reason) = 0;

    virtual void SetNotificationsEnabled(bool enabled) = 0;
    // The four settings with the set-once operation.
    virtual void InitSettingsParams(const SettingsParams& settings) = 0;
    virtual void SetSettingsVibration(bool enabled) = 0;
    virtual void SetSettingsLongTapMarking(bool enabled) = 0;
    virtual void SetSettingsZenMode(bool enabled) = 0;
    virtual void SetSettingsHighlightMistakes(bool enabled) = 0;
    virtual void SetSettingsDarkMode(bool isSyncDarkMode, bool enabled) = 0;
};

}  // namespace Analytics
