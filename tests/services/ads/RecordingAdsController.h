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
#include <utility>
#include <vector>

#include "engine/core/Exceptions.h"
#include "services/ads/IAdsController.h"

namespace Ads {

class RecordingAdsController final : public IAdsController {
public:
    struct Request {
        AdType type = AdType::Interstitial;
        bool wait = false;
        Placement placement;
    };

    void Initialize(bool gdprAccepted) override { initializedWith = gdprAccepted; }
    // Answers from the switches below; a type outside Banner..Rewarded throws like the
    // real controller.
    bool CanShow(AdType type, const Placement& placement = std::nullopt) override {
        canShowPlacements.push_back(placement);
        switch (type) {
            case AdType::Banner:
                return canShowBanner;
            case AdType::Interstitial:
                return canShowInterstitial;
            case AdType::Rewarded:
                return canShowRewarded;
        }
        throw Engine::ArgumentOutOfRangeException("type");
    }
    void ShowRewarded(bool wait, const Placement& placement = std::nullopt, std::function<void(bool)> onFinished = {},
                      std::function<void()> onFail = {}) override {
        requests.push_back({AdType::Rewarded, wait, placement});
        _rewardedCallers.emplace_back(std::move(onFinished), std::move(onFail));
    }
    void ShowInterstitial(bool wait, const Placement& placement = std::nullopt, std::function<void()> onFinished = {}) override {
        requests.push_back({AdType::Interstitial, wait, placement});
        _interstitialCallers.push_back(std::move(onFinished));
    }
    void ShowBanner(const Placement& placement = std::nullopt, std::function<void()> onShown = {}) override {
        requests.push_back({AdType::Banner, false, placement});
        bannerVisible = true;
        _bannerCallers.push_back(std::move(onShown));
    }
    void HideBanner() override {
        bannerVisible = false;
        ++hideBannerCalls;
    }

    // Complete the callers waiting now; each returns how many were called.
    int FinishInterstitial() {
        return CallAll(_interstitialCallers, [](auto& callback) {
            if (callback) callback();
        });
    }
    int FinishRewarded(bool watchedToEnd) {
        return CallAll(_rewardedCallers, [watchedToEnd](auto& callers) {
            if (callers.first) callers.first(watchedToEnd);
        });
    }
    int FailRewarded() {
        return CallAll(_rewardedCallers, [](auto& callers) {
            if (callers.second) callers.second();
        });
    }
    int ReportBannerShown() {
        return CallAll(_bannerCallers, [](auto& callback) {
            if (callback) callback();
        });
    }

    bool canShowBanner = false;
    bool canShowInterstitial = false;
    bool canShowRewarded = false;

    std::optional<bool> initializedWith;  // the consent answer Initialize got
    std::vector<Request> requests;        // ShowInterstitial, ShowRewarded and ShowBanner
    std::vector<Placement> canShowPlacements;
    bool bannerVisible = false;
    int hideBannerCalls = 0;

private:
    // Takes the waiting callers first, so a callback may ask again.
    template <class T, class F>
    static int CallAll(std::vector<T>& waiting, F call) {
        auto callers = std::exchange(waiting, {});
        for (auto& caller : callers) call(caller);
        return static_cast<int>(callers.size());
    }

    std::vector<std::function<void()>> _interstitialCallers;
    std::vector<std::pair<std::function<void(bool)>, std::function<void()>>> _rewardedCallers;
    std::vector<std::function<void()>> _bannerCallers;
};

}  // namespace Ads
