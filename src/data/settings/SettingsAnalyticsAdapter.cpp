#include "data/settings/SettingsAnalyticsAdapter.h"

#include "data/settings/SettingsProvider.h"

namespace Data {

Analytics::SettingsParams SettingsAnalyticsAdapter::ParamsOf(const SettingsProvider& settings) {
    Analytics::SettingsParams params;
    params.vibration = settings.Vibration();
    params.longTapMarking = settings.LongTapMarking();
    params.zenMode = settings.ZenMode();
    params.highlightMistakes = settings.HighlightMistakes();
    return params;
}

}  // namespace Data
