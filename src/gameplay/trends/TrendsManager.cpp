/*
 * Keeps an ordered list of trends and answers with the text of the first one that applies.
 */
#include "gameplay/trends/TrendsManager.h"

#include "engine/core/Exceptions.h"

namespace Game::Trends {

std::optional<std::string> TrendsManager::GetTrend(const TrendRequestData& data) const {
    std::string text;
    for (const auto& trend : _trendsOrdered)
        if (trend->TryGetData(*_localization, data, text)) return text;
    // Reached when the list is empty or each trend has declined.
    return std::nullopt;
}

void TrendsManager::AddTrend(std::unique_ptr<ITrend> trend) {
    if (!trend) throw Engine::ArgumentNullException("trend");
    _trendsOrdered.push_back(std::move(trend));
}

}  // namespace Game::Trends
