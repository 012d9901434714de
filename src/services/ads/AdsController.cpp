#include "services/ads/AdsController.h"

#include <utility>

#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/system/AppInfo.h"
#include "engine/time/MainThreadDispatcher.h"
#include "services/ads/AdsConfig.h"
#include "services/ads/HouseAdsSdk.h"
#include "services/ads/IAdSdk.h"

namespace Ads {

namespace {

constexpr AdSdkType AllKinds = AdSdkType::Interstitial | AdSdkType::Banner | AdSdkType::RewardedVideo;

AdSdkType ToSdkType(AdType type) {
    switch (type) {
        case AdType::Banner:
            return AdSdkType::Banner;
        case AdType::Interstitial:
            return AdSdkType::Interstitial;
        case AdType::Rewarded:
            return AdSdkType::RewardedVideo;
    }
    throw Engine::ArgumentOutOfRangeException("type", "Unknown advert type " + std::to_string(static_cast<int>(type)) + ".");
}

AdShowStyle ToShowStyle(AdType type) {
    switch (type) {
        case AdType::Banner:
            return AdShowStyle::BannerBottom;
        case AdType::Interstitial:
            return AdShowStyle::Interstitial;
        case AdType::Rewarded:
            return AdShowStyle::RewardedVideo;
    }
    throw Engine::ArgumentOutOfRangeException("type");
}

// Empties the member list before its callbacks run. A callback may make a new request, which
// pushes onto the member; iterating the member directly would then risk invalid iterators and
// would call the new caller too early.
template <class List>
List Take(List& list) {
    List taken;
    taken.swap(list);
    return taken;
}

std::unique_ptr<AdsController> MakeDefaultController() {
    AdsConfig config;
    try {
        config = AdsConfig::FromResource();
    } catch (const std::exception& e) {
        // A broken advert setting must not stop the game: it runs without adverts.
        Engine::Log::Error("Cannot read the advert settings, adverts are off. Exception: {0}", e.what());
        // The failed assignment left config at its defaults, so setting the fill chance to zero is
        // enough to keep loads from filling.
        config.fillRate = 0.0;
    }
    auto& runtime = Engine::Runtime::Current();
    auto sdk = std::make_shared<HouseAdsSdk>(config, runtime.GetRandom().CurrentSeed());
    return std::make_unique<AdsController>(std::move(sdk), config.appKey, runtime.DispatcherHandle());
}

}  // namespace

// _self owns just a pointer to this object, not the object itself. Posted work watches it through
// weak references, which expire once the destructor resets it.
AdsController::AdsController(std::shared_ptr<IAdSdk> sdk, std::string appKey,
                             std::shared_ptr<Engine::MainThreadDispatcher> dispatcher)
    : _sdk(std::move(sdk)),
      _appKey(std::move(appKey)),
      _mainThread(dispatcher ? std::move(dispatcher) : Engine::Runtime::Current().DispatcherHandle()),
      _self(std::make_shared<AdsController*>(this)) {
    if (!_sdk) throw Engine::ArgumentNullException("sdk");
}

AdsController::~AdsController() {
    // The SDK may outlive us; after these calls none of its callbacks is running or
    // will run on this object, and work already posted finds _self gone.
    _sdk->RemoveListeners();
    _self.reset();
    // The timer callbacks capture a plain this and do not check _self, so they have to be killed
    // here.
    if (_interstitialTimeout) _interstitialTimeout->Kill();
    if (_rewardedTimeout) _rewardedTimeout->Kill();
}

std::unique_ptr<AdsController> AdsController::CreateDefault() { return MakeDefaultController(); }

void AdsController::Initialize(bool gdprAccepted) {
    // Muting, automatic caching and banner sizing are set before Initialize, so they are in place
    // when the SDK starts.
    _sdk->MuteVideosIfCallsMuted(true);
    _sdk->SetAutoCache(AllKinds, true);
    _sdk->SetSmartBanners(false);
    _sdk->Initialize(_appKey, AllKinds, gdprAccepted, this);
    _sdk->SetBannerCallbacks(this);
    _sdk->SetInterstitialCallbacks(this);
    _sdk->SetRewardedVideoCallbacks(this);
}

bool AdsController::CanShow(AdType type, const Placement& placement) {
    const AdSdkType kind = ToSdkType(type);
    if (!_sdk->IsLoaded(kind)) return false;
    if (type == AdType::Interstitial && InterstitialHeldBack()) return false;
    return placement ? _sdk->CanShow(kind, *placement) : _sdk->CanShow(kind);
}

// True means that the show has started, not that it succeeded; the outcome arrives later through
// the SDK callbacks. The placement is kept on a successful start so that the later events can name
// it. Those callbacks are posted, so even one raised inside Show is handled after the placement is
// stored.
bool AdsController::ShowNow(AdType type, const Placement& placement) {
    const AdShowStyle style = ToShowStyle(type);
    const bool started = placement ? _sdk->Show(style, *placement) : _sdk->Show(style);
    if (started) {
        if (type == AdType::Interstitial) _showingInterstitialPlacement = placement;
        if (type == AdType::Rewarded) _showingRewardedPlacement = placement;
        if (type == AdType::Banner) _bannerPlacement = placement;
    }
    return started;
}

void AdsController::Report(AdEvent::Kind kind, AdType type, const Placement& placement, std::string reason,
                           std::optional<bool> watched) {
    if (!_eventLog) return;
    AdEvent event;
    event.kind = kind;
    event.type = type;
    event.placement = placement;
    event.reason = std::move(reason);
    event.watched = watched;
    _eventLog(event);
}

// --- interstitial ----------------------------------------------------------------------

void AdsController::ShowInterstitial(bool wait, const Placement& placement, std::function<void()> onFinished) {
    _interstitialRequested = false;
    StopInterstitialWait();
    if (onFinished) _interstitialFinishedCallback.push_back(std::move(onFinished));
    if (InterstitialHeldBack()) {
        FinishInterstitial();
        return;
    }

    if (CanShow(AdType::Interstitial, placement)) {
        // An SDK that refuses to start the show sends nothing more: finish now, or the
        // caller would wait forever behind its splash or loading screen.
        if (!ShowNow(AdType::Interstitial, placement)) FinishInterstitial();
        return;
    }
    if (!wait || !Engine::AppInfo::IsInternetReachable()) {
        FinishInterstitial();
        return;
    }
    _interstitialTimeout = Engine::Runtime::Current().GetTweens().DelayedCall(WaitSeconds, [this] {
        _interstitialTimeout.reset();
        if (!_interstitialRequested) return;
        Report(AdEvent::Kind::Failed, AdType::Interstitial, _requestedInterstitialPlacement, "timeout");
        FinishInterstitial();
    });
    _requestedInterstitialPlacement = placement;
    _interstitialRequested = true;
}

// Callers are not told whether an advert was shown, so each ending of an interstitial can come
// through here. The flag and timer are cleared before the callbacks run; cleared afterwards, they
// would cancel a wait that a callback had just started.
void AdsController::FinishInterstitial() {
    _interstitialRequested = false;
    StopInterstitialWait();
    for (auto& callback : Take(_interstitialFinishedCallback)) callback();
}

// The member is emptied before Kill, so it no longer refers to the timer while that is being
// stopped. Does nothing when no wait is running.
void AdsController::StopInterstitialWait() {
    if (auto timeout = std::exchange(_interstitialTimeout, nullptr)) timeout->Kill();
}

// Automatic caching also loads adverts nobody is waiting for, and those are ignored here. For a
// waiting request the wait ends before the show starts, so the timeout cannot fire over a playing
// advert.
void AdsController::HandleInterstitialLoaded() {
    if (!_interstitialRequested) return;
    _interstitialRequested = false;
    StopInterstitialWait();
    if (!ShowNow(AdType::Interstitial, _requestedInterstitialPlacement)) FinishInterstitial();
}

// --- rewarded --------------------------------------------------------------------------

void AdsController::ShowRewarded(bool wait, const Placement& placement, std::function<void(bool)> onFinished,
                                 std::function<void()> onFail) {
    // As for interstitials, the old wait ends and its callers stay queued for the outcome of this
    // request.
    _rewardedRequested = false;
    StopRewardedWait();
    // Both callbacks of a caller go in together, even empty ones, so the two lists stay
    // the callers of the same requests.
    _rewardedFinishedCallback.push_back(std::move(onFinished));
    _rewardedFailCallback.push_back(std::move(onFail));

    if (CanShow(AdType::Rewarded, placement)) {
        // A refused start ends as onFinished(false), not onFail: an advert was there but was not
        // watched.
        if (!ShowNow(AdType::Rewarded, placement)) FinishRewarded(false);
        return;
    }
    if (wait && Engine::AppInfo::IsInternetReachable()) {
        _rewardedTimeout = Engine::Runtime::Current().GetTweens().DelayedCall(WaitSeconds, [this] {
            _rewardedTimeout.reset();
            if (!_rewardedRequested) return;
            Report(AdEvent::Kind::Failed, AdType::Rewarded, _requestedRewardedPlacement, "timeout");
            // A timeout ends in onFail, which tells the caller that no advert came, as opposed to
            // one that was not watched to its end.
            FailRewarded();
        });
        _requestedRewardedPlacement = placement;
        _rewardedRequested = true;
        return;
    }
    // Nothing can show and no wait is possible or wanted, so this fails before ShowRewarded
    // returns. Callers must be ready for onFail to run inside their own call.
    Report(AdEvent::Kind::Failed, AdType::Rewarded, placement, "no_fill");
    FailRewarded();
}

// Gives the same result to all merged callers: with two requests queued, FinishRewarded(true) runs
// both onFinished callbacks with true and neither onFail.
void AdsController::FinishRewarded(bool result) {
    _rewardedRequested = false;
    StopRewardedWait();
    auto callers = Take(_rewardedFinishedCallback);
    // The other list is dropped before any callback runs. Clearing it after the loop would also
    // erase the onFail of a request made by one of those callbacks.
    _rewardedFailCallback.clear();
    for (auto& callback : callers)
        if (callback) callback(result);
}

// The mirror of FinishRewarded: the onFail callbacks run and the onFinished ones are dropped,
// again before the loop so that new requests survive.
void AdsController::FailRewarded() {
    _rewardedRequested = false;
    StopRewardedWait();
    auto callers = Take(_rewardedFailCallback);
    _rewardedFinishedCallback.clear();
    for (auto& callback : callers)
        if (callback) callback();
}

void AdsController::StopRewardedWait() {
    if (auto timeout = std::exchange(_rewardedTimeout, nullptr)) timeout->Kill();
}

// Acts when a request is waiting, and shows the advert under the placement that request gave, not
// the one shown last.
void AdsController::HandleRewardedLoaded() {
    if (!_rewardedRequested) return;
    _rewardedRequested = false;
    StopRewardedWait();
    if (!ShowNow(AdType::Rewarded, _requestedRewardedPlacement)) FinishRewarded(false);
}

// --- banner ----------------------------------------------------------------------------

void AdsController::ShowBanner(const Placement& placement, std::function<void()> onShown) {
    // Queued before the show is asked for, and held until HandleBannerShown runs, which may be
    // much later if no banner is loaded yet.
    if (onShown) _bannerShownCallback.push_back(std::move(onShown));
    // Asked whether or not one is loaded: the SDK shows the banner once it has one.
    ShowNow(AdType::Banner, placement);
}

void AdsController::HideBanner() { _sdk->Hide(AdSdkType::Banner); }

void AdsController::HandleBannerShown() {
    Report(AdEvent::Kind::Shown, AdType::Banner, _bannerPlacement);
    // The list is emptied here, so when the SDK reports the banner shown again, the event is
    // logged again but earlier callers are not called twice.
    for (auto& callback : Take(_bannerShownCallback)) callback();
}

void AdsController::HandleInterstitialShown() {
    Report(AdEvent::Kind::Shown, AdType::Interstitial, _showingInterstitialPlacement);
}

void AdsController::HandleInterstitialClosed() {
    // Reported before finishing, because a callback may start another interstitial and overwrite
    // the placement this event needs.
    Report(AdEvent::Kind::Closed, AdType::Interstitial, _showingInterstitialPlacement);
    FinishInterstitial();
}

void AdsController::HandleInterstitialShowFailed() {
    Report(AdEvent::Kind::Failed, AdType::Interstitial, _showingInterstitialPlacement, "show_failed");
    FinishInterstitial();
}

// A background load that fails troubles no one; one that a caller waits for is a failure.
void AdsController::HandleInterstitialLoadFailed() {
    // Must be tested before FinishInterstitial, which clears the flag.
    if (_interstitialRequested)
        Report(AdEvent::Kind::Failed, AdType::Interstitial, _requestedInterstitialPlacement, "load_failed");
    FinishInterstitial();
}

void AdsController::HandleRewardedShown() { Report(AdEvent::Kind::Shown, AdType::Rewarded, _showingRewardedPlacement); }

void AdsController::HandleRewardedClosed(bool watched) {
    // Passing watched makes the optional hold a value, so an advert closed early is logged as
    // false, distinct from the events that leave it unset.
    Report(AdEvent::Kind::Closed, AdType::Rewarded, _showingRewardedPlacement, {}, watched);
    FinishRewarded(watched);
}

void AdsController::HandleRewardedShowFailed() {
    Report(AdEvent::Kind::Failed, AdType::Rewarded, _showingRewardedPlacement, "show_failed");
    FinishRewarded(false);
}

void AdsController::HandleRewardedLoadFailed() {
    // The flag is read before FinishRewarded clears it, so a failed background load logs no event.
    if (_rewardedRequested) Report(AdEvent::Kind::Failed, AdType::Rewarded, _requestedRewardedPlacement, "load_failed");
    FinishRewarded(false);
}

// --- SDK callbacks ---------------------------------------------------------------------

void AdsController::PostToMain(void (AdsController::*handler)()) {
    // Locking fails once the destructor has reset _self, and the work is then dropped. A
    // successful lock keeps the small pointer holder alive, not the controller.
    _mainThread->Post([self = std::weak_ptr<AdsController*>(_self), handler] {
        if (auto alive = self.lock()) ((*alive)->*handler)();
    });
}

// Separate from PostToMain, which takes handlers without arguments, because the watched flag has
// to travel with the work.
void AdsController::PostRewardedClosed(bool watched) {
    _mainThread->Post([self = std::weak_ptr<AdsController*>(_self), watched] {
        if (auto alive = self.lock()) (*alive)->HandleRewardedClosed(watched);
    });
}

// Callbacks that change nothing touch no state, so they need not be handed over.
void AdsController::OnInitializationFinished(const std::vector<std::string>& errors) {
    if (errors.empty()) return;
    std::string joined;
    // The separator goes before every error but the first, so "a" and "b" become "a; b".
    for (const auto& error : errors) joined += (joined.empty() ? "" : "; ") + error;
    // Captures the text by value and not this, so the message can be logged even after the
    // controller is gone.
    _mainThread->Post([joined] { Engine::Log::Error("Ads initialization failed: {0}", joined); });
}

void AdsController::OnBannerLoaded(int, bool) {}
void AdsController::OnBannerFailedToLoad() {}
void AdsController::OnBannerShown() { PostToMain(&AdsController::HandleBannerShown); }
void AdsController::OnBannerShowFailed() {}
void AdsController::OnBannerClicked() {}
void AdsController::OnBannerExpired() {}

void AdsController::OnInterstitialLoaded(bool) { PostToMain(&AdsController::HandleInterstitialLoaded); }
void AdsController::OnInterstitialFailedToLoad() { PostToMain(&AdsController::HandleInterstitialLoadFailed); }
void AdsController::OnInterstitialShowFailed() { PostToMain(&AdsController::HandleInterstitialShowFailed); }
void AdsController::OnInterstitialShown() { PostToMain(&AdsController::HandleInterstitialShown); }
void AdsController::OnInterstitialClosed() { PostToMain(&AdsController::HandleInterstitialClosed); }
void AdsController::OnInterstitialClicked() {}
// An expired advert goes straight to FinishInterstitial, with no event, and ends a running wait if
// there is one.
void AdsController::OnInterstitialExpired() { PostToMain(&AdsController::FinishInterstitial); }

void AdsController::OnRewardedVideoLoaded(bool) { PostToMain(&AdsController::HandleRewardedLoaded); }
void AdsController::OnRewardedVideoFailedToLoad() { PostToMain(&AdsController::HandleRewardedLoadFailed); }
void AdsController::OnRewardedVideoShowFailed() { PostToMain(&AdsController::HandleRewardedShowFailed); }
void AdsController::OnRewardedVideoShown() { PostToMain(&AdsController::HandleRewardedShown); }
// The SDK's reward amount and currency are not used: the result given to callers comes from the
// flag passed on closing.
void AdsController::OnRewardedVideoFinished(double, const std::string&) {}
void AdsController::OnRewardedVideoClosed(bool finished) { PostRewardedClosed(finished); }
void AdsController::OnRewardedVideoExpired() {
    // Written out instead of using PostToMain because FinishRewarded takes an argument; the _self
    // check is the same.
    _mainThread->Post([self = std::weak_ptr<AdsController*>(_self)] {
        if (auto alive = self.lock()) (*alive)->FinishRewarded(false);
    });
}
void AdsController::OnRewardedVideoClicked() {}

}  // namespace Ads
