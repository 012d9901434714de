#pragma once

// The ad SDK's banner callbacks. May be called on any thread.

namespace Ads {

class IBannerAdListener {
public:
    virtual ~IBannerAdListener() = default;
    virtual void OnBannerLoaded(int heightPixels, bool isPrecache) = 0;
    virtual void OnBannerFailedToLoad() = 0;
    virtual void OnBannerShown() = 0;
    virtual void OnBannerShowFailed() = 0;
    virtual void OnBannerClicked() = 0;
    virtual void OnBannerExpired() = 0;
};

}  // namespace Ads
