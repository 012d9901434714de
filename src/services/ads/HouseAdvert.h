#pragma once

// One house advert on screen, as handed to the overlay that draws it: what kind it is,
// the placement it was shown for (empty when none), which creative to draw and for how
// many seconds it plays.

#include <string>

#include "services/ads/AdSdkType.h"

namespace Ads {

struct HouseAdvert {
    AdSdkType kind = AdSdkType::None;
    std::string placement;
    std::string creative;
    float durationSeconds = 0.0f;
};

}  // namespace Ads
