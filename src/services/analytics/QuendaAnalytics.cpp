#include "services/analytics/QuendaAnalytics.h"

#include <cmath>

#include "engine/core/Exceptions.h"
#include "puzzle/records/LevelConfig.h"
#include "puzzle/records/LevelData.h"
#include "services/analytics/CloudAnalyticsProvider.h"
#include "services/analytics/CompositeAnalyticsProvider.h"
#include "services/analytics/EventAnalyticsProvider.h"
#include "services/analytics/JsonLinesWriter.h"
#include "services/analytics/TextExtensions.h"

namespace Analytics {

using Tovera::Analytics::AnalyticsData;
using Tovera::Analytics::JsonLinesWriter;
using Tovera::Analytics::Provider::CloudAnalyticsProvider;
using Tovera::Analytics::Provider::CompositeAnalyticsProvider;
using Tovera::Analytics::Provider::EventAnalyticsProvider;

QuendaAnalytics::QuendaAnalytics(std::shared_ptr<Provider> eventsSdk, std::shared_ptr<Provider> cloudSdk,
                                 std::shared_ptr<IAdsEventLog> adsEventLog)
    : _eventsSdk(std::move(eventsSdk)), _cloudSdk(std::move(cloudSdk)), _adsEventLog(std::move(adsEventLog)) {
    // The checks read the members because the parameters have already been moved from and are
    // empty by now. A missing ad log is accepted.
    if (!_eventsSdk) throw Engine::ArgumentNullException("eventsSdk");
    if (!_cloudSdk) throw Engine::ArgumentNullException("cloudSdk");
}

std::shared_ptr<QuendaAnalytics> QuendaAnalytics::CreateDesktop(const std::filesystem::path& dataFolder,
                                                                std::shared_ptr<IAdsEventLog> adsEventLog, std::string apiKey) {
    // Each provider owns its own writer. The writer creates nothing on disk before its first
    // record, so building the facade without initialising it leaves no new file.
    auto events = std::make_shared<EventAnalyticsProvider>(JsonLinesWriter(dataFolder, EventAnalyticsProvider::FileName),
                                                           std::move(apiKey));
    auto cloud = std::make_shared<CloudAnalyticsProvider>(JsonLinesWriter(dataFolder, CloudAnalyticsProvider::FileName));
    return std::make_shared<QuendaAnalytics>(std::move(events), std::move(cloud), std::move(adsEventLog));
}

// Called by the base's Initialize, which keeps the result, so the routing is fixed from then on
// and later events do not rebuild it.
std::shared_ptr<QuendaAnalytics::Provider> QuendaAnalytics::GetProdProvider() {
    // These are positions in the provider vector passed below: 0 is _eventsSdk and 1 is _cloudSdk.
    // Reordering that vector would silently swap the destinations.
    const std::vector<int> both{0, 1};
    CompositeAnalyticsProvider::Mapping events;
    // The names must match the literals used by the Log methods exactly. An event not listed here,
    // such as "rate_us_request", goes to the events SDK alone, so a new event that the cloud SDK
    // needs must be added to this list.
    for (const char* name : {"tutorial_open", "tutorial_step_finish", "tutorial_skip", "tutorial_completed", "game_start",
                             "game_continue", "game_quit", "game_completed", "game_drop"})
        events.emplace(name, both);
    // The empty mapping lists no user property for special routing, so they all take the default
    // index 0, the events SDK.
    return std::make_shared<CompositeAnalyticsProvider>(std::vector<std::shared_ptr<Provider>>{_eventsSdk, _cloudSdk},
                                                        std::move(events), CompositeAnalyticsProvider::Mapping{}, 0);
}

std::string QuendaAnalytics::DifficultyName(GameDifficulty difficulty) {
    // The enumerator's name is the source of the reported value, so renaming an enumerator also
    // changes what is recorded.
    return TextExtensions::ToSnakeCase(Game::Levels::ToString(difficulty));
}

float QuendaAnalytics::RoundTime(float value) {
    // In double, so the float's own value decides: 7.125f is exact and goes up, 7.124f
    // (7.12399...) goes down. std::round takes midpoints away from zero.
    return static_cast<float>(std::round(static_cast<double>(value) * 100.0) / 100.0);
}

// Reads only id and difficulty from config, which lets LogGameDrop pass a config with nothing else
// filled in. Reading a further field here would report that field's default for dropped games.
AnalyticsData QuendaAnalytics::GameParams(const Game::Levels::LevelConfig& config, const Game::Levels::LevelData& data,
                                          bool withHints) {
    AnalyticsData params;
    params.Add("level_id", config.id)
        .Add("difficulty", DifficultyName(config.difficulty))
        .Add("clicks", data.clickCount)
        .Add("time", RoundTime(data.TimeWithoutPenalties()));
    if (withHints) params.Add("hints", data.hints);
    params.Add("hints_used", data.hintsUsed);
    return params;
}

// Shared by the three statistics events that carry only a difficulty. The consent check sits here,
// so those callers need none of their own.
void QuendaAnalytics::LogDifficultyEvent(const std::string& eventName, GameDifficulty difficulty) {
    if (!Initialized()) return;
    LogEvent(eventName, AnalyticsData().Add("difficulty", DifficultyName(difficulty)));
}

void QuendaAnalytics::LogGameStart(int levelId, GameDifficulty difficulty, const std::string& from, bool restarted) {
    // The base's LogEvent checks this too; returning here spares building parameters that would be
    // dropped.
    if (!Initialized()) return;
    LogEvent("game_start", AnalyticsData()
                               .Add("level_id", levelId)
                               .Add("difficulty", DifficultyName(difficulty))
                               .Add("from", from)
                               .Add("restarted", restarted));
}

void QuendaAnalytics::LogGameContinue(int levelId, GameDifficulty difficulty, bool altTab) {
    if (!Initialized()) return;
    LogEvent("game_continue",
             AnalyticsData().Add("level_id", levelId).Add("difficulty", DifficultyName(difficulty)).Add("altTab", altTab));
}

void QuendaAnalytics::LogGameQuit(const Game::Levels::LevelConfig& config, const Game::Levels::LevelData& data, bool altTab) {
    if (!Initialized()) return;
    LogEvent("game_quit", GameParams(config, data).Add("altTab", altTab));
}

void QuendaAnalytics::LogGameCompleted(const Game::Levels::LevelConfig& config, const Game::Levels::LevelData& data) {
    // This check is needed, not just a saving: the ad log is called directly below, past the
    // base's own check, and would otherwise receive the event before consent.
    if (!Initialized()) return;
    // Built once so that the SDK providers and the ad log receive identical values.
    const AnalyticsData params = GameParams(config, data);
    LogEvent("game_completed", params);
    if (_adsEventLog) _adsEventLog->LogEvent("game_completed", params);
}

void QuendaAnalytics::LogGameDrop(int levelId, GameDifficulty difficulty, const Game::Levels::LevelData& data) {
    if (!Initialized()) return;
    // The caller has only an id and a difficulty, so a temporary config carries them into
    // GameParams and the event gets the same parameters as the other game events.
    Game::Levels::LevelConfig config;
    config.id = levelId;
    config.difficulty = difficulty;
    LogEvent("game_drop", GameParams(config, data));
}

void QuendaAnalytics::LogHintClick(const Game::Levels::LevelConfig& config, const Game::Levels::LevelData& data,
                                   bool hintExists) {
    if (!Initialized()) return;
    // Hint events are not in the routing list of GetProdProvider, so they reach the events SDK
    // only.
    LogEvent("game_hint_click", GameParams(config, data).Add("hint_exists", hintExists));
}

void QuendaAnalytics::LogHintReceived(const Game::Levels::LevelConfig& config, const Game::Levels::LevelData& data) {
    if (!Initialized()) return;
    // Leaves out "hints" but still sends "hints_used".
    LogEvent("game_hint_received", GameParams(config, data, /*withHints*/ false));
}

void QuendaAnalytics::LogTutorialOpen() {
    if (!Initialized()) return;
    LogEvent("tutorial_open");
}

void QuendaAnalytics::LogTutorialStepFinish(int step, bool skipped, float time) {
    if (!Initialized()) return;
    // A time of 3.14159 becomes 314.159, rounds to 314 and is sent as 3.14.
    LogEvent("tutorial_step_finish", AnalyticsData().Add("step", step).Add("skipped", skipped).Add("time", RoundTime(time)));
}

void QuendaAnalytics::LogTutorialSkip(int step, int stepReached, float time) {
    if (!Initialized()) return;
    LogEvent("tutorial_skip", AnalyticsData().Add("step", step).Add("step_reached", stepReached).Add("time", RoundTime(time)));
}

void QuendaAnalytics::LogTutorialCompleted(float time) {
    if (!Initialized()) return;
    LogEvent("tutorial_completed", AnalyticsData().Add("time", RoundTime(time)));
}

void QuendaAnalytics::LogStatisticsOpen() {
    if (!Initialized()) return;
    LogEvent("statistics_open");
}

void QuendaAnalytics::LogStatisticsPageOpen(GameDifficulty difficulty) { LogDifficultyEvent("statistics_page_open", difficulty); }

void QuendaAnalytics::LogStatisticsResetClick(GameDifficulty difficulty) {
    LogDifficultyEvent("statistics_reset_click", difficulty);
}

void QuendaAnalytics::LogStatisticsResetConfirm(GameDifficulty difficulty) {
    LogDifficultyEvent("statistics_reset_confirm", difficulty);
}

void QuendaAnalytics::LogRateUsRequest(bool result) {
    if (!Initialized()) return;
    LogEvent("rate_us_request", AnalyticsData().Add("result", result));
}

// Optional parameters are left out rather than sent empty. With placement "menu", watched false
// and an empty reason, the event carries ad_type, placement and watched.
void QuendaAnalytics::LogAdEvent(const std::string& eventName, const std::string& adType, const std::string& placement,
                                 std::optional<bool> watched, const std::string& reason) {
    if (!Initialized()) return;
    AnalyticsData params;
    params.Add("ad_type", adType);
    if (!placement.empty()) params.Add("placement", placement);
    // Tests whether a value is present, not the value itself: false is still sent, and only an
    // unset optional is skipped.
    if (watched) params.Add("watched", *watched);
    if (!reason.empty()) params.Add("reason", reason);
    LogEvent(eventName, params);
    // Every ad event is copied to the ad log, under the same consent check as above.
    if (_adsEventLog) _adsEventLog->LogEvent(eventName, params);
}

void QuendaAnalytics::SetNotificationsEnabled(bool enabled) { SetUserProperty("notifications_enabled", enabled); }

// Uses the same property names as the setters below, so a starting value and a later change
// concern the same property. Keep both spellings in step when renaming one.
void QuendaAnalytics::InitSettingsParams(const SettingsParams& settings) {
    SetOnceUserProperty("settings_vibration", settings.vibration);
    SetOnceUserProperty("settings_long_tap_marking", settings.longTapMarking);
    SetOnceUserProperty("settings_zen_mode", settings.zenMode);
    SetOnceUserProperty("settings_highlight_mistakes", settings.highlightMistakes);
}

void QuendaAnalytics::SetSettingsVibration(bool enabled) { SetUserProperty("settings_vibration", enabled); }
void QuendaAnalytics::SetSettingsLongTapMarking(bool enabled) { SetUserProperty("settings_long_tap_marking", enabled); }
void QuendaAnalytics::SetSettingsZenMode(bool enabled) { SetUserProperty("settings_zen_mode", enabled); }
void QuendaAnalytics::SetSettingsHighlightMistakes(bool enabled) { SetUserProperty("settings_highlight_mistakes", enabled); }

void QuendaAnalytics::SetSettingsDarkMode(bool isSyncDarkMode, bool enabled) {
    if (!Initialized()) return;
    // Both flags travel together under one property, through the overload that takes
    // AnalyticsData.
    SetUserProperty("settings_dark_mode", AnalyticsData().Add("is_sync_dark_mode", isSyncDarkMode).Add("enabled", enabled));
}

}  // namespace Analytics
