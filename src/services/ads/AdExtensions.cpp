#include "services/ads/AdExtensions.h"

#include <utility>

#include "services/ads/ILoadingScreen.h"
#include "services/ads/ISplashScreen.h"

namespace Ads {

void AdExtensions::ShowInterstitialWithSplash(IAdsController& adsController, ISplashScreen& splash,
                                              const IAdsController::Placement& placement, std::function<void()> onFinished) {
    if (!adsController.CanShow(AdType::Interstitial, placement)) {
        if (onFinished) onFinished();
        return;
    }
    // The advert is loaded: it shows at once, over the splash that fades in behind it as
    // the backdrop of the change of screen, instead of after a wait with a spinner.
    splash.Show(true, true, {});
    adsController.ShowInterstitial(
        false, placement, [&splash, onFinished = std::move(onFinished)]() mutable { splash.Hide(true, std::move(onFinished)); });
}

bool AdExtensions::MustWait(IAdsController& adsController, AdType type, bool wait, const IAdsController::Placement& placement) {
    return wait && !adsController.CanShow(type, placement);
}

void AdExtensions::ShowInterstitialWithLoader(IAdsController& adsController, ILoadingScreen& loadingScreen, bool wait,
                                              const IAdsController::Placement& placement, std::function<void()> onFinished) {
    const bool loading = MustWait(adsController, AdType::Interstitial, wait, placement);
    if (loading) loadingScreen.Show();
    adsController.ShowInterstitial(wait, placement, [&loadingScreen, loading, onFinished = std::move(onFinished)] {
        if (loading) loadingScreen.Close();
        if (onFinished) onFinished();
    });
}

void AdExtensions::ShowRewardedWithLoader(IAdsController& adsController, ILoadingScreen& loadingScreen, bool wait,
                                          const IAdsController::Placement& placement, std::function<void(bool)> onFinished,
                                          std::function<void()> onFail) {
    const bool loading = MustWait(adsController, AdType::Rewarded, wait, placement);
    if (loading) loadingScreen.Show();
    adsController.ShowRewarded(
        wait, placement,
        [&loadingScreen, loading, onFinished = std::move(onFinished)](bool succeed) {
            if (loading) loadingScreen.Close();
            if (onFinished) onFinished(succeed);
        },
        [&loadingScreen, loading, onFail = std::move(onFail)] {
            if (loading) loadingScreen.Close();
            if (onFail) onFail();
        });
}

}  // namespace Ads
