/*
 * Sorts the play time into fast, slow or neither, and declines when it is neither.
 */
#include "gameplay/trends/TimeTrend.h"

#include "gameplay/trends/TrendRequestData.h"
#include "localization/LocalizationManager.h"

namespace Game::Trends {

bool TimeTrend::TryGetData(const Localization::LocalizationManager& localization, const TrendRequestData& data,
                           std::string& text) const {
    if (data.Time <= FastLimit) {
        // Both limits are inclusive: 100 seconds is very fast at Medium but only fast at Easy, and
        // exactly 300 is still fast.
        const float veryFast = data.Difficulty == Game::Levels::GameDifficulty::Easy ? 70.0f : 120.0f;
        text = localization.GetText(data.Time <= veryFast ? VeryFastKey : FastKey);
        return true;
    }
    if (data.Time >= SlowLimit) {
        text = localization.GetText(SlowKey);
        return true;
    }
    return false;
}

}  // namespace Game::Trends
