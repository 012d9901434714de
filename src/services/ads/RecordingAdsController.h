#pragma once

// A stand-in for AdsController in tests of the screens that ask for adverts: it records
// every call and keeps the callers' callbacks until the test decides the outcome.
//
//     Ads::RecordingAdsController ads;
//     ads.canShowInterstitial = true;
//     ... the screen asks for "game_win" ...
//     EXPECT_EQ(ads.requests.back().placement, "game_win");
//     ads.FinishInterstitial();                          // the advert closed
//
// Outcomes follow the controller's promises: each interstitial caller once, each
// rewarded caller exactly one of its two callbacks, banner callers once when shown.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "services/ads/IAdsController.h"

namespace Ads {

class RecordingAdsController final : public IAdsController {
public:
    struct Request {
        AdType type = AdType::Interstitial;
        bool wait = false;
        Placement placement;
    };

    void Initialize(bool gdprAccepted) override;
    // Answers from the switches below; a type outside Banner..Rewarded throws like the
    // real controller.
    bool CanShow(AdType type, const Placement& placement = std::nullopt) override;
    void ShowRewarded(bool wait, const Placement& placement = std::nullopt, std::function<void(bool)> onFinished = {},
                      std::function<void()> onFail = {}) override;
    void ShowInterstitial(bool wait, const Placement& placement = std::nullopt,
                          std::function<void()> onFinished = {}) override;
    void ShowBanner(const Placement& placement = std::nullopt, std::function<void()> onShown = {}) override;
    void HideBanner() override;

    // Complete the callers waiting now; each returns how many were called.
    int FinishInterstitial();
    int FinishRewarded(bool watchedToEnd);
    int FailRewarded();
    int ReportBannerShown();

    bool canShowBanner = false;
    bool canShowInterstitial = false;
    bool canShowRewarded = false;

    std::optional<bool> initializedWith;  // the consent answer Initialize got
    std::vector<Request> requests;        // ShowInterstitial, ShowRewarded and ShowBanner
    std::vector<Placement> canShowPlacements;
    bool bannerVisible = false;
    int hideBannerCalls = 0;

private:
    std::vector<std::function<void()>> _interstitialCallers;
    std::vector<std::pair<std::function<void(bool)>, std::function<void()>>> _rewardedCallers;
    std::vector<std::function<void()>> _bannerCallers;
};

}  // namespace Ads
