#pragma once

// Picks the remark for a won game: asks its trends in their order and takes the first
// that applies. A derived manager fills the list (see QuendaTrendsManager); the
// localisation manager must outlive this one.
//
//     Game::Trends::QuendaTrendsManager trends(localization);
//     std::optional<std::string> text = trends.GetTrend(data);

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gameplay/trends/ITrend.h"

namespace Game::Trends {

class TrendsManager {
public:
    explicit TrendsManager(const Localization::LocalizationManager& localization) : _localization(&localization) {}
    virtual ~TrendsManager() = default;
    TrendsManager(const TrendsManager&) = delete;
    TrendsManager& operator=(const TrendsManager&) = delete;

    // The first applicable trend's text; empty when none applies.
    std::optional<std::string> GetTrend(const TrendRequestData& data) const;

    std::size_t TrendsCount() const { return _trendsOrdered.size(); }

protected:
    // Appends a trend after those already added; a null trend is an ArgumentNullException.
    void AddTrend(std::unique_ptr<ITrend> trend);

private:
    std::vector<std::unique_ptr<ITrend>> _trendsOrdered;
    const Localization::LocalizationManager* _localization;
};

}  // namespace Game::Trends
