#pragma once

// A recording stand-in for the game's analytics facade: every call becomes one line of
// text in `calls`, in the order made, e.g.
//
//     "LogGameStart 12 Easy menu restarted=false"
//     "LogGameQuit 12 Easy clicks=5 time=30.5 hints=2 used=1 altTab=true"
//     "SetSettingsDarkMode sync=true enabled=false"
//
// Unlike the real facade it records whether or not it was initialised, so a test can
// also see calls made before consent; `initialized` answers Initialized().

#include <optional>
#include <string>
#include <vector>

#include "puzzle/records/GameDifficulty.h"
#include "puzzle/records/LevelConfig.h"
#include "puzzle/records/LevelData.h"
#include "services/analytics/IQuendaAnalytics.h"

namespace QuendaTests {

class FakeQuendaAnalytics final : public Analytics::IQuendaAnalytics {
public:
    bool Initialized() const override { return initialized; }
    // There is no once-only guard: a second call adds a second "Initialize" line, so a test can
    // count the calls.
    void Initialize() override {
        initialized = true;
        calls.push_back("Initialize");
    }

    // A default argument is chosen by the static type at the call, so this one applies when the
    // fake is called directly, not through the interface.
    void LogGameStart(int levelId, GameDifficulty difficulty, const std::string& from, bool restarted = false) override {
        Add("LogGameStart " + Level(levelId, difficulty) + " " + from + " restarted=" + Bool(restarted));
    }
    void LogGameContinue(int levelId, GameDifficulty difficulty, bool altTab) override {
        Add("LogGameContinue " + Level(levelId, difficulty) + " altTab=" + Bool(altTab));
    }
    void LogGameQuit(const Game::Levels::LevelConfig& config, const Game::Levels::LevelData& data, bool altTab) override {
        Add("LogGameQuit " + Play(config, data) + " altTab=" + Bool(altTab));
    }
    void LogGameCompleted(const Game::Levels::LevelConfig& config, const Game::Levels::LevelData& data) override {
        Add("LogGameCompleted " + Play(config, data));
    }
    // This call gets no config, so a temporary one carries the id and difficulty into Play, which
    // reads just those two config fields. The line therefore has the same layout as the one for
    // LogGameCompleted.
    void LogGameDrop(int levelId, GameDifficulty difficulty, const Game::Levels::LevelData& data) override {
        Game::Levels::LevelConfig config;
        config.id = levelId;
        config.difficulty = difficulty;
        Add("LogGameDrop " + Play(config, data));
    }
    void LogHintClick(const Game::Levels::LevelConfig& config, const Game::Levels::LevelData& data, bool hintExists) override {
        Add("LogHintClick " + Play(config, data) + " exists=" + Bool(hintExists));
    }
    void LogHintReceived(const Game::Levels::LevelConfig& config, const Game::Levels::LevelData& data) override {
        Add("LogHintReceived " + Play(config, data));
    }
    void LogTutorialOpen() override { Add("LogTutorialOpen"); }
    void LogTutorialStepFinish(int step, bool skipped, float time) override {
        Add("LogTutorialStepFinish " + std::to_string(step) + " skipped=" + Bool(skipped) + " time=" + Number(time));
    }
    void LogTutorialSkip(int step, int stepReached, float time) override {
        Add("LogTutorialSkip " + std::to_string(step) + " reached=" + std::to_string(stepReached) + " time=" + Number(time));
    }
    void LogTutorialCompleted(float time) override { Add("LogTutorialCompleted time=" + Number(time)); }
    void LogStatisticsOpen() override { Add("LogStatisticsOpen"); }
    void LogStatisticsPageOpen(GameDifficulty difficulty) override { Add("LogStatisticsPageOpen " + Name(difficulty)); }
    void LogStatisticsResetClick(GameDifficulty difficulty) override { Add("LogStatisticsResetClick " + Name(difficulty)); }
    void LogStatisticsResetConfirm(GameDifficulty difficulty) override { Add("LogStatisticsResetConfirm " + Name(difficulty)); }
    void LogRateUsRequest(bool result) override { Add("LogRateUsRequest " + Bool(result)); }
    void LogAdEvent(const std::string& eventName, const std::string& adType, const std::string& placement,
                    std::optional<bool> watched, const std::string& reason) override {
        // Optional parts are left out when empty. The test on watched asks whether a value is
        // present, not whether it is true: an "ad_closed" event of type "rewarded" with watched
        // false and no placement or reason gives "LogAdEvent ad_closed rewarded watched=false",
        // and with nullopt it ends after "rewarded".
        Add("LogAdEvent " + eventName + " " + adType + (placement.empty() ? "" : " " + placement) +
            (watched ? " watched=" + Bool(*watched) : "") + (reason.empty() ? "" : " reason=" + reason));
    }

    void SetNotificationsEnabled(bool enabled) override { Add("SetNotificationsEnabled " + Bool(enabled)); }
    void InitSettingsParams(const Analytics::SettingsParams& s) override {
        Add("InitSettingsParams vibration=" + Bool(s.vibration) + " longTap=" + Bool(s.longTapMarking) +
            " zen=" + Bool(s.zenMode) + " mistakes=" + Bool(s.highlightMistakes));
    }
    void SetSettingsVibration(bool enabled) override { Add("SetSettingsVibration " + Bool(enabled)); }
    void SetSettingsLongTapMarking(bool enabled) override { Add("SetSettingsLongTapMarking " + Bool(enabled)); }
    void SetSettingsZenMode(bool enabled) override { Add("SetSettingsZenMode " + Bool(enabled)); }
    void SetSettingsHighlightMistakes(bool enabled) override { Add("SetSettingsHighlightMistakes " + Bool(enabled)); }
    void SetSettingsDarkMode(bool isSyncDarkMode, bool enabled) override {
        Add("SetSettingsDarkMode sync=" + Bool(isSyncDarkMode) + " enabled=" + Bool(enabled));
    }

    // Being public, it can be set by a test to start out initialised without an "Initialize" line
    // in calls.
    bool initialized = false;
    std::vector<std::string> calls;

private:
    void Add(std::string call) { calls.push_back(std::move(call)); }
    static std::string Bool(bool v) { return v ? "true" : "false"; }
    static std::string Name(GameDifficulty d) { return std::string(Game::Levels::ToString(d)); }
    static std::string Number(float v) {
        std::string s = std::to_string(v);
        while (s.size() > 1 && s.back() == '0') s.pop_back();
        if (s.back() == '.') s.pop_back();
        return s;
    }
    static std::string Level(int id, GameDifficulty d) { return std::to_string(id) + " " + Name(d); }
    static std::string Play(const Game::Levels::LevelConfig& c, const Game::Levels::LevelData& d) {
        return Level(c.id, c.difficulty) + " clicks=" + std::to_string(d.clickCount) +
               " time=" + Number(d.TimeWithoutPenalties()) + " hints=" + std::to_string(d.hints) +
               " used=" + std::to_string(d.hintsUsed);
    }
};

}  // namespace QuendaTests
