#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Exceptions.h"
#include "services/ads/RecordingAdsController.h"

using Ads::AdType;
using Ads::RecordingAdsController;

TEST(RecordingAdsController, KeepsTheControllersPromisesToItsCallers) {
    RecordingAdsController ads;
    std::vector<std::string> heard;
    ads.ShowInterstitial(true, "game_start", [&] { heard.push_back("interstitial"); });
    ads.ShowRewarded(
        true, "get_hint", [&](bool w) { heard.push_back(w ? "watched" : "skipped"); }, [&] { heard.push_back("failed"); });
    ads.ShowRewarded(false, "clear_statistics", {}, [&] { heard.push_back("failed 2"); });
    ads.ShowBanner(std::nullopt, [&] { heard.push_back("banner"); });

    ASSERT_EQ(ads.requests.size(), 4u);
    EXPECT_EQ(ads.requests[1].type, AdType::Rewarded);
    EXPECT_TRUE(ads.requests[1].wait);
    EXPECT_EQ(ads.requests[2].placement, "clear_statistics");
    EXPECT_TRUE(ads.bannerVisible);

    EXPECT_EQ(ads.FailRewarded(), 2);
    EXPECT_EQ(ads.FinishRewarded(true), 0) << "a caller heard two outcomes";
    EXPECT_EQ(ads.FinishInterstitial(), 1);
    EXPECT_EQ(ads.ReportBannerShown(), 1);
    EXPECT_EQ(ads.ReportBannerShown(), 0);
    EXPECT_EQ(heard, (std::vector<std::string>{"failed", "failed 2", "interstitial", "banner"}));

    ads.HideBanner();
    EXPECT_FALSE(ads.bannerVisible);
    EXPECT_EQ(ads.hideBannerCalls, 1);
    ads.Initialize(false);
    EXPECT_EQ(ads.initializedWith, false);
    EXPECT_THROW(ads.CanShow(static_cast<AdType>(0)), Engine::ArgumentOutOfRangeException);
}
