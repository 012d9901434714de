#pragma once

// Fans analytics calls out to several SDK providers by a routing table: an event (or user
// property) named in the table goes to the listed providers in the listed order; any
// other goes to the default provider, or nowhere when the default is negative.
//
//     CompositeAnalyticsProvider composite({events, cloud},
//                                          {{"game_start", {0, 1}}}, {}, /*defaultProvider*/ 0);
//
// The table is checked when the composite is made: a null provider or an index outside
// the provider list is an error then, not a crash at the first event.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "services/analytics/IToveraAnalyticsProvider.h"

namespace Tovera::Analytics::Provider {

class CompositeAnalyticsProvider final : public IToveraAnalyticsProvider {
public:
    using Mapping = std::map<std::string, std::vector<int>, std::less<>>;

    CompositeAnalyticsProvider(std::vector<std::shared_ptr<IToveraAnalyticsProvider>> providers, Mapping eventsMapping,
                               Mapping propertiesMapping, int defaultProvider);

    // Initialises every provider in list order.
    void Initialize() override;
    void LogEvent(const std::string& eventName) override;
    void LogEvent(const std::string& eventName, const AnalyticsData& data) override;
    void SetOnceUserProperty(const std::string& property, bool value) override;
    void SetUserProperty(const std::string& property, bool value) override;
    void SetUserProperty(const std::string& property, const AnalyticsData& values) override;

private:
    template <class Call>
    void Route(const Mapping& mapping, const std::string& name, Call&& call);

    std::vector<std::shared_ptr<IToveraAnalyticsProvider>> _providers;
    const Mapping _eventsMapping;
    const Mapping _propertiesMapping;
    int _defaultProvider;
};

}  // namespace Tovera::Analytics::Provider
