/*
 * Stands in for real advertising by recording what callers ask and holding their callbacks until
 * told the outcome. The show calls add to requests and to a list of callers per kind; the finish,
 * fail and report methods empty that list and call back. No callback runs inside the show call
 * itself.
 */
#include "services/ads/RecordingAdsController.h"

#include <utility>

#include "engine/core/Exceptions.h"

namespace Ads {

void RecordingAdsController::Initialize(bool gdprAccepted) { initializedWith = gdprAccepted; }

bool RecordingAdsController::CanShow(AdType type, const Placement& placement) {
    // Recorded before the type is checked, so a call that throws leaves its placement behind too.
    canShowPlacements.push_back(placement);
    switch (type) {
        case AdType::Banner: return canShowBanner;
        case AdType::Interstitial: return canShowInterstitial;
        case AdType::Rewarded: return canShowRewarded;
    }
    throw Engine::ArgumentOutOfRangeException("type");
}

void RecordingAdsController::ShowRewarded(bool wait, const Placement& placement, std::function<void(bool)> onFinished,
                                          std::function<void()> onFail) {
    requests.push_back({AdType::Rewarded, wait, placement});
    // The two callbacks stay paired, so FinishRewarded or FailRewarded settles a request by taking
    // both and calling one.
    _rewardedCallers.emplace_back(std::move(onFinished), std::move(onFail));
}

void RecordingAdsController::ShowInterstitial(bool wait, const Placement& placement, std::function<void()> onFinished) {
    requests.push_back({AdType::Interstitial, wait, placement});
    _interstitialCallers.push_back(std::move(onFinished));
}

void RecordingAdsController::ShowBanner(const Placement& placement, std::function<void()> onShown) {
    requests.push_back({AdType::Banner, false, placement});
    bannerVisible = true;
    _bannerCallers.push_back(std::move(onShown));
}

void RecordingAdsController::HideBanner() {
    // Callbacks still waiting for ReportBannerShown are kept.
    bannerVisible = false;
    ++hideBannerCalls;
}

int RecordingAdsController::FinishInterstitial() {
    // Emptied before calling, so a request made from inside a callback waits for the next finish.
    // Empty callbacks are skipped but counted: three requests, one without a callback, return 3.
    auto callers = std::exchange(_interstitialCallers, {});
    for (auto& callback : callers)
        if (callback) callback();
    return static_cast<int>(callers.size());
}

int RecordingAdsController::FinishRewarded(bool watchedToEnd) {
    auto callers = std::exchange(_rewardedCallers, {});
    for (auto& [onFinished, onFail] : callers)
        if (onFinished) onFinished(watchedToEnd);
    return static_cast<int>(callers.size());
}

int RecordingAdsController::FailRewarded() {
    auto callers = std::exchange(_rewardedCallers, {});
    for (auto& [onFinished, onFail] : callers)
        if (onFail) onFail();
    return static_cast<int>(callers.size());
}

int RecordingAdsController::ReportBannerShown() {
    auto callers = std::exchange(_bannerCallers, {});
    for (auto& callback : callers)
        if (callback) callback();
    return static_cast<int>(callers.size());
}

}  // namespace Ads
