#pragma once

// How the ad SDK is asked to show an advert: full screen, or the banner at the bottom
// of the screen (where the game screen keeps room for it).

namespace Ads {

enum class AdShowStyle {
    Interstitial,
    RewardedVideo,
    BannerBottom,
};

}  // namespace Ads
