/*
 * Replaces the real SDK with one that has no adverts, no timing and no thread. A test fills the
 * public switches, lets the controller call in, and then reads the logs. Nothing happens by
 * itself: a show or an initialisation is only recorded, and any event that should follow must be
 * sent by the test through the stored listener pointers.
 */
#pragma once

// A recording ad SDK for the controller's tests: it logs every call in order, answers
// is-loaded and can-show from switches, and hands out the registered listeners so a
// test can deliver callbacks, from the main thread or from a thread of its own.

#include <set>
#include <string>
#include <vector>

#include "services/ads/IAdSdk.h"

namespace Ads::Testing {

// Holds no locks, so a test that uses it from a second thread has to join that thread before
// looking at it again.
class FakeAdSdk final : public IAdSdk {
public:
    // withPlacement tells a show without a placement from one with an empty placement name.
    struct ShowCall {
        AdShowStyle style;
        bool withPlacement;
        std::string placement;
    };

    void MuteVideosIfCallsMuted(bool mute) override { calls.push_back(std::string("mute:") + (mute ? "on" : "off")); }
    void SetAutoCache(AdSdkType kinds, bool autoCache) override {
        calls.push_back("autocache:" + Kinds(kinds) + (autoCache ? ":on" : ":off"));
    }
    void SetSmartBanners(bool enabled) override { calls.push_back(std::string("smart:") + (enabled ? "on" : "off")); }
    // Keeps the listener without calling it, so the controller is not told that initialisation is
    // complete.
    void Initialize(const std::string& appKey, AdSdkType kinds, bool hasConsent,
                    IAdSdkInitializationListener* listener) override {
        calls.push_back("init:" + appKey + ":" + Kinds(kinds) + (hasConsent ? ":consent" : ":noconsent"));
        initialization = listener;
    }
    // Registering null leaves an entry of its own, so clearing a listener can be told from setting
    // one.
    void SetBannerCallbacks(IBannerAdListener* listener) override {
        calls.push_back(listener ? "banner-callbacks" : "banner-callbacks:null");
        banner = listener;
    }
    void SetInterstitialCallbacks(IInterstitialAdListener* listener) override {
        calls.push_back(listener ? "interstitial-callbacks" : "interstitial-callbacks:null");
        interstitial = listener;
    }
    void SetRewardedVideoCallbacks(IRewardedVideoAdListener* listener) override {
        calls.push_back(listener ? "rewarded-callbacks" : "rewarded-callbacks:null");
        rewarded = listener;
    }
    // Clears all four pointers under a single log entry. A test that wants to send a late callback
    // has to copy the pointer beforehand.
    void RemoveListeners() override {
        calls.push_back("remove-listeners");
        initialization = nullptr;
        banner = nullptr;
        interstitial = nullptr;
        rewarded = nullptr;
    }

    // Counted, but not written to calls, so extra queries do not upset a comparison of the whole
    // log. The lookup is for one exact kind: a combined value is not found even if its parts are
    // loaded.
    bool IsLoaded(AdSdkType kind) override {
        ++isLoadedQueries;
        return loaded.count(kind) > 0;
    }
    // Logged before the answer is worked out, so refused queries appear too.
    bool CanShow(AdSdkType kind) override {
        canShowPlacements.push_back("(none)");
        return loaded.count(kind) > 0 && !refusedKinds.count(kind);
    }
    bool CanShow(AdSdkType kind, const std::string& placement) override {
        canShowPlacements.push_back(placement);
        return loaded.count(kind) > 0 && !refusedKinds.count(kind) && !refusedPlacements.count(placement);
    }
    // Does not look at loaded, which lets the banner test ask for a banner before there is one. A
    // call is recorded even when showStarts makes it fail.
    bool Show(AdShowStyle style) override {
        shows.push_back({style, false, {}});
        return showStarts;
    }
    bool Show(AdShowStyle style, const std::string& placement) override {
        shows.push_back({style, true, placement});
        return showStarts;
    }
    void Hide(AdSdkType kind) override { calls.push_back("hide:" + Kinds(kind)); }

    // The letters come in a fixed order, whatever way the kinds were combined, so all three give
    // "IBR" and a banner alone gives "B".
    static std::string Kinds(AdSdkType kinds) {
        std::string text;
        if (HasAny(kinds, AdSdkType::Interstitial)) text += "I";
        if (HasAny(kinds, AdSdkType::Banner)) text += "B";
        if (HasAny(kinds, AdSdkType::RewardedVideo)) text += "R";
        return text;
    }

    // Shows and can-show queries go to their own lists, so this log does not tell where they fell
    // among the other calls.
    std::vector<std::string> calls;
    std::vector<ShowCall> shows;
    std::vector<std::string> canShowPlacements;
    int isLoadedQueries = 0;
    std::set<AdSdkType> loaded;
    std::set<AdSdkType> refusedKinds;         // loaded, but can-show says no
    std::set<std::string> refusedPlacements;  // can-show with these placements says no
    bool showStarts = true;                   // what Show returns

    // Not owned. They point at the listeners last registered and are null before that and after
    // RemoveListeners.
    IAdSdkInitializationListener* initialization = nullptr;
    IBannerAdListener* banner = nullptr;
    IInterstitialAdListener* interstitial = nullptr;
    IRewardedVideoAdListener* rewarded = nullptr;
};

}  // namespace Ads::Testing
