#pragma once

// The base of an analytics facade: it builds its provider (GetProdProvider) on the first
// Initialize, initialises it, and from then on forwards events and user properties to
// it unchanged. Before Initialize (no consent yet) every call does nothing, so callers
// never need to ask whether analytics is on.
//
//     class GameAnalytics : public Tovera::Analytics::ToveraAnalyticsBase {
//         std::shared_ptr<IToveraAnalyticsProvider> GetProdProvider() override { ... }
//     };

#include <memory>
#include <string>

#include "services/analytics/AnalyticsData.h"
#include "services/analytics/IToveraAnalyticsProvider.h"

namespace Tovera::Analytics {

class ToveraAnalyticsBase {
public:
    virtual ~ToveraAnalyticsBase() = default;

    virtual bool Initialized() const { return _initialized; }
    // Builds and initialises the provider; a second call does nothing.
    virtual void Initialize();

    virtual void LogEvent(const std::string& eventName);
    virtual void LogEvent(const std::string& eventName, const AnalyticsData& data);
    virtual void SetOnceUserProperty(const std::string& property, bool value);
    virtual void SetUserProperty(const std::string& property, bool value);
    virtual void SetUserProperty(const std::string& property, const AnalyticsData& values);

protected:
    // The provider to use from Initialize on; must not be null.
    virtual std::shared_ptr<Provider::IToveraAnalyticsProvider> GetProdProvider() = 0;

    // Null until Initialize.
    Provider::IToveraAnalyticsProvider* GetProvider() const { return _provider.get(); }

private:
    std::shared_ptr<Provider::IToveraAnalyticsProvider> _provider;
    bool _initialized = false;
};

}  // namespace Tovera::Analytics
