/*
 * Holds the on/off state of an analytics facade. Initialize obtains the provider from the derived
 * class and starts it; each forwarding method then passes its arguments on, or does nothing while
 * the flag is unset.
 */
#include "services/analytics/ToveraAnalyticsBase.h"

#include "engine/core/Exceptions.h"

namespace Tovera::Analytics {

void ToveraAnalyticsBase::Initialize() {
    if (_initialized) return;
    // If this step or the provider's own Initialize throws, the flag stays false, so a later call
    // starts again with a fresh GetProdProvider.
    auto provider = GetProdProvider();
    if (!provider) throw Engine::InvalidOperationException("GetProdProvider returned no provider");
    provider->Initialize();
    // Kept only once it initialised: a failed start leaves the facade idle, not half on.
    _provider = std::move(provider);
    // Set last, so a true flag implies a non-null _provider, which the forwarding methods
    // dereference unchecked.
    _initialized = true;
}

void ToveraAnalyticsBase::LogEvent(const std::string& eventName) {
    if (_initialized) _provider->LogEvent(eventName);
}

void ToveraAnalyticsBase::LogEvent(const std::string& eventName, const AnalyticsData& data) {
    if (_initialized) _provider->LogEvent(eventName, data);
}

void ToveraAnalyticsBase::SetOnceUserProperty(const std::string& property, bool value) {
    if (_initialized) _provider->SetOnceUserProperty(property, value);
}

void ToveraAnalyticsBase::SetUserProperty(const std::string& property, bool value) {
    if (_initialized) _provider->SetUserProperty(property, value);
}

void ToveraAnalyticsBase::SetUserProperty(const std::string& property, const AnalyticsData& values) {
    if (_initialized) _provider->SetUserProperty(property, values);
}

}  // namespace Tovera::Analytics
