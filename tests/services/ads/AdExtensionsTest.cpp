#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/Runtime.h"
#include "services/ads/AdExtensions.h"
#include "services/ads/ILoadingScreen.h"
#include "services/ads/ISplashScreen.h"
#include "services/ads/RecordingAdsController.h"

using Ads::AdExtensions;
using Ads::AdType;
using Ads::RecordingAdsController;

namespace {

// A splash with the real one's timing: in the advert look it completes 0.4 s of fade
// plus 1 s after Show, and 0.4 s after Hide.
class TimedSplash final : public Ads::ISplashScreen {
public:
    explicit TimedSplash(std::vector<std::string>& log) : _log(log) {}
    void Show(bool forAds, bool animate, std::function<void()> onComplete) override {
        _log.push_back(std::string("splash:show") + (forAds ? ":ads" : "") + (animate ? ":animated" : ""));
        visible = true;
        After(forAds ? 1.4f : 0.4f, std::move(onComplete), "splash:shown");
    }
    void Hide(bool animate, std::function<void()> onComplete) override {
        _log.push_back(std::string("splash:hide") + (animate ? ":animated" : ""));
        After(
            0.4f,
            [this, onComplete = std::move(onComplete)] {
                visible = false;
                if (onComplete) onComplete();
            },
            "splash:hidden");
    }
    bool visible = false;

private:
    // Writes the note before running the callback, so "splash:hidden" stands ahead of the "done"
    // it leads to. The delayed call keeps a pointer to this splash, which must still exist when
    // the runtime ticks.
    void After(float seconds, std::function<void()> then, std::string note) {
        Engine::Runtime::Current().GetTweens().DelayedCall(seconds, [this, then = std::move(then), note] {
            _log.push_back(note);
            if (then) then();
        });
    }
    std::vector<std::string>& _log;
};

class RecordingLoader final : public Ads::ILoadingScreen {
public:
    explicit RecordingLoader(std::vector<std::string>& log) : _log(log) {}
    void Show() override { _log.push_back("loader:show"); }
    void Close() override { _log.push_back("loader:close"); }

private:
    std::vector<std::string>& _log;
};

}  // namespace

class AdExtensionsTest : public ::testing::Test {
protected:
    // Ticks in quarter seconds, which a float holds exactly, and rounds up to a whole tick:
    // Advance(2.0f) makes 8 ticks, while 0.3f would make 2 and pass 0.5 s.
    void Advance(float seconds) {
        for (float t = 0.0f; t < seconds; t += 0.25f) runtime.Tick(0.25f);
    }
    std::function<void()> Note(std::string what) {
        return [this, what] { log.push_back(what); };
    }

    // Members are built in this order: the log has to come before the splash and the loader, which
    // keep references to it.
    Engine::Runtime runtime;
    std::vector<std::string> log;
    RecordingAdsController ads;
    TimedSplash splash{log};
    RecordingLoader loader{log};
};

TEST_F(AdExtensionsTest, WithoutAnInterstitialTheSplashNeverShowsAndTheCallerGoesOnAtOnce) {
    AdExtensions::ShowInterstitialWithSplash(ads, splash, "game_start", Note("done"));
    EXPECT_EQ(log, std::vector<std::string>{"done"});
    EXPECT_TRUE(ads.requests.empty());
    // The helper did ask whether an advert could show, and passed the placement along, even though
    // it requested none.
    ASSERT_EQ(ads.canShowPlacements.size(), 1u);
    EXPECT_EQ(ads.canShowPlacements[0], "game_start");
    // Lets more than the splash's 1.4 s go by to prove that nothing arrives late.
    Advance(3.0f);
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(AdExtensionsTest, ALoadedInterstitialShowsAtOnceOverTheSplashAndTheCallerGoesOnOnceItIsGone) {
    ads.canShowInterstitial = true;
    AdExtensions::ShowInterstitialWithSplash(ads, splash, "game_restart", Note("done"));
    EXPECT_EQ(log, std::vector<std::string>{"splash:show:ads:animated"});
    ASSERT_EQ(ads.requests.size(), 1u) << "no wait with a spinner for an advert that is there";
    EXPECT_EQ(ads.requests[0].type, AdType::Interstitial);
    EXPECT_FALSE(ads.requests[0].wait);
    EXPECT_EQ(ads.requests[0].placement, "game_restart");

    Advance(2.0f);  // the advert plays
    ads.FinishInterstitial();
    Advance(0.25f);
    EXPECT_EQ(log.back(), "splash:hide:animated");
    Advance(0.25f);
    EXPECT_EQ(log, (std::vector<std::string>{"splash:show:ads:animated", "splash:shown", "splash:hide:animated", "splash:hidden",
                                             "done"}));
    EXPECT_FALSE(splash.visible);
}

// The loader shows only while an advert is awaited: one that can show covers the screen
// itself, and without one nor a wait the flow goes on at once.
TEST_F(AdExtensionsTest, TheInterstitialLoaderShowsOnlyWhileAnAdvertIsAwaited) {
    struct Case {
        bool canShow;
        bool wait;
        std::vector<std::string> expected;
    };
    // Only the first row, with no advert ready but a wait allowed, brings up the loader, and it
    // must close before the caller goes on.
    const std::vector<Case> cases = {
        {false, true, {"loader:show", "loader:close", "done"}},
        {false, false, {"done"}},
        {true, true, {"done"}},
        {true, false, {"done"}},
    };
    for (const Case& c : cases) {
        log.clear();
        ads.canShowInterstitial = c.canShow;
        AdExtensions::ShowInterstitialWithLoader(ads, loader, c.wait, "game_win", Note("done"));
        ASSERT_FALSE(ads.requests.empty());
        // The controller is not reset between rows and its requests pile up, so the last one
        // belongs to this row.
        EXPECT_EQ(ads.requests.back().wait, c.wait);
        EXPECT_EQ(ads.requests.back().placement, "game_win");
        EXPECT_EQ(ads.FinishInterstitial(), 1);
        EXPECT_EQ(log, c.expected) << "canShow=" << c.canShow << " wait=" << c.wait;
    }
}

TEST_F(AdExtensionsTest, TheRewardedLoaderClosesOnEveryOutcomeThenOneCallbackRuns) {
    struct Case {
        const char* name;
        std::function<void(RecordingAdsController&)> outcome;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"watched", [](RecordingAdsController& a) { a.FinishRewarded(true); }, {"loader:show", "loader:close", "finished:1"}},
        {"closed early",
         [](RecordingAdsController& a) { a.FinishRewarded(false); },
         {"loader:show", "loader:close", "finished:0"}},
        {"no video", [](RecordingAdsController& a) { a.FailRewarded(); }, {"loader:show", "loader:close", "failed"}},
    };
    for (const Case& c : cases) {
        log.clear();
        AdExtensions::ShowRewardedWithLoader(
            ads, loader, true, "clear_statistics",
            [this](bool succeed) { log.push_back(std::string("finished:") + (succeed ? "1" : "0")); }, Note("failed"));
        EXPECT_TRUE(ads.requests.back().wait) << c.name;
        EXPECT_EQ(ads.requests.back().type, AdType::Rewarded) << c.name;
        c.outcome(ads);
        EXPECT_EQ(log, c.expected) << c.name;
    }
    // A video that can show at once needs no loader.
    log.clear();
    ads.canShowRewarded = true;
    AdExtensions::ShowRewardedWithLoader(
        ads, loader, true, "get_hint", [this](bool succeed) { log.push_back(std::string("finished:") + (succeed ? "1" : "0")); },
        Note("failed"));
    ads.FinishRewarded(true);
    EXPECT_EQ(log, std::vector<std::string>{"finished:1"});
}
