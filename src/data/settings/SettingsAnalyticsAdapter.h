#pragma once

// Connects the settings provider to the game's analytics: it forwards the provider's
// change reports to the analytics facade, and reads the four reported settings for the
// set-once report at start-up.
//
//     Data::SettingsAnalyticsAdapter adapter(*analytics);
//     settings.SetAnalytics(&adapter);                // the adapter must outlive this
//     adapter.InitSettingsParams(settings);           // after consent
//
// The facade drops everything before consent, so the adapter may be attached at once.

#include "data/settings/ISettingsAnalytics.h"
#include "services/analytics/IQuendaAnalytics.h"
#include "services/analytics/SettingsParams.h"

namespace Data {

class SettingsProvider;

class SettingsAnalyticsAdapter final : public ISettingsAnalytics {
public:
    // The facade must outlive the adapter.
    explicit SettingsAnalyticsAdapter(Analytics::IQuendaAnalytics& analytics) : _analytics(analytics) {}

    void SetSettingsVibration(bool enabled) override { _analytics.SetSettingsVibration(enabled); }
    void SetSettingsLongTapMarking(bool enabled) override { _analytics.SetSettingsLongTapMarking(enabled); }
    void SetSettingsZenMode(bool enabled) override { _analytics.SetSettingsZenMode(enabled); }
    void SetSettingsHighlightMistakes(bool enabled) override { _analytics.SetSettingsHighlightMistakes(enabled); }

    // The provider's current vibration, long-press marking, zen mode and highlighting.
    static Analytics::SettingsParams ParamsOf(const SettingsProvider& settings);
    // Reports them with the set-once operation.
    void InitSettingsParams(const SettingsProvider& settings) { _analytics.InitSettingsParams(ParamsOf(settings)); }

private:
    Analytics::IQuendaAnalytics& _analytics;
};

}  // namespace Data
