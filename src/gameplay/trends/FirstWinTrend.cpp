/*
 * Applies only when the total of wins is exactly 1; that count must already include the game just
 * won.
 */
#include "gameplay/trends/FirstWinTrend.h"

#include "gameplay/trends/TrendRequestData.h"
#include "localization/LocalizationManager.h"

namespace Game::Trends {

bool FirstWinTrend::TryGetData(const Localization::LocalizationManager& localization, const TrendRequestData& data,
                               std::string& text) const {
    if (data.WinsTotal != 1) return false;
    text = localization.GetText(Key);
    return true;
}

}  // namespace Game::Trends
