#pragma once

// The desktop form of the ad mediation's event log: each event it is handed (the
// analytics facade's copy of "game_completed") is appended to "analytics.jsonl" in the
// data folder as a record of the "ads" SDK, next to the analytics SDKs' records, so one
// file shows what every SDK would have been told.
//
//     auto log = std::make_shared<Ads::AdsEventLog_Desktop>(dataFolder);
//     auto analytics = Analytics::QuendaAnalytics::CreateDesktop(dataFolder, log);

#include <filesystem>

#include "services/analytics/IAdsEventLog.h"
#include "services/analytics/JsonLinesWriter.h"

namespace Ads {

class AdsEventLog_Desktop final : public Analytics::IAdsEventLog {
public:
    static constexpr const char* FileName = "analytics.jsonl";

    explicit AdsEventLog_Desktop(const std::filesystem::path& dataFolder);

    void LogEvent(const std::string& eventName, const Tovera::Analytics::AnalyticsData& data) override;

private:
    Tovera::Analytics::JsonLinesWriter _writer;
};

}  // namespace Ads
