/*
 * Remarks on a streak only at chosen lengths, so most wins within a streak pass to the next trend.
 */
#include "gameplay/trends/WinStreakTrend.h"

#include "gameplay/trends/TrendRequestData.h"
#include "localization/LocalizationManager.h"

namespace Game::Trends {

bool WinStreakTrend::IsNotableStreak(int streak) {
    if (streak <= 0) return false;
    if (streak == 3 || streak == 5) return true;
    // 40 passes here, but 50 falls to the last rule and fails (50 % 100 is 50), so the next after
    // 40 is 100.
    if (streak <= 49) return streak % 10 == 0;
    return streak % 100 == 0;
}

bool WinStreakTrend::TryGetData(const Localization::LocalizationManager& localization, const TrendRequestData& data,
                                std::string& text) const {
    if (!IsNotableStreak(data.WinStreak)) return false;
    text = localization.Format(Key, {data.WinStreak});
    return true;
}

}  // namespace Game::Trends
