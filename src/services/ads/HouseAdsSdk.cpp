#include "services/ads/HouseAdsSdk.h"

#include <algorithm>
#include <cctype>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/runtime/Runtime.h"
#include "services/ads/AdCallbackThread.h"
#include "services/ads/IAdSdkInitializationListener.h"
#include "services/ads/IBannerAdListener.h"
#include "services/ads/IInterstitialAdListener.h"
#include "services/ads/IRewardedVideoAdListener.h"

namespace Ads {

// Shared with the callbacks in flight, so a callback that runs after the SDK is gone
// finds no listener instead of a freed SDK. The mutex is held while a listener runs,
// which is what lets removing a listener promise that none of its callbacks is running.
struct HouseAdsSdk::Listeners {
    // Not recursive, so a listener must not set or remove listeners from inside its own callback.
    // The pointers below are borrowed: clear them before their listener is destroyed.
    std::mutex mutex;
    IAdSdkInitializationListener* initialization = nullptr;
    IBannerAdListener* banner = nullptr;
    IInterstitialAdListener* interstitial = nullptr;
    IRewardedVideoAdListener* rewarded = nullptr;
};

namespace {

Engine::SequencePtr After(float seconds, std::function<void()> callback) {
    return Engine::Runtime::Current().GetTweens().DelayedCall(seconds, std::move(callback));
}

// Clears the handle before killing, so a null or already cleared timer is harmless and the slot
// never keeps a killed one.
void Kill(Engine::SequencePtr& timer) {
    if (auto running = std::exchange(timer, nullptr)) running->Kill();
}

double Now() { return Engine::Runtime::Current().GetTime().RealtimeSinceStartup(); }

}  // namespace

HouseAdsSdk::HouseAdsSdk(AdsConfig config, std::uint64_t seed, Delivery delivery)
    : _config(std::move(config)), _random(seed), _listeners(std::make_shared<Listeners>()), _delivery(std::move(delivery)) {
    SetFillRate(_config.fillRate);
    if (!_delivery) {
        _ownThread = std::make_unique<AdCallbackThread>();
        // Holds a raw pointer to the thread, so nothing may be delivered once _ownThread has been
        // reset.
        _delivery = [thread = _ownThread.get()](std::function<void()> work) { thread->Post(std::move(work)); };
    }
}

// The timer callbacks capture this and post through _ownThread, so all four timers are stopped
// before the thread goes.
HouseAdsSdk::~HouseAdsSdk() {
    Kill(_interstitial.timer);
    Kill(_rewarded.timer);
    Kill(_banner.timer);
    Kill(_playTimer);
    _ownThread.reset();  // delivers what is queued (to listeners still set), then joins
}

void HouseAdsSdk::SetFillRate(double fillRate) { _config.fillRate = std::clamp(fillRate, 0.0, 1.0); }

void HouseAdsSdk::SetAutoCache(AdSdkType kinds, bool autoCache) {
    for (AdSdkType kind : {AdSdkType::Interstitial, AdSdkType::Banner, AdSdkType::RewardedVideo}) {
        // kinds is a set of flags, so one call can switch several kinds. Before Initialize the
        // Load below does nothing; Initialize starts those loads itself.
        if (!HasAny(kinds, kind)) continue;
        SlotOf(kind)->autoCache = autoCache;
        if (autoCache) Load(kind);
    }
}

bool HouseAdsSdk::IsValidAppKey(const std::string& key) {
    // Takes upper and lower case digits; 47 digits, or 48 characters with a "g" among them, fail.
    // The unsigned char matters because isxdigit is undefined for negative values.
    return key.size() == 48 && std::all_of(key.begin(), key.end(), [](unsigned char c) { return std::isxdigit(c) != 0; });
}

void HouseAdsSdk::Initialize(const std::string& appKey, AdSdkType kinds, bool hasConsent,
                             IAdSdkInitializationListener* listener) {
    if (_initialized) return;
    {
        std::lock_guard lock(_listeners->mutex);
        _listeners->initialization = listener;
    }
    // Both checks run, so a bad key together with no kinds reports two errors. After any error
    // _initialized stays false, and a later call may try again.
    std::vector<std::string> errors;
    if (!IsValidAppKey(appKey)) errors.push_back("The application key must be 48 hexadecimal characters.");
    if (kinds == AdSdkType::None) errors.push_back("No advert kinds to initialise.");
    Deliver([errors](Listeners& l) {
        if (l.initialization) l.initialization->OnInitializationFinished(errors);
    });
    if (!errors.empty()) return;

    _initialized = true;
    _hasConsent = hasConsent;
    _kinds = kinds;
    for (AdSdkType kind : {AdSdkType::Interstitial, AdSdkType::Banner, AdSdkType::RewardedVideo})
        if (SlotOf(kind)->autoCache) Load(kind);
}

// Waits for a callback in progress to return before swapping the pointer, as do the other setters.
void HouseAdsSdk::SetBannerCallbacks(IBannerAdListener* listener) {
    std::lock_guard lock(_listeners->mutex);
    _listeners->banner = listener;
}

void HouseAdsSdk::SetInterstitialCallbacks(IInterstitialAdListener* listener) {
    std::lock_guard lock(_listeners->mutex);
    _listeners->interstitial = listener;
}

void HouseAdsSdk::SetRewardedVideoCallbacks(IRewardedVideoAdListener* listener) {
    std::lock_guard lock(_listeners->mutex);
    _listeners->rewarded = listener;
}

void HouseAdsSdk::RemoveListeners() {
    std::lock_guard lock(_listeners->mutex);
    _listeners->initialization = nullptr;
    _listeners->banner = nullptr;
    _listeners->interstitial = nullptr;
    _listeners->rewarded = nullptr;
}

void HouseAdsSdk::SetOverlayHooks(AdvertShownHook shown, AdvertHiddenHook hidden) {
    _onShown = std::move(shown);
    _onHidden = std::move(hidden);
}

void HouseAdsSdk::Deliver(std::function<void(Listeners&)> callback) {
    // The callback shares ownership of the listeners and reads the pointer only when it runs. One
    // queued before a listener is replaced therefore reaches the new listener, or none if it was
    // cleared.
    _delivery([listeners = _listeners, callback = std::move(callback)] {
        std::lock_guard lock(listeners->mutex);
        callback(*listeners);
    });
}

HouseAdsSdk::Slot* HouseAdsSdk::SlotOf(AdSdkType kind) {
    switch (kind) {
        case AdSdkType::Interstitial:
            return &_interstitial;
        case AdSdkType::RewardedVideo:
            return &_rewarded;
        case AdSdkType::Banner:
            return &_banner;
        default:
            return nullptr;
    }
}

// --- loading ---------------------------------------------------------------------------

void HouseAdsSdk::Cache(AdSdkType kind) { Load(kind); }

void HouseAdsSdk::Load(AdSdkType kind) {
    Slot* slot = SlotOf(kind);
    // Makes repeated calls harmless: a kind that was not initialised, is already loading or is
    // already loaded is left alone.
    if (!slot || !_initialized || !HasAny(_kinds, kind) || slot->loading || slot->loaded) return;
    // The next full-screen advert of a kind loads once the one on screen has closed.
    if (_current && _current->kind == kind) return;
    // Left running, the old retry would fire during this load and drop the handle of the load's
    // timer, which the destructor could then no longer kill.
    Kill(slot->timer);  // a pending retry
    slot->loading = true;
    slot->timer = After(_config.loadDelaySeconds, [this, kind] { FinishLoad(kind); });
}

void HouseAdsSdk::FinishLoad(AdSdkType kind) {
    Slot& slot = *SlotOf(kind);
    slot.timer.reset();
    slot.loading = false;
    // Value() is below 1, so a fill rate of 1 always fills and 0 never does.
    const bool fills = !_config.failLoading && _random.Value() < _config.fillRate;
    if (!fills) {
        switch (kind) {
            case AdSdkType::Interstitial:
                Deliver([](Listeners& l) {
                    if (l.interstitial) l.interstitial->OnInterstitialFailedToLoad();
                });
                break;
            case AdSdkType::RewardedVideo:
                Deliver([](Listeners& l) {
                    if (l.rewarded) l.rewarded->OnRewardedVideoFailedToLoad();
                });
                break;
            default:
                Deliver([](Listeners& l) {
                    if (l.banner) l.banner->OnBannerFailedToLoad();
                });
                break;
        }
        if (slot.autoCache)
            slot.timer = After(_config.retryDelaySeconds, [this, kind] {
                SlotOf(kind)->timer.reset();
                Load(kind);
            });
        return;
    }
    slot.loaded = true;
    switch (kind) {
        case AdSdkType::Interstitial:
            Deliver([](Listeners& l) {
                if (l.interstitial) l.interstitial->OnInterstitialLoaded(false);
            });
            break;
        case AdSdkType::RewardedVideo:
            Deliver([](Listeners& l) {
                if (l.rewarded) l.rewarded->OnRewardedVideoLoaded(false);
            });
            break;
        default:
            Deliver([](Listeners& l) {
                if (l.banner) l.banner->OnBannerLoaded(50, false);
            });
            if (_bannerWanted && !_bannerVisible) ShowBannerNow();
            break;
    }
}

// --- queries ---------------------------------------------------------------------------

bool HouseAdsSdk::IsLoaded(AdSdkType kind) {
    const Slot* slot = SlotOf(kind);
    return slot && slot->loaded;
}

bool HouseAdsSdk::CanShow(AdSdkType kind) {
    if (!_initialized || !IsLoaded(kind)) return false;
    return kind == AdSdkType::Banner || !_current;  // one full-screen advert at a time
}

bool HouseAdsSdk::CanShow(AdSdkType kind, const std::string& placement) {
    return CanShow(kind) && IntervalAllows(kind) && PlacementAllows(placement);
}

bool HouseAdsSdk::IntervalAllows(AdSdkType kind) const {
    if (kind != AdSdkType::Interstitial || !_lastInterstitial) return true;
    return Now() - *_lastInterstitial >= _config.interstitialIntervalSeconds;
}

std::string HouseAdsSdk::PickCreative() {
    std::vector<const std::string*> relevant;
    for (const auto& creative : _config.creatives)
        if (!_creativeFilter || _creativeFilter(creative)) relevant.push_back(&creative);
    if (relevant.empty()) return {};
    return *relevant[static_cast<std::size_t>(_random.Below(relevant.size()))];
}

bool HouseAdsSdk::PlacementAllows(const std::string& placement) const {
    auto rule = _config.placements.find(placement);
    if (rule == _config.placements.end()) return true;  // unknown placements use the defaults
    if (!rule->second.enabled) return false;
    auto last = _lastShown.find(placement);
    // With a minimum interval of 30, a placement last shown at 100 is refused at 129 and allowed
    // again at 130. Only full-screen adverts that started record a time.
    return last == _lastShown.end() || Now() - last->second >= rule->second.minIntervalSeconds;
}

// --- showing ---------------------------------------------------------------------------

bool HouseAdsSdk::Show(AdShowStyle style) { return Show(style, std::string()); }

bool HouseAdsSdk::Show(AdShowStyle style, const std::string& placement) {
    switch (style) {
        case AdShowStyle::Interstitial:
            return ShowFullScreen(AdSdkType::Interstitial, placement);
        case AdShowStyle::RewardedVideo:
            return ShowFullScreen(AdSdkType::RewardedVideo, placement);
        case AdShowStyle::BannerBottom:
            if (!_initialized) return false;
            _bannerWanted = true;
            _bannerPlacement = placement;
            if (_banner.loaded) {
                if (!_bannerVisible) ShowBannerNow();
            } else {
                Load(AdSdkType::Banner);  // shown when it arrives
            }
            return true;
    }
    return false;
}

bool HouseAdsSdk::ShowFullScreen(AdSdkType kind, const std::string& placement) {
    if (!CanShow(kind) || !IntervalAllows(kind) || (!placement.empty() && !PlacementAllows(placement))) return false;
    Slot& slot = *SlotOf(kind);
    slot.loaded = false;  // shown once, started or failed
    const bool rewarded = kind == AdSdkType::RewardedVideo;
    if (_config.failShowing) {
        if (rewarded)
            Deliver([](Listeners& l) {
                if (l.rewarded) l.rewarded->OnRewardedVideoShowFailed();
            });
        else
            Deliver([](Listeners& l) {
                if (l.interstitial) l.interstitial->OnInterstitialShowFailed();
            });
        if (slot.autoCache) Load(kind);
        return true;
    }

    HouseAdvert advert;
    advert.kind = kind;
    advert.placement = placement;
    advert.durationSeconds = rewarded ? _config.rewardedSeconds : _config.interstitialSeconds;
    advert.creative = PickCreative();
    if (!placement.empty()) _lastShown[placement] = Now();
    if (!rewarded) _lastInterstitial = Now();
    _current = advert;

    if (_onShown) _onShown(advert);
    if (rewarded)
        Deliver([](Listeners& l) {
            if (l.rewarded) l.rewarded->OnRewardedVideoShown();
        });
    else
        Deliver([](Listeners& l) {
            if (l.interstitial) l.interstitial->OnInterstitialShown();
        });
    _playTimer = After(advert.durationSeconds, [this] {
        _playTimer.reset();
        EndAdvert(true);
    });
    return true;
}

void HouseAdsSdk::CloseAdvert() {
    if (!_current) return;
    // Stops the timer from ending the same advert again; EndAdvert reads _current and needs it to
    // be set.
    Kill(_playTimer);
    EndAdvert(false);
}

void HouseAdsSdk::EndAdvert(bool watchedToEnd) {
    const AdSdkType kind = _current->kind;
    _current.reset();
    if (_onHidden) _onHidden(kind);
    if (kind == AdSdkType::RewardedVideo) {
        if (watchedToEnd)
            Deliver([amount = _config.rewardAmount, currency = _config.rewardCurrency](Listeners& l) {
                if (l.rewarded) l.rewarded->OnRewardedVideoFinished(amount, currency);
            });
        Deliver([watchedToEnd](Listeners& l) {
            if (l.rewarded) l.rewarded->OnRewardedVideoClosed(watchedToEnd);
        });
    } else {
        Deliver([](Listeners& l) {
            if (l.interstitial) l.interstitial->OnInterstitialClosed();
        });
    }
    if (SlotOf(kind)->autoCache) Load(kind);
}

void HouseAdsSdk::ShowBannerNow() {
    if (_config.failShowing) {
        Deliver([](Listeners& l) {
            if (l.banner) l.banner->OnBannerShowFailed();
        });
        return;
    }
    _bannerVisible = true;
    if (_onShown) {
        HouseAdvert banner;
        banner.kind = AdSdkType::Banner;
        banner.placement = _bannerPlacement;
        banner.creative = PickCreative();
        _onShown(banner);
    }
    Deliver([](Listeners& l) {
        if (l.banner) l.banner->OnBannerShown();
    });
}

void HouseAdsSdk::Hide(AdSdkType kind) {
    if (kind != AdSdkType::Banner) return;
    // Cleared even when no banner is visible, so one still loading does not pop up later.
    // Full-screen kinds are ignored above; they end by timer or CloseAdvert.
    _bannerWanted = false;
    if (!_bannerVisible) return;
    _bannerVisible = false;
    if (_onHidden) _onHidden(AdSdkType::Banner);
}

void HouseAdsSdk::WaitForCallbacks() {
    if (_ownThread) _ownThread->WaitUntilIdle();
}

}  // namespace Ads
