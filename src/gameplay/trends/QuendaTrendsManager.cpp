/*
 * Fills the trend list once, in the constructor; the order of the calls is the order of priority.
 */
#include "gameplay/trends/QuendaTrendsManager.h"

#include "gameplay/trends/AnniversaryTrend.h"
#include "gameplay/trends/DefaultTrend.h"
#include "gameplay/trends/FirstWinTrend.h"
#include "gameplay/trends/TimeTrend.h"
#include "gameplay/trends/WinStreakTrend.h"

namespace Game::Trends {

QuendaTrendsManager::QuendaTrendsManager(const Localization::LocalizationManager& localization) : TrendsManager(localization) {
    AddTrend(std::make_unique<FirstWinTrend>());
    AddTrend(std::make_unique<AnniversaryTrend>());
    AddTrend(std::make_unique<WinStreakTrend>());
    AddTrend(std::make_unique<TimeTrend>());
    // Must stay last: it accepts any game, so a trend added after it would never be asked.
    AddTrend(std::make_unique<DefaultTrend>());
}

}  // namespace Game::Trends
