#pragma once

// The only code that talks to the ad SDK. It turns the SDK's load, show and close
// callbacks into one completion callback per request, waits a bounded time (5 s of real
// time) for an advert that is not loaded yet, and moves every SDK callback onto the main
// thread through the engine's dispatcher before touching any state.
//
//     auto ads = Ads::AdsController::CreateDefault();        // start-up keeps it
//     ads->Initialize(gdprAccepted);                         // once, after consent
//     ads->ShowInterstitial(false, "game_win", [this] { OpenWinScreen(); });
//
// CreateDefault() builds one, on the main thread, over the desktop house-advert SDK
// configured by the packaged "ads.json" and the dispatcher of the runtime current then;
// start-up keeps it and hands it down. Tests build their own controller over a fake SDK
// and a dispatcher of their own runtime. Interstitial frequency is the callers'
// business and the SDK's placement settings'; the controller keeps no counters. A gate
// set by the game (SetInterstitialGate) may hold every interstitial back for a while, a
// newcomer's first games say: then none is shown or waited for, and the caller goes on.
//
// A new request of a kind cancels that kind's running wait but keeps the earlier callers:
// all of them hear the outcome of the new request.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/tween/Sequence.h"
#include "services/ads/AdEvent.h"
#include "services/ads/IAdSdkInitializationListener.h"
#include "services/ads/IAdsController.h"
#include "services/ads/IBannerAdListener.h"
#include "services/ads/IInterstitialAdListener.h"
#include "services/ads/IRewardedVideoAdListener.h"

namespace Engine {
class MainThreadDispatcher;
}

namespace Ads {

class IAdSdk;

class AdsController final : public IAdsController,
                            public IAdSdkInitializationListener,
                            public IBannerAdListener,
                            public IInterstitialAdListener,
                            public IRewardedVideoAdListener {
public:
    // How long a waiting request waits for an advert to load, in seconds of real time.
    static constexpr float WaitSeconds = 5.0f;

    // A null dispatcher means that of the runtime current now (there must be one).
    // A null sdk is an ArgumentNullException naming "sdk".
    AdsController(std::shared_ptr<IAdSdk> sdk, std::string appKey,
                  std::shared_ptr<Engine::MainThreadDispatcher> dispatcher = nullptr);
    ~AdsController() override;
    AdsController(const AdsController&) = delete;
    AdsController& operator=(const AdsController&) = delete;

    // The game's controller over the house adverts (see above).
    static std::unique_ptr<AdsController> CreateDefault();

    void Initialize(bool gdprAccepted) override;
    bool CanShow(AdType type, const Placement& placement = std::nullopt) override;
    void ShowRewarded(bool wait, const Placement& placement = std::nullopt, std::function<void(bool)> onFinished = {},
                      std::function<void()> onFail = {}) override;
    void ShowInterstitial(bool wait, const Placement& placement = std::nullopt, std::function<void()> onFinished = {}) override;
    void ShowBanner(const Placement& placement = std::nullopt, std::function<void()> onShown = {}) override;
    void HideBanner() override;

    // The SDK behind the controller: the desktop overlay casts it to HouseAdsSdk to draw
    // the adverts and let the player close them.
    const std::shared_ptr<IAdSdk>& Sdk() const { return _sdk; }

    // Hears every advert shown, closed or failed, on the main thread (the analytics).
    using EventLog = std::function<void(const AdEvent&)>;
    void SetEventLog(EventLog log) { _eventLog = std::move(log); }

    // Asked before every interstitial: false holds it back (CanShow answers false and
    // ShowInterstitial finishes at once). An empty gate lets all through.
    using InterstitialGate = std::function<bool()>;
    void SetInterstitialGate(InterstitialGate gate) { _interstitialGate = std::move(gate); }

    // True while a request waits for an advert of that kind to load.
    bool IsInterstitialRequested() const { return _interstitialRequested; }
    bool IsRewardedRequested() const { return _rewardedRequested; }

    // SDK callbacks: any thread; each is handed to the main thread and handled there.
    void OnInitializationFinished(const std::vector<std::string>& errors) override;

    void OnBannerLoaded(int heightPixels, bool isPrecache) override;
    void OnBannerFailedToLoad() override;
    void OnBannerShown() override;
    void OnBannerShowFailed() override;
    void OnBannerClicked() override;
    void OnBannerExpired() override;

    void OnInterstitialLoaded(bool isPrecache) override;
    void OnInterstitialFailedToLoad() override;
    void OnInterstitialShowFailed() override;
    void OnInterstitialShown() override;
    void OnInterstitialClosed() override;
    void OnInterstitialClicked() override;
    void OnInterstitialExpired() override;

    void OnRewardedVideoLoaded(bool isPrecache) override;
    void OnRewardedVideoFailedToLoad() override;
    void OnRewardedVideoShowFailed() override;
    void OnRewardedVideoShown() override;
    void OnRewardedVideoFinished(double amount, const std::string& currency) override;
    void OnRewardedVideoClosed(bool finished) override;
    void OnRewardedVideoExpired() override;
    void OnRewardedVideoClicked() override;

private:
    // Runs handler on the main thread at the next frame, unless this controller is gone.
    void PostToMain(void (AdsController::*handler)());
    void PostRewardedClosed(bool watched);
    void Report(AdEvent::Kind kind, AdType type, const Placement& placement, std::string reason = {},
                std::optional<bool> watched = std::nullopt);

    bool ShowNow(AdType type, const Placement& placement);
    bool InterstitialHeldBack() const { return _interstitialGate && !_interstitialGate(); }
    void HandleInterstitialLoaded();
    void HandleRewardedLoaded();
    void HandleBannerShown();
    void HandleInterstitialShown();
    void HandleInterstitialClosed();
    void HandleInterstitialShowFailed();
    void HandleInterstitialLoadFailed();
    void HandleRewardedShown();
    void HandleRewardedClosed(bool watched);
    void HandleRewardedShowFailed();
    void HandleRewardedLoadFailed();
    void FinishInterstitial();
    void FinishRewarded(bool result);
    void FailRewarded();
    void StopInterstitialWait();
    void StopRewardedWait();

    std::shared_ptr<IAdSdk> _sdk;
    std::string _appKey;
    std::shared_ptr<Engine::MainThreadDispatcher> _mainThread;
    // Posted work holds a weak reference, so work arriving after destruction is dropped.
    std::shared_ptr<AdsController*> _self;

    bool _interstitialRequested = false;
    bool _rewardedRequested = false;
    Placement _requestedInterstitialPlacement;
    Placement _requestedRewardedPlacement;
    // The placements of the adverts last started, for their events.
    Placement _showingInterstitialPlacement;
    Placement _showingRewardedPlacement;
    Placement _bannerPlacement;
    EventLog _eventLog;
    InterstitialGate _interstitialGate;
    Engine::SequencePtr _interstitialTimeout;
    Engine::SequencePtr _rewardedTimeout;
    std::vector<std::function<void()>> _interstitialFinishedCallback;
    std::vector<std::function<void(bool)>> _rewardedFinishedCallback;
    // The fail callbacks of the rewarded callers, kept alongside their finish callbacks
    // so that every caller hears exactly one outcome, however many requests were merged.
    std::vector<std::function<void()>> _rewardedFailCallback;
    std::vector<std::function<void()>> _bannerShownCallback;
};

}  // namespace Ads
