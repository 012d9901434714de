#pragma once

// The desktop advert source: house adverts instead of an ad network, behind the same
// IAdSdk seam a phone port fills with the mediation SDK. Loading takes a configured
// delay and fills with the configured probability (drawn from its own seeded random
// stream); it can be told to fail every load or every show. A full-screen advert plays
// for a configured number of seconds of real time, then reports closed (a rewarded one
// first reports its reward); the player may close it earlier (CloseAdvert), which
// forfeits the reward. The banner shows once one is loaded and stays until hidden.
//
//     auto sdk = std::make_shared<Ads::HouseAdsSdk>(Ads::AdsConfig::FromResource(), seed);
//     sdk->SetOverlayHooks([](const Ads::HouseAdvert& ad) { /* draw */ },
//                          [](Ads::AdSdkType kind) { /* remove */ });
//
// Calls, timers and overlay hooks run on the main thread (timers are tweens of the
// runtime current at the call). Callbacks go to the listeners on a thread of the SDK's
// own, as a real SDK's do, unless another delivery is given (a test may deliver at
// once). Automatic caching loads the next advert of a kind after the current one closes
// and retries a failed load after retryDelaySeconds.
//
// No interstitial starts within interstitialIntervalSeconds of the one before, whatever
// either's placement. A creative filter, when set, keeps the adverts from promoting what
// the player already has (a theme that is on, a tutorial that is done): an advert draws
// only among the creatives it lets through, and shows without a creative when none is.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/system/Random.h"
#include "engine/tween/Sequence.h"
#include "services/ads/AdsConfig.h"
#include "services/ads/HouseAdvert.h"
#include "services/ads/IAdSdk.h"

namespace Ads {

class AdCallbackThread;

class HouseAdsSdk final : public IAdSdk {
public:
    // Hands a callback to the thread that is to run it.
    using Delivery = std::function<void(std::function<void()>)>;
    using AdvertShownHook = std::function<void(const HouseAdvert&)>;
    using AdvertHiddenHook = std::function<void(AdSdkType kind)>;
    // True when the creative ("house.dark_theme") is worth showing to this player now.
    using CreativeFilter = std::function<bool(const std::string& creative)>;

    // An empty delivery means the SDK's own callback thread.
    HouseAdsSdk(AdsConfig config, std::uint64_t seed, Delivery delivery = {});
    ~HouseAdsSdk() override;
    HouseAdsSdk(const HouseAdsSdk&) = delete;
    HouseAdsSdk& operator=(const HouseAdsSdk&) = delete;

    void MuteVideosIfCallsMuted(bool mute) override { _muteIfCallsMuted = mute; }
    void SetAutoCache(AdSdkType kinds, bool autoCache) override;
    void SetSmartBanners(bool enabled) override { _smartBanners = enabled; }
    // A key that is not 48 hexadecimal characters is reported as an initialisation
    // error and the SDK stays uninitialised: nothing loads. A second call is ignored.
    void Initialize(const std::string& appKey, AdSdkType kinds, bool hasConsent, IAdSdkInitializationListener* listener) override;

    void SetBannerCallbacks(IBannerAdListener* listener) override;
    void SetInterstitialCallbacks(IInterstitialAdListener* listener) override;
    void SetRewardedVideoCallbacks(IRewardedVideoAdListener* listener) override;
    void RemoveListeners() override;

    bool IsLoaded(AdSdkType kind) override;
    bool CanShow(AdSdkType kind) override;
    bool CanShow(AdSdkType kind, const std::string& placement) override;
    bool Show(AdShowStyle style) override;
    bool Show(AdShowStyle style, const std::string& placement) override;
    void Hide(AdSdkType kind) override;

    // Loads an advert of the kind now (when not loaded or loading): for a kind without
    // automatic caching.
    void Cache(AdSdkType kind);

    // The player closes the full-screen advert before its end; a rewarded video then
    // reports closed without reward. Nothing happens when none is showing.
    void CloseAdvert();

    void SetOverlayHooks(AdvertShownHook shown, AdvertHiddenHook hidden);
    // Asked at every advert; an empty filter lets every creative through.
    void SetCreativeFilter(CreativeFilter filter) { _creativeFilter = std::move(filter); }
    void SetFillRate(double fillRate);  // clamped to [0, 1]
    void SetFailLoading(bool fail) { _config.failLoading = fail; }
    void SetFailShowing(bool fail) { _config.failShowing = fail; }

    bool IsInitialized() const { return _initialized; }
    bool HasConsent() const { return _hasConsent; }
    bool MutesVideosIfCallsMuted() const { return _muteIfCallsMuted; }
    bool SmartBanners() const { return _smartBanners; }
    bool IsBannerVisible() const { return _bannerVisible; }
    // The full-screen advert playing now, if any.
    const std::optional<HouseAdvert>& CurrentAdvert() const { return _current; }

    // Blocks until every callback handed to the SDK's own thread so far has run; does
    // nothing with another delivery. For tests and shut-down.
    void WaitForCallbacks();

private:
    struct Slot {
        bool autoCache = false;
        bool loading = false;
        bool loaded = false;
        Engine::SequencePtr timer;  // the load under way, or the retry after a failed one
    };
    struct Listeners;

    Slot* SlotOf(AdSdkType kind);
    void Load(AdSdkType kind);
    void FinishLoad(AdSdkType kind);
    bool PlacementAllows(const std::string& placement) const;
    bool IntervalAllows(AdSdkType kind) const;
    std::string PickCreative();
    bool ShowFullScreen(AdSdkType kind, const std::string& placement);
    void ShowBannerNow();
    void EndAdvert(bool watchedToEnd);
    void Deliver(std::function<void(Listeners&)> callback);
    static bool IsValidAppKey(const std::string& key);

    AdsConfig _config;
    Engine::Random _random;
    std::shared_ptr<Listeners> _listeners;
    std::unique_ptr<AdCallbackThread> _ownThread;
    Delivery _delivery;

    bool _initialized = false;
    bool _hasConsent = false;
    bool _muteIfCallsMuted = false;
    bool _smartBanners = true;
    AdSdkType _kinds = AdSdkType::None;
    Slot _interstitial, _rewarded, _banner;
    bool _bannerWanted = false;
    bool _bannerVisible = false;
    std::string _bannerPlacement;
    std::optional<HouseAdvert> _current;
    Engine::SequencePtr _playTimer;
    std::map<std::string, double, std::less<>> _lastShown;  // placement -> real time
    std::optional<double> _lastInterstitial;                // real time of the last one started
    CreativeFilter _creativeFilter;
    AdvertShownHook _onShown;
    AdvertHiddenHook _onHidden;
};

}  // namespace Ads
