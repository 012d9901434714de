#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "FakeAdSdk.h"
#include "engine/core/Exceptions.h"
#include "engine/runtime/Runtime.h"
#include "engine/system/AppInfo.h"
#include "services/ads/AdsController.h"

using Ads::AdSdkType;
using Ads::AdShowStyle;
using Ads::AdType;
using Ads::Testing::FakeAdSdk;

namespace {

// 48 hexadecimal digits, three runs of sixteen, the same form the settings test demands of the
// packaged key.
const std::string Key = "0123456789abcdef0123456789abcdef0123456789abcdef";

// What one caller heard: how often each callback ran and with what.
struct Caller {
    int finished = 0;
    int failed = 0;
    // Keeps each value in order, so comparing with a one-element vector checks both the outcome
    // and that it came once.
    std::vector<bool> results;

    // The returned callbacks hold a pointer to this Caller, so it must not move or go away while
    // the controller may still call them. The banner test uses this one too, as it only needs a
    // callback without arguments.
    std::function<void()> OnInterstitial() {
        return [this] { ++finished; };
    }
    std::function<void(bool)> OnFinished() {
        return [this](bool r) {
            ++finished;
            results.push_back(r);
        };
    }
    std::function<void()> OnFail() {
        return [this] { ++failed; };
    }
};

}  // namespace

// Gives each test an initialised controller, a fake SDK with an empty call log and a clock that
// moves only through Advance.
class AdsControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::AppInfo::SetInternetReachable(true);
        ads = std::make_unique<Ads::AdsController>(sdk, Key, runtime.DispatcherHandle());
        ads->Initialize(true);
        // Drops the entries logged by Initialize, so tests see only what they cause themselves.
        sdk->calls.clear();
    }
    // The controller goes first, while the runtime and the SDK it uses are still there.
    // Reachability is set outside the fixture's own objects, so it is put back for the tests that
    // follow.
    void TearDown() override {
        ads.reset();
        Engine::AppInfo::SetInternetReachable(true);
    }

    // Runs frames of a quarter second (exact in binary) until seconds have passed.
    void Advance(float seconds) {
        // A wait of 4.75 s is 19 frames, and 0.5 s more makes 21 frames or 5.25 s. That is how the
        // tests stop just short of the five-second limit and then step past it.
        for (float t = 0.0f; t < seconds; t += 0.25f) runtime.Tick(0.25f);
    }
    // A frame of zero length delivers queued callbacks without using up any of a running wait.
    void Frame() { runtime.Tick(0.0f); }

    // Declared first and so destroyed last, after the controller that holds its dispatcher.
    Engine::Runtime runtime;
    std::shared_ptr<FakeAdSdk> sdk = std::make_shared<FakeAdSdk>();
    std::unique_ptr<Ads::AdsController> ads;
};

TEST_F(AdsControllerTest, InitializeConfiguresTheSdkInOrderWhateverTheConsent) {
    for (bool consent : {true, false}) {
        Engine::Runtime fresh;
        auto freshSdk = std::make_shared<FakeAdSdk>();
        Ads::AdsController controller(freshSdk, Key, fresh.DispatcherHandle());
        controller.Initialize(consent);
        const std::vector<std::string> expected = {
            "mute:on",           "autocache:IBR:on",
            "smart:off",         "init:" + Key + ":IBR:" + (consent ? "consent" : "noconsent"),
            "banner-callbacks",  "interstitial-callbacks",
            "rewarded-callbacks"};
        EXPECT_EQ(freshSdk->calls, expected) << "consent " << consent;
        EXPECT_EQ(freshSdk->initialization, &controller);
    }
}

TEST_F(AdsControllerTest, CanShowRejectsUnknownTypes) {
    // Zero is among the rejected values, so a value-initialised AdType is an error and not some
    // default kind.
    for (int type : {0, 4, -1}) {
        try {
            ads->CanShow(static_cast<AdType>(type));
            ADD_FAILURE() << "type " << type << " was accepted";
        } catch (const Engine::ArgumentOutOfRangeException& e) {
            EXPECT_EQ(e.ParamName(), "type");
        }
    }
}

// The controller asks is-loaded first and puts the can-show question only if that says yes. Its
// answer then depends on the SDK, which may refuse by placement or by kind.
TEST_F(AdsControllerTest, CanShowAsksTheSdkOnlyWhenLoadedAndPassesThePlacement) {
    EXPECT_FALSE(ads->CanShow(AdType::Interstitial, "game_win"));
    EXPECT_TRUE(sdk->canShowPlacements.empty()) << "can-show asked although nothing is loaded";

    sdk->loaded = {AdSdkType::Interstitial, AdSdkType::Banner, AdSdkType::RewardedVideo};
    sdk->refusedPlacements = {"game_win"};
    EXPECT_FALSE(ads->CanShow(AdType::Interstitial, "game_win"));
    EXPECT_TRUE(ads->CanShow(AdType::Interstitial, "game_start"));
    EXPECT_TRUE(ads->CanShow(AdType::Rewarded));
    EXPECT_TRUE(ads->CanShow(AdType::Banner));
    // Four entries for five queries: the first one, made with nothing loaded, left none. "(none)"
    // marks the SDK overload without a placement, which is used when the caller gave none.
    EXPECT_EQ(sdk->canShowPlacements, (std::vector<std::string>{"game_win", "game_start", "(none)", "(none)"}));

    sdk->refusedKinds = {AdSdkType::RewardedVideo};
    EXPECT_FALSE(ads->CanShow(AdType::Rewarded, "get_hint"));
}

// --- interstitial ----------------------------------------------------------------------

TEST_F(AdsControllerTest, ALoadedInterstitialIsShownAndFinishesWhenClosed) {
    sdk->loaded = {AdSdkType::Interstitial};
    Caller caller;
    ads->ShowInterstitial(false, "game_win", caller.OnInterstitial());
    // Fatal on failure, because the lines below index the vector.
    ASSERT_EQ(sdk->shows.size(), 1u);
    EXPECT_EQ(sdk->shows[0].style, AdShowStyle::Interstitial);
    EXPECT_TRUE(sdk->shows[0].withPlacement);
    EXPECT_EQ(sdk->shows[0].placement, "game_win");

    sdk->interstitial->OnInterstitialShown();
    Frame();
    EXPECT_EQ(caller.finished, 0) << "finished while the advert is on screen";
    sdk->interstitial->OnInterstitialClosed();
    // The close has been reported but no frame has run, so it is still waiting in the dispatcher.
    EXPECT_EQ(caller.finished, 0) << "handled before reaching the main thread";
    Frame();
    EXPECT_EQ(caller.finished, 1);
    // Callers are forgotten once they have been told, so a repeated close finds nobody to call.
    sdk->interstitial->OnInterstitialClosed();
    Frame();
    EXPECT_EQ(caller.finished, 1) << "a stray second close called the caller again";
}

TEST_F(AdsControllerTest, AClosedGateHoldsEveryInterstitialBackButNoVideo) {
    sdk->loaded = {AdSdkType::Interstitial, AdSdkType::RewardedVideo};
    bool open = false;
    ads->SetInterstitialGate([&open] { return open; });
    EXPECT_FALSE(ads->CanShow(AdType::Interstitial, "game_win"));
    EXPECT_TRUE(ads->CanShow(AdType::Rewarded, "get_hint"));
    for (bool wait : {false, true}) {
        Caller caller;
        ads->ShowInterstitial(wait, "game_win", caller.OnInterstitial());
        EXPECT_EQ(caller.finished, 1) << "the caller goes straight on, wait " << wait;
        EXPECT_FALSE(ads->IsInterstitialRequested());
    }
    EXPECT_TRUE(sdk->shows.empty());
    ads->ShowRewarded(false, "get_hint");
    EXPECT_EQ(sdk->shows.size(), 1u);

    open = true;
    Caller later;
    ads->ShowInterstitial(false, "game_win", later.OnInterstitial());
    ASSERT_EQ(sdk->shows.size(), 2u) << "the gate is asked at every request";
    EXPECT_EQ(sdk->shows[1].style, AdShowStyle::Interstitial);
}

TEST_F(AdsControllerTest, WithoutPlacementTheSdkIsAskedWithoutOne) {
    sdk->loaded = {AdSdkType::Interstitial, AdSdkType::RewardedVideo};
    ads->ShowInterstitial(false);
    ads->ShowRewarded(false);
    // The interstitial has not been closed when the video is asked for, so the two kinds do not
    // block each other.
    ASSERT_EQ(sdk->shows.size(), 2u);
    EXPECT_FALSE(sdk->shows[0].withPlacement);
    EXPECT_FALSE(sdk->shows[1].withPlacement);
    EXPECT_EQ(sdk->shows[1].style, AdShowStyle::RewardedVideo);
}

TEST_F(AdsControllerTest, WithoutAnInterstitialTheCallerIsCalledAtOnce) {
    struct Case {
        const char* name;
        bool wait;
        bool online;
    };
    for (const Case& c :
         {Case{"no wait", false, true}, Case{"no wait, offline", false, false}, Case{"wait, offline", true, false}}) {
        Engine::AppInfo::SetInternetReachable(c.online);
        Caller caller;
        ads->ShowInterstitial(c.wait, "game_unpause", caller.OnInterstitial());
        EXPECT_EQ(caller.finished, 1) << c.name;
        EXPECT_FALSE(ads->IsInterstitialRequested()) << c.name;
        Advance(6.0f);
        EXPECT_EQ(caller.finished, 1) << c.name;
    }
    EXPECT_TRUE(sdk->shows.empty());
}

// 4.75 s is still inside the wait and 5.25 s is past it. After the timeout the request is gone, so
// an advert that loads later is left unshown instead of interrupting the game.
TEST_F(AdsControllerTest, AWaitingInterstitialTimesOutAfterFiveSecondsAndALateOneIsNotShown) {
    Caller caller;
    ads->ShowInterstitial(true, "game_start", caller.OnInterstitial());
    EXPECT_TRUE(ads->IsInterstitialRequested());
    Advance(4.75f);
    EXPECT_EQ(caller.finished, 0);
    Advance(0.5f);
    EXPECT_EQ(caller.finished, 1);
    EXPECT_FALSE(ads->IsInterstitialRequested());

    sdk->loaded = {AdSdkType::Interstitial};
    sdk->interstitial->OnInterstitialLoaded(false);
    Advance(1.0f);
    EXPECT_TRUE(sdk->shows.empty()) << "an advert arriving after the wait was shown";
    EXPECT_EQ(caller.finished, 1);
}

TEST_F(AdsControllerTest, TheWaitRunsInRealTimeWhileTheGameIsFrozen) {
    // With a time scale of 0, game time stands still. A wait measured in scaled time would not
    // end, and the caller would stay paused.
    runtime.GetTime().SetTimeScale(0.0f);
    Caller interstitial, rewarded;
    ads->ShowInterstitial(true, "game_unpause", interstitial.OnInterstitial());
    ads->ShowRewarded(true, "get_hint", rewarded.OnFinished(), rewarded.OnFail());
    Advance(5.25f);
    EXPECT_EQ(interstitial.finished, 1);
    // A timed-out rewarded request goes to the fail callback, whereas an interstitial has only the
    // one callback for every ending.
    EXPECT_EQ(rewarded.failed, 1);
}

// The load is noticed on the next frame, not inside the SDK's callback, and the placement given
// two seconds earlier is remembered for the show. Showing also stops the wait, so from then on
// only the close finishes the request.
TEST_F(AdsControllerTest, AnInterstitialLoadingDuringTheWaitIsShownWithTheRequestedPlacement) {
    Caller caller;
    ads->ShowInterstitial(true, "game_continue", caller.OnInterstitial());
    Advance(2.0f);
    sdk->loaded = {AdSdkType::Interstitial};
    sdk->interstitial->OnInterstitialLoaded(false);
    EXPECT_TRUE(sdk->shows.empty()) << "shown from the SDK's callback, before the main thread";
    Frame();
    ASSERT_EQ(sdk->shows.size(), 1u);
    EXPECT_EQ(sdk->shows[0].placement, "game_continue");

    Advance(4.0f);  // past the end of the original wait: the advert is still on screen
    EXPECT_EQ(caller.finished, 0);
    sdk->interstitial->OnInterstitialClosed();
    Frame();
    EXPECT_EQ(caller.finished, 1);
}

TEST_F(AdsControllerTest, EveryInterstitialFailureFinishesAWaitingRequest) {
    using Failure = void (Ads::IInterstitialAdListener::*)();
    for (Failure failure :
         {&Ads::IInterstitialAdListener::OnInterstitialFailedToLoad, &Ads::IInterstitialAdListener::OnInterstitialShowFailed,
          &Ads::IInterstitialAdListener::OnInterstitialExpired}) {
        Caller caller;
        ads->ShowInterstitial(true, "game_start", caller.OnInterstitial());
        Advance(1.0f);
        (sdk->interstitial->*failure)();
        Frame();
        EXPECT_EQ(caller.finished, 1);
        Advance(5.0f);
        EXPECT_EQ(caller.finished, 1) << "the stopped wait finished again";
    }
    EXPECT_TRUE(sdk->shows.empty());
}

// Requests for the same kind merge: the newer one restarts the clock and replaces the placement,
// while the earlier callers stay on the list. One advert then answers them all. Here the first
// wait would have ended at 5 s, and the second runs until 8 s.
TEST_F(AdsControllerTest, ANewInterstitialRequestRestartsTheWaitAndKeepsEarlierCallers) {
    Caller first, second;
    ads->ShowInterstitial(true, "game_start", first.OnInterstitial());
    Advance(3.0f);
    ads->ShowInterstitial(true, "game_restart", second.OnInterstitial());
    Advance(3.0f);  // 6 s after the first request, 3 s after the second
    EXPECT_EQ(first.finished, 0) << "the first wait was not cancelled";
    EXPECT_EQ(second.finished, 0);

    sdk->loaded = {AdSdkType::Interstitial};
    sdk->interstitial->OnInterstitialLoaded(false);
    Frame();
    ASSERT_EQ(sdk->shows.size(), 1u);
    EXPECT_EQ(sdk->shows[0].placement, "game_restart");
    sdk->interstitial->OnInterstitialClosed();
    Frame();
    EXPECT_EQ(first.finished, 1);
    EXPECT_EQ(second.finished, 1);
}

TEST_F(AdsControllerTest, AnSdkThatRefusesToStartTheShowFinishesTheRequestAtOnce) {
    sdk->loaded = {AdSdkType::Interstitial, AdSdkType::RewardedVideo};
    // The advert is loaded, but Show returns false. No close will follow, so the request has to be
    // finished from that return value.
    sdk->showStarts = false;
    Caller interstitial, rewarded;
    ads->ShowInterstitial(false, "game_win", interstitial.OnInterstitial());
    ads->ShowRewarded(true, "get_hint", rewarded.OnFinished(), rewarded.OnFail());
    EXPECT_EQ(interstitial.finished, 1);
    // A video that was there but did not start counts as not watched, so it goes to the finish
    // callback with false and not to the fail callback.
    EXPECT_EQ(rewarded.results, std::vector<bool>{false});
    EXPECT_EQ(rewarded.failed, 0);

    // The same when the awaited advert arrives and then cannot be shown.
    sdk->loaded.clear();
    Caller waiting;
    ads->ShowInterstitial(true, "game_start", waiting.OnInterstitial());
    sdk->loaded = {AdSdkType::Interstitial};
    sdk->interstitial->OnInterstitialLoaded(false);
    // The attempt to show is made in this frame, and its refusal finishes the caller in the same
    // frame.
    Frame();
    EXPECT_EQ(waiting.finished, 1);
}

// --- rewarded --------------------------------------------------------------------------

TEST_F(AdsControllerTest, ARewardedVideoReportsWhetherItWasWatchedToTheEnd) {
    sdk->loaded = {AdSdkType::RewardedVideo};
    for (bool watched : {false, true}) {
        Caller caller;
        ads->ShowRewarded(false, "get_hint", caller.OnFinished(), caller.OnFail());
        sdk->rewarded->OnRewardedVideoShown();
        // The SDK's finished event does not answer the caller, who hears nothing until the close.
        // The other tests report success from a close with true alone, without this event.
        if (watched) sdk->rewarded->OnRewardedVideoFinished(1.0, "hint");
        Frame();
        EXPECT_EQ(caller.finished, 0);
        sdk->rewarded->OnRewardedVideoClosed(watched);
        Frame();
        EXPECT_EQ(caller.results, std::vector<bool>{watched});
        EXPECT_EQ(caller.failed, 0);
    }
}

// The fail callback means there was no video to show. It runs inside the call, and the finish
// callback is then dropped, so the caller hears one outcome.
TEST_F(AdsControllerTest, WithoutARewardedVideoOnlyTheFailCallbackRuns) {
    struct Case {
        const char* name;
        bool wait;
        bool online;
    };
    for (const Case& c : {Case{"no wait", false, true}, Case{"wait, offline", true, false}}) {
        Engine::AppInfo::SetInternetReachable(c.online);
        Caller caller;
        ads->ShowRewarded(c.wait, "clear_statistics", caller.OnFinished(), caller.OnFail());
        EXPECT_EQ(caller.failed, 1) << c.name;
        EXPECT_EQ(caller.finished, 0) << c.name;
        EXPECT_FALSE(ads->IsRewardedRequested()) << c.name;
    }
}

// The timeout clears both callbacks of the request. Neither a late load nor a stray close that
// claims the video was watched may reach the caller after that.
TEST_F(AdsControllerTest, AWaitingRewardedRequestFailsAfterFiveSecondsAndDropsItsFinish) {
    Caller caller;
    ads->ShowRewarded(true, "get_hint", caller.OnFinished(), caller.OnFail());
    Advance(4.75f);
    EXPECT_EQ(caller.failed, 0);
    Advance(0.5f);
    EXPECT_EQ(caller.failed, 1);

    sdk->loaded = {AdSdkType::RewardedVideo};
    sdk->rewarded->OnRewardedVideoLoaded(false);
    Frame();
    EXPECT_TRUE(sdk->shows.empty());
    sdk->rewarded->OnRewardedVideoClosed(true);  // whatever the SDK says later
    Frame();
    EXPECT_EQ(caller.finished, 0);
    EXPECT_EQ(caller.failed, 1);
}

TEST_F(AdsControllerTest, ARewardedVideoLoadingDuringTheWaitIsShownAndFinishes) {
    Caller caller;
    ads->ShowRewarded(true, "get_hint", caller.OnFinished(), caller.OnFail());
    Advance(2.0f);
    sdk->loaded = {AdSdkType::RewardedVideo};
    sdk->rewarded->OnRewardedVideoLoaded(false);
    Frame();
    ASSERT_EQ(sdk->shows.size(), 1u);
    EXPECT_EQ(sdk->shows[0].style, AdShowStyle::RewardedVideo);
    EXPECT_EQ(sdk->shows[0].placement, "get_hint");
    // 7 s after the request, well past the original wait, which must have been stopped when the
    // video was shown.
    Advance(5.0f);
    EXPECT_EQ(caller.failed, 0) << "the wait ran on under the video";
    sdk->rewarded->OnRewardedVideoClosed(true);
    Frame();
    EXPECT_EQ(caller.results, std::vector<bool>{true});
    EXPECT_EQ(caller.failed, 0);
}

TEST_F(AdsControllerTest, ARewardedFailureWhileLoadingOrShowingFinishesWithoutSuccess) {
    using Failure = void (Ads::IRewardedVideoAdListener::*)();
    for (Failure failure :
         {&Ads::IRewardedVideoAdListener::OnRewardedVideoFailedToLoad, &Ads::IRewardedVideoAdListener::OnRewardedVideoShowFailed,
          &Ads::IRewardedVideoAdListener::OnRewardedVideoExpired}) {
        Caller caller;
        ads->ShowRewarded(true, "get_hint", caller.OnFinished(), caller.OnFail());
        (sdk->rewarded->*failure)();
        Frame();
        EXPECT_EQ(caller.results, std::vector<bool>{false});
        Advance(5.5f);
        EXPECT_EQ(caller.failed, 0) << "both callbacks ran";
    }
}

// Callers of merged requests share one fate, whatever it is, and the latest placement is the one
// shown.
TEST_F(AdsControllerTest, MergedRewardedRequestsGiveEveryCallerExactlyOneOutcome) {
    // Two waiting callers; the video arrives and is watched: both hear success.
    Caller first, second;
    ads->ShowRewarded(true, "get_hint", first.OnFinished(), first.OnFail());
    ads->ShowRewarded(true, "clear_statistics", second.OnFinished(), second.OnFail());
    sdk->loaded = {AdSdkType::RewardedVideo};
    sdk->rewarded->OnRewardedVideoLoaded(false);
    Frame();
    ASSERT_EQ(sdk->shows.size(), 1u);
    EXPECT_EQ(sdk->shows[0].placement, "clear_statistics");
    sdk->rewarded->OnRewardedVideoClosed(true);
    Frame();
    EXPECT_EQ(first.results, std::vector<bool>{true});
    EXPECT_EQ(second.results, std::vector<bool>{true});
    EXPECT_EQ(first.failed + second.failed, 0);

    // A waiting caller, then one that cannot wait: both hear the failure, so the first
    // one's loading screen does not stay up for ever.
    sdk->loaded.clear();
    Caller waiting, impatient;
    ads->ShowRewarded(true, "get_hint", waiting.OnFinished(), waiting.OnFail());
    ads->ShowRewarded(false, "get_hint", impatient.OnFinished(), impatient.OnFail());
    EXPECT_EQ(waiting.failed, 1);
    EXPECT_EQ(impatient.failed, 1);
    Advance(6.0f);
    // Two in total, with one failure each checked above, so the 6 s added no second outcome for
    // either caller.
    EXPECT_EQ(waiting.failed + waiting.finished + impatient.failed + impatient.finished, 2);
}

// There are no expectations here: the test passes if nothing throws. Calling an empty
// std::function throws std::bad_function_call, so each path to a callback has to check first. The
// last two requests cover the immediate failure and the timeout.
TEST_F(AdsControllerTest, EmptyCallbacksAreAllowed) {
    sdk->loaded = {AdSdkType::RewardedVideo, AdSdkType::Interstitial};
    ads->ShowRewarded(false, "get_hint");
    ads->ShowInterstitial(false, "game_win");
    ads->ShowBanner();
    sdk->rewarded->OnRewardedVideoClosed(true);
    sdk->interstitial->OnInterstitialClosed();
    sdk->banner->OnBannerShown();
    Frame();
    sdk->loaded.clear();
    ads->ShowRewarded(false, "get_hint");
    ads->ShowRewarded(true, "get_hint");
    Advance(5.5f);
}

// --- banner ----------------------------------------------------------------------------

TEST_F(AdsControllerTest, TheBannerIsAskedForWhetherLoadedOrNotAndItsCallersHearItShownOnce) {
    Caller caller;
    // Unlike the other two kinds, a banner is requested from the SDK without a check that it is
    // loaded.
    ads->ShowBanner(std::nullopt, caller.OnInterstitial());
    ASSERT_EQ(sdk->shows.size(), 1u) << "not asked while no banner is loaded";
    EXPECT_EQ(sdk->shows[0].style, AdShowStyle::BannerBottom);
    EXPECT_FALSE(sdk->shows[0].withPlacement);

    sdk->banner->OnBannerLoaded(50, false);
    // Neither the load nor a failed show settles a banner request; its caller goes on waiting for
    // the shown event.
    sdk->banner->OnBannerShowFailed();
    Frame();
    EXPECT_EQ(caller.finished, 0);
    sdk->banner->OnBannerShown();
    Frame();
    EXPECT_EQ(caller.finished, 1);
    sdk->banner->OnBannerShown();
    Frame();
    EXPECT_EQ(caller.finished, 1);

    ads->HideBanner();
    EXPECT_EQ(sdk->calls.back(), "hide:B");
}

// --- threads and lifetime --------------------------------------------------------------

TEST_F(AdsControllerTest, CallbacksFromAnotherThreadAreHandledOnTheMainThread) {
    const auto mainThread = std::this_thread::get_id();
    std::vector<std::thread::id> heardOn;
    ads->ShowInterstitial(true, "game_start", [&] { heardOn.push_back(std::this_thread::get_id()); });
    ads->ShowRewarded(
        true, "get_hint", [&](bool) { heardOn.push_back(std::this_thread::get_id()); },
        [&] { heardOn.push_back(std::this_thread::get_id()); });

    std::thread sdkThread([this] {
        sdk->loaded = {AdSdkType::Interstitial, AdSdkType::RewardedVideo};
        sdk->interstitial->OnInterstitialLoaded(false);
        sdk->rewarded->OnRewardedVideoLoaded(false);
    });
    sdkThread.join();
    EXPECT_TRUE(sdk->shows.empty()) << "the SDK thread touched the controller's state";
    Frame();
    ASSERT_EQ(sdk->shows.size(), 2u);

    std::thread([this] {
        sdk->interstitial->OnInterstitialClosed();
        sdk->rewarded->OnRewardedVideoClosed(true);
    }).join();
    EXPECT_TRUE(heardOn.empty());
    Frame();
    EXPECT_EQ(heardOn, (std::vector<std::thread::id>{mainThread, mainThread}));
}

TEST_F(AdsControllerTest, CallbacksArrivingAfterTheControllerIsGoneAreDropped) {
    Caller caller;
    ads->ShowInterstitial(true, "game_start", caller.OnInterstitial());
    // Taken before the controller goes, because its destruction clears the fake's pointers.
    auto* listener = sdk->interstitial;
    listener->OnInterstitialFailedToLoad();  // posted, not yet run
    ads.reset();
    EXPECT_EQ(sdk->calls.back(), "remove-listeners");
    EXPECT_EQ(sdk->interstitial, nullptr);
    // Runs the callback queued above, whose target no longer exists. It must notice that and do
    // nothing.
    Frame();
    Advance(6.0f);  // nor does the wait outlive the controller
    EXPECT_EQ(caller.finished, 0);
}
