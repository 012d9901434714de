#pragma once

// The launch splash as the advert helpers use it: shown in its advert look before an
// interstitial and hidden after it. Start-up's splash window implements it (fade in over
// 0.4 s, then 1 s more in the advert look; fade out over 0.4 s).

#include <functional>

namespace Ads {

class ISplashScreen {
public:
    virtual ~ISplashScreen() = default;
    // onComplete (may be empty) runs once the splash is fully shown (at once without
    // animation).
    virtual void Show(bool forAds, bool animate, std::function<void()> onComplete) = 0;
    // onComplete (may be empty) runs once the splash is gone.
    virtual void Hide(bool animate, std::function<void()> onComplete) = 0;
};

}  // namespace Ads
