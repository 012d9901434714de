#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/runtime/Runtime.h"
#include "engine/system/AppInfo.h"
#include "services/ads/AdsConfig.h"
#include "services/ads/AdsController.h"
#include "services/ads/HouseAdsSdk.h"

using Ads::AdSdkType;
using Ads::AdType;

// The controller over the desktop SDK, whose callbacks really come from its own thread.
class AdsControllerWithHouseAdsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::AppInfo::SetInternetReachable(true);
        Ads::AdsConfig config;
        config.appKey = std::string(48, 'f');
        // A load takes 2 s, well inside the controller's five-second wait. The 30 s retry delay is
        // longer than a test runs after a failed load, so no second attempt gets in the way.
        config.loadDelaySeconds = 2.0f;
        config.retryDelaySeconds = 30.0f;
        config.interstitialSeconds = 3.0f;
        config.rewardedSeconds = 4.0f;
        sdk = std::make_shared<Ads::HouseAdsSdk>(config, 11);
        // Records the placement of each advert as it comes up, which is how the tests see what is
        // on screen.
        sdk->SetOverlayHooks([this](const Ads::HouseAdvert& ad) { onScreen.push_back(ad.placement); }, {});
        ads = std::make_unique<Ads::AdsController>(sdk, config.appKey, runtime.DispatcherHandle());
        ads->Initialize(false);
    }
    // Removes the controller while the SDK and the runtime it relies on are still alive.
    void TearDown() override { ads.reset(); }

    // Frames of a quarter second; before each, whatever the SDK thread has sent arrives.
    void Advance(float seconds) {
        for (float t = 0.0f; t < seconds; t += 0.25f) {
            sdk->WaitForCallbacks();
            runtime.Tick(0.25f);
        }
        // The last tick may itself have set off callbacks. They are collected and handled here in
        // a frame of zero length, so the clock does not move further.
        sdk->WaitForCallbacks();
        runtime.Tick(0.0f);
    }

    Engine::Runtime runtime;
    std::shared_ptr<Ads::HouseAdsSdk> sdk;
    std::unique_ptr<Ads::AdsController> ads;
    std::vector<std::string> onScreen;
};

// Loading began with Initialize in SetUp. At 1.75 s nothing has loaded, at 2.25 s the advert is
// up, and 3.25 s more outlasts its 3 s on screen.
TEST_F(AdsControllerWithHouseAdsTest, AWaitingInterstitialIsShownWhenItLoadsAndFinishesWhenItCloses) {
    EXPECT_TRUE(sdk->IsInitialized());
    // The false given to Initialize in SetUp has passed through the controller to the SDK.
    EXPECT_FALSE(sdk->HasConsent());
    EXPECT_TRUE(sdk->MutesVideosIfCallsMuted());
    EXPECT_FALSE(sdk->SmartBanners());

    std::vector<std::thread::id> finishedOn;
    ads->ShowInterstitial(true, "game_start", [&] { finishedOn.push_back(std::this_thread::get_id()); });
    Advance(1.75f);
    EXPECT_TRUE(onScreen.empty());
    Advance(0.5f);
    EXPECT_EQ(onScreen, std::vector<std::string>{"game_start"});
    EXPECT_TRUE(finishedOn.empty());
    Advance(3.25f);
    EXPECT_EQ(finishedOn, std::vector<std::thread::id>{std::this_thread::get_id()});
    EXPECT_FALSE(sdk->CurrentAdvert().has_value());
}

TEST_F(AdsControllerWithHouseAdsTest, RewardedVideosWatchedOrClosedEarlyAndAFailedLoadDuringTheWait) {
    Advance(2.0f);
    ASSERT_TRUE(ads->CanShow(AdType::Rewarded, "get_hint"));

    // One list for all the requests, so it shows the order of the outcomes as well as their
    // number.
    std::vector<std::string> heard;
    auto onFinished = [&](bool watched) { heard.push_back(watched ? "watched" : "not watched"); };
    auto onFail = [&] { heard.push_back("failed"); };

    ads->ShowRewarded(true, "get_hint", onFinished, onFail);
    // The video lasts 4 s, so it runs to its end and closes by itself.
    Advance(4.25f);
    EXPECT_EQ(heard, std::vector<std::string>{"watched"});

    Advance(2.0f);  // the next video is cached after the close
    ads->ShowRewarded(true, "clear_statistics", onFinished, onFail);
    Advance(1.0f);
    // Closed one second into a four-second video, which must count as not watched.
    sdk->CloseAdvert();
    Advance(0.25f);
    EXPECT_EQ(heard, (std::vector<std::string>{"watched", "not watched"}));

    // The reload after that close fails while the next caller waits.
    sdk->SetFailLoading(true);
    ads->ShowRewarded(true, "get_hint", onFinished, onFail);
    // Past the 2 s load but short of the five-second wait, so the answer comes from the failed
    // load: a finish with false and not the fail callback.
    Advance(2.25f);
    EXPECT_EQ(heard, (std::vector<std::string>{"watched", "not watched", "not watched"}));
    Advance(5.0f);
    EXPECT_EQ(heard.size(), 3u);

    // Nothing left to load: the next waiting caller times out and hears the failure.
    ads->ShowRewarded(true, "get_hint", onFinished, onFail);
    // Under 13 s have passed since the early close, far less than the retry delay. No load event
    // arrives, and the wait itself ends the request.
    Advance(5.25f);
    EXPECT_EQ(heard.back(), "failed");
    EXPECT_EQ(heard.size(), 4u);
}

// The request is made before the banner has loaded and is kept by the SDK, which shows it once the
// 2 s load is done.
TEST_F(AdsControllerWithHouseAdsTest, TheBannerCallerHearsItShownOnceLoaded) {
    int shown = 0;
    ads->ShowBanner(std::nullopt, [&] { ++shown; });
    Advance(1.75f);
    EXPECT_EQ(shown, 0);
    Advance(0.5f);
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(sdk->IsBannerVisible());
    ads->HideBanner();
    // No Advance is needed, as hiding takes effect within the call.
    EXPECT_FALSE(sdk->IsBannerVisible());
}

TEST(AdsControllerDefault, IsAControllerOverTheHouseAdvertsThatShowsNothingBeforeInitialisation) {
    Engine::Runtime runtime;
    auto made = Ads::AdsController::CreateDefault();
    Ads::AdsController& first = *made;
    EXPECT_NE(std::dynamic_pointer_cast<Ads::HouseAdsSdk>(first.Sdk()), nullptr);
    for (AdType type : {AdType::Banner, AdType::Interstitial, AdType::Rewarded}) EXPECT_FALSE(first.CanShow(type));
    bool finished = false;
    first.ShowInterstitial(false, "game_win", [&] { finished = true; });
    EXPECT_TRUE(finished);
}
