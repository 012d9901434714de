#include "services/ads/AdExtensions.h"

#include <utility>

#include "services/ads/ILoadingScreen.h"
#include "services/ads/ISplashScreen.h"

namespace Ads {

void AdExtensions::ShowInterstitialWithSplash(IAdsController& adsController, ISplashScreen& splash,
                                              const IAdsController::Placement& placement,
                                              std::function<void()> onFinished) {
    if (!adsController.CanShow(AdType::Interstitial, placement)) {
        if (onFinished) onFinished();
        return;
    }
    splash.Show(true, true, [&adsController, &splash, placement, onFinished = std::move(onFinished)]() mutable {
        adsController.ShowInterstitial(false, placement, [&splash, onFinished = std::move(onFinished)]() mutable {
            splash.Hide(true, std::move(onFinished));
        });
    });
}

void AdExtensions::ShowInterstitialWithLoader(IAdsController& adsController, ILoadingScreen& loadingScreen, bool wait,
                                              const IAdsController::Placement& placement,
                                              std::function<void()> onFinished) {
    loadingScreen.Show();
    adsController.ShowInterstitial(wait, placement, [&loadingScreen, onFinished = std::move(onFinished)] {
        loadingScreen.Close();
        if (onFinished) onFinished();
    });
}

void AdExtensions::ShowRewardedWithLoader(IAdsController& adsController, ILoadingScreen& loadingScreen, bool wait,
                                          const IAdsController::Placement& placement,
                                          std::function<void(bool)> onFinished, std::function<void()> onFail) {
    loadingScreen.Show();
    adsController.ShowRewarded(
        wait, placement,
        [&loadingScreen, onFinished = std::move(onFinished)](bool succeed) {
            loadingScreen.Close();
            if (onFinished) onFinished(succeed);
        },
        [&loadingScreen, onFail = std::move(onFail)] {
            loadingScreen.Close();
            if (onFail) onFail();
        });
}

}  // namespace Ads
