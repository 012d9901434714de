#pragma once

// What the game asks of advertising: the banner on the game screen, interstitials at a
// few transitions and rewarded videos the player chooses to watch. AdsController is the
// implementation; the tests' RecordingAdsController stands in for it for callers.
//
//     ads.ShowInterstitial(false, "game_win", [this] { OpenWinScreen(); });
//     ads.ShowRewarded(true, "get_hint", [this](bool watched) { ... }, [this] { OpenAdErrorPopup(); });
//
// Every callback runs on the main thread. Main thread only.

#include <functional>
#include <optional>
#include <string>

#include "services/ads/AdType.h"

namespace Ads {

class IAdsController {
public:
    using Placement = std::optional<std::string>;

    virtual ~IAdsController() = default;

    // Once, after the consent step.
    virtual void Initialize(bool gdprAccepted) = 0;
    // An advert of that kind is loaded and may be shown (for the placement when given).
    // A type outside Banner..Rewarded is an ArgumentOutOfRangeException naming "type".
    virtual bool CanShow(AdType type, const Placement& placement = std::nullopt) = 0;
    // Shows a rewarded video now, or waits a bounded time for one when wait is set.
    // Exactly one of the two callbacks is called: onFinished(watched to the end) when a
    // video was obtained, onFail when none could be.
    virtual void ShowRewarded(bool wait, const Placement& placement = std::nullopt, std::function<void(bool)> onFinished = {},
                              std::function<void()> onFail = {}) = 0;
    // Shows an interstitial now, or waits a bounded time for one; onFinished is called
    // exactly once whatever happens (closed, none available, failed, timed out).
    virtual void ShowInterstitial(bool wait, const Placement& placement = std::nullopt,
                                  std::function<void()> onFinished = {}) = 0;
    // onShown is called once, when the banner is reported shown.
    virtual void ShowBanner(const Placement& placement = std::nullopt, std::function<void()> onShown = {}) = 0;
    virtual void HideBanner() = 0;
};

}  // namespace Ads
