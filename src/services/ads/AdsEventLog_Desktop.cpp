#include "services/ads/AdsEventLog_Desktop.h"

#include "services/analytics/AnalyticsJson.h"

namespace Ads {

AdsEventLog_Desktop::AdsEventLog_Desktop(const std::filesystem::path& dataFolder) : _writer(dataFolder, FileName) {}

void AdsEventLog_Desktop::LogEvent(const std::string& eventName, const Tovera::Analytics::AnalyticsData& data) {
    _writer.Append(
        {{"sdk", "ads"}, {"kind", "event"}, {"name", eventName}, {"params", Tovera::Analytics::AnalyticsJson::ToJson(data)}});
}

}  // namespace Ads
