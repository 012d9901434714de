/*
 * Answers each request with one fixed localised line and ignores the game data, so it never
 * declines.
 */
#include "gameplay/trends/DefaultTrend.h"

#include "localization/LocalizationManager.h"

namespace Game::Trends {

bool DefaultTrend::TryGetData(const Localization::LocalizationManager& localization, const TrendRequestData& /*data*/,
                              std::string& text) const {
    text = localization.GetText(Key);
    return true;
}

}  // namespace Game::Trends
