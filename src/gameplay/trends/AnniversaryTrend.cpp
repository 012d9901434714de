#include "gameplay/trends/AnniversaryTrend.h"

#include "gameplay/trends/TrendRequestData.h"
#include "localization/LocalizationKeys.h"
#include "localization/LocalizationManager.h"

namespace Game::Trends {

bool AnniversaryTrend::IsAnniversary(int wins) {
    // No wins is no milestone, though zero divides by everything.
    if (wins <= 0) return false;
    if (wins == 10) return true;
    if (wins <= 99) return wins % 50 == 0;
    if (wins <= 999) return wins % 100 == 0;
    return wins % 1000 == 0;
}

bool AnniversaryTrend::TryGetData(const Localization::LocalizationManager& localization, const TrendRequestData& data,
                                  std::string& text) const {
    if (!IsAnniversary(data.WinsAtDifficulty)) return false;
    const auto& names = Localization::LocalizationKeys::Difficulty::Keys();
    const auto name = names.find(data.Difficulty);
    // A game without a difficulty has nothing to name; another trend speaks instead.
    if (name == names.end()) return false;
    text = localization.Format(Key, {data.WinsAtDifficulty, Localization::FmtParam(name->second, true)});
    return true;
}

}  // namespace Game::Trends
