#pragma once

// A streak of wins worth a word (3, 5, every ten below 50, then every hundred):
// "trends.win_streak" with the streak.

#include "gameplay/trends/ITrend.h"

namespace Game::Trends {

class WinStreakTrend final : public ITrend {
public:
    static constexpr const char* Key = "trends.win_streak";

    static bool IsNotableStreak(int winStreak);

    bool TryGetData(const Localization::LocalizationManager& localization, const TrendRequestData& data,
                    std::string& text) const override;
};

}  // namespace Game::Trends
