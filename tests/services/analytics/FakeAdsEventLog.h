#pragma once

// A recording stand-in for the ad-mediation SDK's event log.

#include <string>
#include <utility>
#include <vector>

#include "services/analytics/IAdsEventLog.h"

namespace QuendaTests {

class FakeAdsEventLog final : public Analytics::IAdsEventLog {
public:
    void LogEvent(const std::string& eventName, const Tovera::Analytics::AnalyticsData& data) override {
        events.emplace_back(eventName, data);
    }

    std::vector<std::pair<std::string, Tovera::Analytics::AnalyticsData>> events;
};

}  // namespace QuendaTests
