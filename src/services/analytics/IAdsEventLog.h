#pragma once

// The ad-mediation SDK's event log. The analytics facade hands it a copy of the
// "game_completed" event (same name, same parameters) so the mediation can tune its
// adverts; the advertising service implements it.

#include <string>

#include "services/analytics/AnalyticsData.h"

namespace Analytics {

class IAdsEventLog {
public:
    virtual ~IAdsEventLog() = default;

    virtual void LogEvent(const std::string& eventName, const Tovera::Analytics::AnalyticsData& data) = 0;
};

}  // namespace Analytics
