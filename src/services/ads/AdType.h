#pragma once

// The three kinds of advert the game asks for; the values are those callers and logs use.

#include <cstdint>

namespace Ads {

enum class AdType : std::int32_t {
    Banner = 1,
    Interstitial = 2,
    Rewarded = 3,
};

}  // namespace Ads
