#include "services/analytics/CompositeAnalyticsProvider.h"

#include "engine/core/Exceptions.h"
#include "engine/core/Format.h"

namespace Tovera::Analytics::Provider {

namespace {

// With 2 providers, 0 and 1 pass while -1 and 2 throw. Unlike the default, a negative index in a
// table is an error.
void CheckMapping(const CompositeAnalyticsProvider::Mapping& mapping, std::size_t count, const char* paramName) {
    for (const auto& [name, indices] : mapping)
        for (int index : indices)
            if (index < 0 || static_cast<std::size_t>(index) >= count)
                throw Engine::ArgumentOutOfRangeException(
                    paramName, Engine::Format("Provider index {0} of \"{1}\" is outside the {2} providers", index, name, count));
}

}  // namespace

CompositeAnalyticsProvider::CompositeAnalyticsProvider(std::vector<std::shared_ptr<IToveraAnalyticsProvider>> providers,
                                                       Mapping eventsMapping, Mapping propertiesMapping, int defaultProvider)
    : _providers(std::move(providers)),
      _eventsMapping(std::move(eventsMapping)),
      _propertiesMapping(std::move(propertiesMapping)),
      _defaultProvider(defaultProvider) {
    for (const auto& provider : _providers)
        if (!provider) throw Engine::ArgumentNullException("providers", "A provider of the composite is null.");
    CheckMapping(_eventsMapping, _providers.size(), "eventsMapping");
    CheckMapping(_propertiesMapping, _providers.size(), "propertiesMapping");
    if (_defaultProvider >= 0 && static_cast<std::size_t>(_defaultProvider) >= _providers.size())
        throw Engine::ArgumentOutOfRangeException(
            "defaultProvider",
            Engine::Format("Default provider {0} is outside the {1} providers", _defaultProvider, _providers.size()));
}

// A table entry replaces the default rather than adding to it, so a name mapped to an empty list
// goes nowhere. A repeated index calls its provider again. An exception from one provider reaches
// the caller and skips the providers after it.
template <class Call>
void CompositeAnalyticsProvider::Route(const Mapping& mapping, const std::string& name, Call&& call) {
    if (auto found = mapping.find(name); found != mapping.end()) {
        for (int index : found->second) call(*_providers[static_cast<std::size_t>(index)]);
    } else if (_defaultProvider >= 0) {
        call(*_providers[static_cast<std::size_t>(_defaultProvider)]);
    }
}

void CompositeAnalyticsProvider::Initialize() {
    for (const auto& provider : _providers) provider->Initialize();
}

void CompositeAnalyticsProvider::LogEvent(const std::string& eventName) {
    Route(_eventsMapping, eventName, [&](IToveraAnalyticsProvider& p) { p.LogEvent(eventName); });
}

void CompositeAnalyticsProvider::LogEvent(const std::string& eventName, const AnalyticsData& data) {
    Route(_eventsMapping, eventName, [&](IToveraAnalyticsProvider& p) { p.LogEvent(eventName, data); });
}

void CompositeAnalyticsProvider::SetOnceUserProperty(const std::string& property, bool value) {
    Route(_propertiesMapping, property, [&](IToveraAnalyticsProvider& p) { p.SetOnceUserProperty(property, value); });
}

void CompositeAnalyticsProvider::SetUserProperty(const std::string& property, bool value) {
    Route(_propertiesMapping, property, [&](IToveraAnalyticsProvider& p) { p.SetUserProperty(property, value); });
}

void CompositeAnalyticsProvider::SetUserProperty(const std::string& property, const AnalyticsData& values) {
    Route(_propertiesMapping, property, [&](IToveraAnalyticsProvider& p) { p.SetUserProperty(property, values); });
}

}  // namespace Tovera::Analytics::Provider
