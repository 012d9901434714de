#pragma once

// The advert flows that put the splash or the loading screen over the screen while an
// advert is asked for, so the player cannot act under it. The loading screen shows only
// while an advert is really awaited (asked for with wait and not loaded yet), for at most
// the controller's wait: an advert that can show covers the screen itself, and one that
// is neither loaded nor awaited lets the flow go on at once. The application layer's
// Extensions forwards to these with its own splash and loading screen:
//
//     Ads::AdExtensions::ShowInterstitialWithSplash(ads, splash, "game_start", [this] { StartGame(); });
//     Ads::AdExtensions::ShowRewardedWithLoader(ads, loader, true, "get_hint",
//                                               [this](bool watched) { ... }, [this] { OpenAdErrorPopup(); });
//
// The screens and the controller must outlive the flow (they live as long as the game).
// Every callback is called exactly once, after the screen is taken down. Main thread only.

#include <functional>

#include "services/ads/IAdsController.h"

namespace Ads {

class ILoadingScreen;
class ISplashScreen;

class AdExtensions {
public:
    AdExtensions() = delete;

    // Without an interstitial to show, onFinished runs at once and the splash never shows.
    // Otherwise the interstitial shows at once (without waiting) while the splash fades in
    // behind it in its advert look; once the advert is closed the splash fades out, then
    // onFinished.
    static void ShowInterstitialWithSplash(IAdsController& adsController, ISplashScreen& splash,
                                           const IAdsController::Placement& placement, std::function<void()> onFinished);

    // The loading screen shows only while the controller waits for the advert to load.
    static void ShowInterstitialWithLoader(IAdsController& adsController, ILoadingScreen& loadingScreen, bool wait,
                                           const IAdsController::Placement& placement, std::function<void()> onFinished);

    static void ShowRewardedWithLoader(IAdsController& adsController, ILoadingScreen& loadingScreen, bool wait,
                                       const IAdsController::Placement& placement, std::function<void(bool)> onFinished,
                                       std::function<void()> onFail);

private:
    static bool MustWait(IAdsController& adsController, AdType type, bool wait, const IAdsController::Placement& placement);
};

}  // namespace Ads
