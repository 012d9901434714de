#pragma once

// What every analytics SDK provider offers: events with or without parameters and user
// properties set once or set each time. The composite provider routes these calls to
// the SDK providers; the game reaches them only through its analytics facade.

#include <string>

#include "services/analytics/AnalyticsData.h"

namespace Tovera::Analytics::Provider {

class IToveraAnalyticsProvider {
public:
    virtual ~IToveraAnalyticsProvider() = default;

    virtual void Initialize() = 0;
    virtual void LogEvent(const std::string& eventName) = 0;
    virtual void LogEvent(const std::string& eventName, const AnalyticsData& data) = 0;
    virtual void SetOnceUserProperty(const std::string& property, bool value) = 0;
    virtual void SetUserProperty(const std::string& property, bool value) = 0;
    virtual void SetUserProperty(const std::string& property, const AnalyticsData& values) = 0;
};

}  // namespace Tovera::Analytics::Provider
