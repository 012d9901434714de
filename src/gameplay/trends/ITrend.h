#pragma once

// One kind of remark the win screen can make about the player's record. A trend either
// applies to the game just won and gives its text in the current language, or does not
// apply and leaves the text alone.

#include <string>

namespace Localization {
class LocalizationManager;
}

namespace Game::Trends {

struct TrendRequestData;

class ITrend {
public:
    virtual ~ITrend() = default;

    // True, with the remark in text, when the trend applies to data.
    virtual bool TryGetData(const Localization::LocalizationManager& localization, const TrendRequestData& data,
                            std::string& text) const = 0;
};

}  // namespace Game::Trends
