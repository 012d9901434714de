#pragma once

// The ad-mediation SDK as the game needs it: initialise with an application key and a
// set of kinds, cache adverts, answer is-loaded and can-show, show and hide, and report
// through the four listener interfaces. AdsController is its only user; HouseAdsSdk is
// the desktop form, and a phone port puts the real SDK's binding behind this.
//
// Calls are made on the main thread. Callbacks may arrive on any thread, at any time
// after the call that caused them. Show returns false, with no callback, when it could
// not start at all; a show that started reports shown, show failed or closed later.
// Setting a listener to null stops its callbacks: once the call returns, none of the
// old listener's callbacks is running or will run.

#include <string>

#include "services/ads/AdSdkType.h"
#include "services/ads/AdShowStyle.h"

namespace Ads {

class IAdSdkInitializationListener;
class IBannerAdListener;
class IInterstitialAdListener;
class IRewardedVideoAdListener;

class IAdSdk {
public:
    virtual ~IAdSdk() = default;

    virtual void MuteVideosIfCallsMuted(bool mute) = 0;
    virtual void SetAutoCache(AdSdkType kinds, bool autoCache) = 0;
    virtual void SetSmartBanners(bool enabled) = 0;
    // hasConsent: whether the player agreed to personalised advertising.
    virtual void Initialize(const std::string& appKey, AdSdkType kinds, bool hasConsent,
                            IAdSdkInitializationListener* listener) = 0;

    virtual void SetBannerCallbacks(IBannerAdListener* listener) = 0;
    virtual void SetInterstitialCallbacks(IInterstitialAdListener* listener) = 0;
    virtual void SetRewardedVideoCallbacks(IRewardedVideoAdListener* listener) = 0;
    // Drops every listener, the initialisation listener included, with the guarantee
    // above: for an owner about to go away.
    virtual void RemoveListeners() = 0;

    virtual bool IsLoaded(AdSdkType kind) = 0;
    virtual bool CanShow(AdSdkType kind) = 0;
    virtual bool CanShow(AdSdkType kind, const std::string& placement) = 0;
    virtual bool Show(AdShowStyle style) = 0;
    virtual bool Show(AdShowStyle style, const std::string& placement) = 0;
    virtual void Hide(AdSdkType kind) = 0;
};

}  // namespace Ads
