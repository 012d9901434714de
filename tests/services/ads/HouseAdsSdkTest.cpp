#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/runtime/Runtime.h"
#include "services/ads/AdsConfig.h"
#include "services/ads/HouseAdsSdk.h"
#include "services/ads/IAdSdkInitializationListener.h"
#include "services/ads/IBannerAdListener.h"
#include "services/ads/IInterstitialAdListener.h"
#include "services/ads/IRewardedVideoAdListener.h"

using Ads::AdSdkType;
using Ads::AdShowStyle;
using Ads::HouseAdsSdk;

namespace {

// Has the 48 hexadecimal characters that Initialize demands, with upper and lower case digits
// mixed so that both are seen to be accepted.
const std::string Key = "0123456789ABCDEF0123456789abcdef0123456789abcdef";
constexpr AdSdkType All = AdSdkType::Interstitial | AdSdkType::Banner | AdSdkType::RewardedVideo;

// Writes every callback down, with the thread it came on.
class RecordingListener final : public Ads::IAdSdkInitializationListener,
                                public Ads::IBannerAdListener,
                                public Ads::IInterstitialAdListener,
                                public Ads::IRewardedVideoAdListener {
public:
    // Returns a copy made under the lock, so a test can compare or walk it while callbacks may
    // still arrive on another thread.
    std::vector<std::string> Events() {
        std::lock_guard lock(_mutex);
        return _events;
    }
    std::vector<std::thread::id> Threads() {
        std::lock_guard lock(_mutex);
        return _threads;
    }
    // Empties both lists under one lock to keep them in step. Tests call it after loading so that
    // the next exact comparison starts at the show.
    void Clear() {
        std::lock_guard lock(_mutex);
        _events.clear();
        _threads.clear();
    }

    void OnInitializationFinished(const std::vector<std::string>& errors) override {
        // Just the first error is kept, which is enough to tell a rejected key from a good start.
        Note(errors.empty() ? "init:ok" : "init:" + errors.front());
    }
    void OnBannerLoaded(int, bool) override { Note("banner:loaded"); }
    void OnBannerFailedToLoad() override { Note("banner:load-failed"); }
    void OnBannerShown() override { Note("banner:shown"); }
    void OnBannerShowFailed() override { Note("banner:show-failed"); }
    void OnBannerClicked() override { Note("banner:clicked"); }
    void OnBannerExpired() override { Note("banner:expired"); }
    void OnInterstitialLoaded(bool) override { Note("interstitial:loaded"); }
    void OnInterstitialFailedToLoad() override { Note("interstitial:load-failed"); }
    void OnInterstitialShowFailed() override { Note("interstitial:show-failed"); }
    void OnInterstitialShown() override { Note("interstitial:shown"); }
    void OnInterstitialClosed() override { Note("interstitial:closed"); }
    void OnInterstitialClicked() override { Note("interstitial:clicked"); }
    void OnInterstitialExpired() override { Note("interstitial:expired"); }
    void OnRewardedVideoLoaded(bool) override { Note("rewarded:loaded"); }
    void OnRewardedVideoFailedToLoad() override { Note("rewarded:load-failed"); }
    void OnRewardedVideoShowFailed() override { Note("rewarded:show-failed"); }
    void OnRewardedVideoShown() override { Note("rewarded:shown"); }
    void OnRewardedVideoFinished(double amount, const std::string& currency) override {
        // The cast drops the fraction, so an amount of 1.0 is noted as "rewarded:finished:1:hint"
        // rather than with the six decimals std::to_string gives a double.
        Note("rewarded:finished:" + std::to_string(static_cast<int>(amount)) + ":" + currency);
    }
    // The flag is folded into the event name, so a video watched to the end and one stopped early
    // differ in a plain string comparison.
    void OnRewardedVideoClosed(bool finished) override { Note(finished ? "rewarded:closed:end" : "rewarded:closed:early"); }
    void OnRewardedVideoExpired() override { Note("rewarded:expired"); }
    void OnRewardedVideoClicked() override { Note("rewarded:clicked"); }

private:
    // Runs on whichever thread delivers the callback. Both lists grow under the same lock, so
    // entry n of each belongs to the same callback.
    void Note(std::string event) {
        std::lock_guard lock(_mutex);
        _events.push_back(std::move(event));
        _threads.push_back(std::this_thread::get_id());
    }
    std::mutex _mutex;
    std::vector<std::string> _events;
    std::vector<std::thread::id> _threads;
};

Ads::AdsConfig Config() {
    Ads::AdsConfig config;
    config.appKey = Key;
    config.fillRate = 1.0;
    config.loadDelaySeconds = 1.0f;
    config.retryDelaySeconds = 4.0f;
    config.interstitialSeconds = 3.0f;
    config.rewardedSeconds = 6.0f;
    config.creatives = {"house.one"};
    // Off here: the tests of the shared interval set it themselves.
    config.interstitialIntervalSeconds = 0.0f;
    return config;
}

// Delivers at once, on the calling (main) thread.
void AtOnce(std::function<void()> work) { work(); }

}  // namespace

// Holds what outlives the SDK under test. The SDK is a local of the test body, so it is destroyed
// before the listener and the lists its hooks write to.
class HouseAdsSdkTest : public ::testing::Test {
protected:
    // A started SDK with automatic caching of the given kinds, callbacks delivered at once.
    std::unique_ptr<HouseAdsSdk> Start(Ads::AdsConfig config, AdSdkType autoCache = All) {
        // The fixed seed 7 keeps any random draw the same from run to run.
        auto sdk = std::make_unique<HouseAdsSdk>(std::move(config), 7, AtOnce);
        Listen(*sdk);
        // Set before Initialize so that the first loads begin with initialization; turning caching
        // on does not load anything by itself beforehand.
        sdk->SetAutoCache(autoCache, true);
        sdk->Initialize(Key, All, true, &listener);
        return sdk;
    }
    void Listen(HouseAdsSdk& sdk) {
        sdk.SetBannerCallbacks(&listener);
        sdk.SetInterstitialCallbacks(&listener);
        sdk.SetRewardedVideoCallbacks(&listener);
        // The hooks stand in for the screen: an advert that opens lands in shown and a kind that
        // closes lands in hidden, separate from the listener's events and untouched by its Clear.
        sdk.SetOverlayHooks([this](const Ads::HouseAdvert& ad) { shown.push_back(ad); },
                            [this](AdSdkType kind) { hidden.push_back(kind); });
    }
    // Steps the clock in quarter seconds, which floats add up exactly. A span that is not a
    // multiple of 0.25 is rounded up: 0.3 gives two ticks, or 0.5 s.
    void Advance(float seconds) {
        for (float t = 0.0f; t < seconds; t += 0.25f) runtime.Tick(0.25f);
    }
    // For tests where other events may come in between and the order does not matter; the rest
    // compare the whole list.
    bool Heard(const std::string& event) {
        for (const auto& e : listener.Events())
            if (e == event) return true;
        return false;
    }

    // The SDK is not handed this object, yet its timers move only when this runtime ticks, so a
    // test without Advance stands still in time.
    Engine::Runtime runtime;
    RecordingListener listener;
    std::vector<Ads::HouseAdvert> shown;
    std::vector<AdSdkType> hidden;
};

TEST_F(HouseAdsSdkTest, AutomaticCachingLoadsEachKindAfterTheLoadDelay) {
    auto sdk = Start(Config());
    EXPECT_TRUE(sdk->IsInitialized());
    EXPECT_TRUE(sdk->HasConsent());
    // Inline delivery means the result is already recorded when Initialize returns, and no load
    // has reported yet.
    EXPECT_EQ(listener.Events(), std::vector<std::string>{"init:ok"});
    Advance(0.75f);
    EXPECT_FALSE(sdk->IsLoaded(AdSdkType::Interstitial));
    EXPECT_FALSE(sdk->CanShow(AdSdkType::Interstitial));
    // The total is now 1.25 s, past the 1 s load delay that 0.75 s fell short of.
    Advance(0.5f);
    for (AdSdkType kind : {AdSdkType::Interstitial, AdSdkType::Banner, AdSdkType::RewardedVideo}) {
        EXPECT_TRUE(sdk->IsLoaded(kind));
        EXPECT_TRUE(sdk->CanShow(kind));
    }
    EXPECT_TRUE(Heard("interstitial:loaded"));
    EXPECT_TRUE(Heard("banner:loaded"));
    EXPECT_TRUE(Heard("rewarded:loaded"));
}

TEST_F(HouseAdsSdkTest, NothingLoadsBeforeInitialisationOrWithABadKey) {
    struct Case {
        const char* name;
        std::string key;
        bool initialise;
    };
    for (const Case& c : {Case{"not initialised", Key, false}, Case{"short key", "abc123", true},
                          Case{"not hexadecimal", std::string(47, 'a') + "g", true}, Case{"empty key", "", true}}) {
        RecordingListener heard;
        HouseAdsSdk sdk(Config(), 1, AtOnce);
        sdk.SetInterstitialCallbacks(&heard);
        sdk.SetAutoCache(All, true);
        if (c.initialise) sdk.Initialize(c.key, All, false, &heard);
        Advance(2.0f);
        EXPECT_FALSE(sdk.IsInitialized()) << c.name;
        EXPECT_FALSE(sdk.IsLoaded(AdSdkType::Interstitial)) << c.name;
        EXPECT_FALSE(sdk.Show(AdShowStyle::Interstitial)) << c.name;
        if (c.initialise)
            EXPECT_EQ(heard.Events(), std::vector<std::string>{"init:The application key must be 48 hexadecimal characters."})
                << c.name;
        else EXPECT_TRUE(heard.Events().empty()) << c.name;
    }
}

TEST_F(HouseAdsSdkTest, AFailedLoadIsRetriedAfterTheRetryDelay) {
    auto config = Config();
    config.failLoading = true;
    auto sdk = Start(config, AdSdkType::Interstitial);
    Advance(1.0f);
    EXPECT_EQ(listener.Events(), (std::vector<std::string>{"init:ok", "interstitial:load-failed"}));
    // Switched back while the retry is still waiting, so the second attempt succeeds under the new
    // setting.
    sdk->SetFailLoading(false);
    Advance(3.75f);  // the retry waits 4 s, then the load takes 1 s
    EXPECT_FALSE(sdk->IsLoaded(AdSdkType::Interstitial));
    // The first load failed at 1 s, so the retry starts at 5 s and fills at 6 s. The check above
    // was at 4.75 s; this one is at 6.25 s.
    Advance(1.5f);
    EXPECT_TRUE(sdk->IsLoaded(AdSdkType::Interstitial));
    EXPECT_EQ(listener.Events().back(), "interstitial:loaded");
}

TEST_F(HouseAdsSdkTest, TheFillRateDecidesHowOftenALoadFillsAndTheSeedRepeatsTheDraws) {
    // Runs 200 load attempts on a fresh SDK and returns which ones filled. Automatic caching is
    // not switched on here, so each round asks for its own load and gives it the full 1 s delay.
    auto fills = [this](double rate, std::uint64_t seed) {
        auto config = Config();
        config.fillRate = rate;
        HouseAdsSdk sdk(config, seed, AtOnce);
        sdk.Initialize(Key, All, true, nullptr);
        std::vector<bool> outcomes;
        for (int i = 0; i < 200; ++i) {
            sdk.Cache(AdSdkType::Interstitial);
            Advance(1.0f);
            outcomes.push_back(sdk.IsLoaded(AdSdkType::Interstitial));
            if (outcomes.back()) {
                // Showing uses up the loaded advert and closing frees the screen, so the next
                // round needs a new draw instead of finding the old advert.
                sdk.Show(AdShowStyle::Interstitial);
                sdk.CloseAdvert();
            }
        }
        return outcomes;
    };
    auto count = [](const std::vector<bool>& v) { return static_cast<int>(std::count(v.begin(), v.end(), true)); };
    EXPECT_EQ(count(fills(1.0, 3)), 200);
    EXPECT_EQ(count(fills(0.0, 3)), 0);
    const auto half = fills(0.5, 3);
    // 200 draws at 0.5 average 100 with a standard deviation of about 7, so 70 and 130 lie more
    // than four deviations out. The seed is fixed, so the outcome does not vary between runs.
    EXPECT_GT(count(half), 70);
    EXPECT_LT(count(half), 130);
    // Compares the whole sequence of outcomes, not just the count, which two different sequences
    // could share.
    EXPECT_EQ(fills(0.5, 3), half) << "the same seed drew differently";
}

TEST_F(HouseAdsSdkTest, AnInterstitialPlaysForItsDurationThenCloses) {
    auto sdk = Start(Config(), AdSdkType::Interstitial);
    Advance(1.0f);
    listener.Clear();
    ASSERT_TRUE(sdk->Show(AdShowStyle::Interstitial, "game_win"));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].kind, AdSdkType::Interstitial);
    EXPECT_EQ(shown[0].placement, "game_win");
    EXPECT_EQ(shown[0].creative, "house.one");
    EXPECT_EQ(shown[0].durationSeconds, 3.0f);
    ASSERT_TRUE(sdk->CurrentAdvert().has_value());
    EXPECT_FALSE(sdk->CanShow(AdSdkType::Interstitial)) << "the shown advert still counts as loaded";

    // Long enough for another 1 s load to finish, so the check below shows that caching waits for
    // the close.
    Advance(2.75f);
    EXPECT_EQ(listener.Events(), std::vector<std::string>{"interstitial:shown"});
    EXPECT_FALSE(sdk->IsLoaded(AdSdkType::Interstitial)) << "the next one loaded under the advert";
    // Now 3.25 s after the show; the advert closed at 3 s and the next load is under way, due at 4
    // s.
    Advance(0.5f);
    EXPECT_EQ(listener.Events(), (std::vector<std::string>{"interstitial:shown", "interstitial:closed"}));
    EXPECT_EQ(hidden, std::vector<AdSdkType>{AdSdkType::Interstitial});
    EXPECT_FALSE(sdk->CurrentAdvert().has_value());
    Advance(1.0f);
    EXPECT_TRUE(sdk->IsLoaded(AdSdkType::Interstitial)) << "the next advert is cached after the close";
}

TEST_F(HouseAdsSdkTest, LoadingAndPlayingRunInRealTimeWhileTheGameIsFrozen) {
    // With a time scale of zero, scaled game time stands still, so the load and the close can only
    // come from timers that run on unscaled time.
    runtime.GetTime().SetTimeScale(0.0f);
    auto sdk = Start(Config(), AdSdkType::Interstitial);
    Advance(1.0f);
    ASSERT_TRUE(sdk->IsLoaded(AdSdkType::Interstitial));
    ASSERT_TRUE(sdk->Show(AdShowStyle::Interstitial));
    Advance(3.0f);
    EXPECT_TRUE(Heard("interstitial:closed"));
}

TEST_F(HouseAdsSdkTest, ARewardedVideoRewardsOnlyWhenWatchedToTheEnd) {
    auto sdk = Start(Config(), AdSdkType::RewardedVideo);
    Advance(1.0f);
    listener.Clear();
    ASSERT_TRUE(sdk->Show(AdShowStyle::RewardedVideo, "get_hint"));
    Advance(6.25f);
    EXPECT_EQ(listener.Events(), (std::vector<std::string>{"rewarded:shown", "rewarded:finished:1:hint", "rewarded:closed:end"}));

    Advance(1.0f);
    listener.Clear();
    ASSERT_TRUE(sdk->Show(AdShowStyle::RewardedVideo, "get_hint"));
    Advance(2.0f);
    sdk->CloseAdvert();
    EXPECT_EQ(listener.Events(), (std::vector<std::string>{"rewarded:shown", "rewarded:closed:early"}));
    Advance(6.0f);
    EXPECT_EQ(listener.Events(), (std::vector<std::string>{"rewarded:shown", "rewarded:closed:early", "rewarded:loaded"}))
        << "the stopped play timer still ran";
    sdk->CloseAdvert();  // nothing on screen: nothing happens
    EXPECT_EQ(hidden.size(), 2u);
}

TEST_F(HouseAdsSdkTest, ShowingCanBeMadeToFailAndAnAdvertNotLoadedDoesNotStart) {
    auto sdk = Start(Config(), AdSdkType::Interstitial | AdSdkType::RewardedVideo);
    EXPECT_FALSE(sdk->Show(AdShowStyle::Interstitial)) << "nothing loaded yet";
    Advance(1.0f);
    listener.Clear();
    sdk->SetFailShowing(true);
    // True means the request was accepted, not that an advert appeared: the failure arrives
    // through the callback. The failed interstitial does not occupy the screen, so the rewarded
    // video gets its own attempt.
    EXPECT_TRUE(sdk->Show(AdShowStyle::Interstitial));
    EXPECT_TRUE(sdk->Show(AdShowStyle::RewardedVideo));
    EXPECT_EQ(listener.Events(), (std::vector<std::string>{"interstitial:show-failed", "rewarded:show-failed"}));
    EXPECT_TRUE(shown.empty());
    // A failed show still uses up the loaded advert, so a new one has to load for 1 s.
    EXPECT_FALSE(sdk->IsLoaded(AdSdkType::Interstitial));
    Advance(1.0f);
    EXPECT_TRUE(sdk->IsLoaded(AdSdkType::Interstitial)) << "a failed show is not re-cached";
}

TEST_F(HouseAdsSdkTest, OnlyOneFullScreenAdvertAtATime) {
    auto sdk = Start(Config(), AdSdkType::Interstitial | AdSdkType::RewardedVideo);
    Advance(1.0f);
    ASSERT_TRUE(sdk->Show(AdShowStyle::Interstitial));
    EXPECT_FALSE(sdk->CanShow(AdSdkType::RewardedVideo));
    EXPECT_FALSE(sdk->Show(AdShowStyle::RewardedVideo));
    Advance(3.0f);
    // The interstitial ended at exactly 3 s. The rewarded video had stayed loaded behind it, so it
    // starts without another load.
    EXPECT_TRUE(sdk->Show(AdShowStyle::RewardedVideo));
}

TEST_F(HouseAdsSdkTest, PlacementsCanBeSwitchedOffOrSpacedOut) {
    auto config = Config();
    // A 1 s advert closes and reloads well inside the 10 s spacing, so a refusal below comes from
    // the spacing and not from an empty slot.
    config.interstitialSeconds = 1.0f;
    // The first value switches the placement on or off, the second is the least number of seconds
    // between its shows.
    config.placements["game_win"] = {false, 0.0f};
    config.placements["game_start"] = {true, 10.0f};
    auto sdk = Start(config, AdSdkType::Interstitial);
    Advance(1.0f);
    EXPECT_FALSE(sdk->CanShow(AdSdkType::Interstitial, "game_win"));
    EXPECT_FALSE(sdk->Show(AdShowStyle::Interstitial, "game_win"));
    EXPECT_TRUE(sdk->CanShow(AdSdkType::Interstitial, "game_unpause")) << "an unlisted placement is allowed";

    ASSERT_TRUE(sdk->Show(AdShowStyle::Interstitial, "game_start"));
    // Shown at 1 s, closed at 2 s and reloaded at 3 s; the clock now reads 4 s, 3 s into the
    // spacing of 10. Another placement is not held back by it.
    Advance(3.0f);
    ASSERT_TRUE(sdk->IsLoaded(AdSdkType::Interstitial));
    EXPECT_FALSE(sdk->CanShow(AdSdkType::Interstitial, "game_start"));
    EXPECT_TRUE(sdk->CanShow(AdSdkType::Interstitial, "game_continue"));
    // The clock reads 11 s, exactly 10 s after the show but 9 s after the close, so the spacing
    // counts from the show and its end is inclusive.
    Advance(7.0f);
    EXPECT_TRUE(sdk->CanShow(AdSdkType::Interstitial, "game_start"));
}

TEST_F(HouseAdsSdkTest, TwoInterstitialPlacementsInsideTheSharedIntervalShowOneAdvert) {
    auto config = Config();
    config.interstitialSeconds = 1.0f;
    config.interstitialIntervalSeconds = 180.0f;
    config.placements["game_restart"] = {true, 60.0f};
    config.placements["game_win"] = {true, 60.0f};
    auto sdk = Start(config, AdSdkType::Interstitial | AdSdkType::RewardedVideo);
    Advance(1.0f);
    ASSERT_TRUE(sdk->Show(AdShowStyle::Interstitial, "game_restart"));
    Advance(40.0f);  // the restart advert is over and the next one loaded
    ASSERT_TRUE(sdk->IsLoaded(AdSdkType::Interstitial));
    EXPECT_FALSE(sdk->CanShow(AdSdkType::Interstitial, "game_win")) << "its own 60 s are not the whole rule";
    EXPECT_FALSE(sdk->Show(AdShowStyle::Interstitial, "game_win"));
    EXPECT_FALSE(sdk->Show(AdShowStyle::Interstitial)) << "nor does leaving the placement out get round it";
    EXPECT_TRUE(sdk->Show(AdShowStyle::RewardedVideo, "get_hint")) << "a video the player asks for is not an interstitial";
    Advance(30.0f);
    EXPECT_EQ(shown.size(), 2u);

    Advance(111.0f);  // past 180 s after the restart advert started
    EXPECT_TRUE(sdk->CanShow(AdSdkType::Interstitial, "game_win"));
    EXPECT_TRUE(sdk->Show(AdShowStyle::Interstitial, "game_win"));
}

TEST_F(HouseAdsSdkTest, AdvertsDrawOnlyAmongTheCreativesTheFilterLetsThrough) {
    auto config = Config();
    config.interstitialSeconds = 1.0f;
    config.creatives = {"house.tutorial", "house.dark_theme", "house.statistics"};
    auto sdk = Start(config, AdSdkType::Interstitial | AdSdkType::Banner);
    std::vector<std::string> asked;
    sdk->SetCreativeFilter([&asked](const std::string& creative) {
        asked.push_back(creative);
        return creative == "house.statistics";
    });
    Advance(1.0f);
    for (int i = 0; i < 6; ++i) {
        ASSERT_TRUE(sdk->Show(AdShowStyle::Interstitial)) << i;
        Advance(2.5f);
    }
    sdk->Show(AdShowStyle::BannerBottom);
    ASSERT_EQ(shown.size(), 7u);
    for (const auto& advert : shown) EXPECT_EQ(advert.creative, "house.statistics");
    EXPECT_EQ(asked.size(), 21u) << "asked again at every advert, since what the player has changes";

    sdk->SetCreativeFilter([](const std::string&) { return false; });
    sdk->Hide(AdSdkType::Banner);
    sdk->Show(AdShowStyle::BannerBottom);
    ASSERT_EQ(shown.size(), 8u);
    EXPECT_EQ(shown.back().creative, "") << "nothing fits: the advert promotes nothing";
}

TEST_F(HouseAdsSdkTest, TheBannerShowsOnceLoadedAndStaysUntilHidden) {
    auto sdk = Start(Config(), AdSdkType::Banner);
    // Unlike an interstitial, a banner may be asked for before it has loaded: the request is kept
    // and met when the load completes.
    EXPECT_TRUE(sdk->Show(AdShowStyle::BannerBottom));
    EXPECT_FALSE(sdk->IsBannerVisible());
    Advance(1.0f);
    EXPECT_TRUE(sdk->IsBannerVisible());
    EXPECT_TRUE(Heard("banner:shown"));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].kind, AdSdkType::Banner);

    sdk->Show(AdShowStyle::BannerBottom);
    EXPECT_EQ(shown.size(), 1u) << "a visible banner was shown again";
    // Hiding takes the banner off the screen but keeps it loaded, which is why the next Show needs
    // no Advance.
    sdk->Hide(AdSdkType::Banner);
    EXPECT_FALSE(sdk->IsBannerVisible());
    EXPECT_EQ(hidden, std::vector<AdSdkType>{AdSdkType::Banner});
    sdk->Show(AdShowStyle::BannerBottom);
    EXPECT_TRUE(sdk->IsBannerVisible()) << "the loaded banner comes back at once";

    sdk->Hide(AdSdkType::Banner);
    sdk->SetFailShowing(true);
    listener.Clear();
    sdk->Show(AdShowStyle::BannerBottom);
    EXPECT_FALSE(sdk->IsBannerVisible());
    EXPECT_EQ(listener.Events(), std::vector<std::string>{"banner:show-failed"});
}

TEST_F(HouseAdsSdkTest, TheBannerHiddenBeforeItLoadedDoesNotAppear) {
    auto sdk = Start(Config(), AdSdkType::Banner);
    sdk->Show(AdShowStyle::BannerBottom);
    // Hiding withdraws the waiting request but not the load itself, so the banner ends up loaded
    // and off screen.
    sdk->Hide(AdSdkType::Banner);
    Advance(1.0f);
    EXPECT_TRUE(sdk->IsLoaded(AdSdkType::Banner));
    EXPECT_FALSE(sdk->IsBannerVisible());
    EXPECT_TRUE(shown.empty());
}

TEST_F(HouseAdsSdkTest, CallbacksComeOnTheSdksOwnThreadAndStopWhenListenersAreRemoved) {
    // Without the third argument the SDK delivers callbacks on a thread of its own.
    HouseAdsSdk sdk(Config(), 5);
    Listen(sdk);
    sdk.SetAutoCache(AdSdkType::Interstitial, true);
    sdk.Initialize(Key, All, true, &listener);
    Advance(1.0f);
    // Ticking only queues the callbacks; reading the events before they are delivered would race
    // with that thread.
    sdk.WaitForCallbacks();
    EXPECT_EQ(listener.Events(), (std::vector<std::string>{"init:ok", "interstitial:loaded"}));
    for (auto id : listener.Threads()) EXPECT_NE(id, std::this_thread::get_id());

    sdk.RemoveListeners();
    sdk.Show(AdShowStyle::Interstitial);
    // Long enough for the advert to be shown and to close, so both events would have come if the
    // listeners were still attached. The second wait keeps a late one from being missed.
    Advance(3.0f);
    sdk.WaitForCallbacks();
    EXPECT_EQ(listener.Events().size(), 2u);
}
