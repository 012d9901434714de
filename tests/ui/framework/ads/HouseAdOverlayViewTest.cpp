// The house adverts as a player meets them: drawn over the screen the moment they show,
// with their countdown and close button, closed by a click at the button's place, and
// the outcome heard by the caller of the ads controller. Screenshots in both themes.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/input/EventSystem.h"
#include "engine/input/Key.h"
#include "engine/platform/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/system/AppInfo.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "services/ads/AdsConfig.h"
#include "services/ads/AdsController.h"
#include "services/ads/HouseAdsSdk.h"
#include "themes/ColorKeys.h"
#include "ui/framework/ads/HouseAdOverlayView.h"
#include "ui/framework/support/FrameworkTestScene.h"
#include "ui/framework/support/OffscreenScreenshot.h"
#include "ui/framework/support/PopupServices.h"

namespace {

namespace Keys = ColorThemes::ColorKeys;
using Ads::AdType;
using ColorThemes::QuendaThemeKey;

// Records a missing path as a failure with its name and then returns null. Most callers
// dereference the result at once, so the path has to exist.
Engine::GameObject* Find(Engine::GameObject& root, const std::string& path) {
    Engine::GameObject* found = root.Find(path);
    EXPECT_NE(found, nullptr) << path;
    return found;
}

class HouseAdOverlay : public ::testing::Test,
                       protected FrameworkTest::PopupServices,
                       public FrameworkTest::FrameworkTestScene,
                       protected FrameworkTest::OffscreenScreenshot {
protected:
    void SetUp() override {
        ServeTree(*scene.canvasObject);
        Engine::AppInfo::SetInternetReachable(true);
        Ads::AdsConfig config;
        config.appKey = std::string(48, 'a');
        config.fillRate = 1.0;
        config.loadDelaySeconds = 0.5f;
        config.interstitialSeconds = 5.0f;
        config.rewardedSeconds = 10.0f;
        // The overlay's tests show one interstitial after another.
        config.interstitialIntervalSeconds = 0.0f;
        config.creatives = {"house.statistics"};
        // Callbacks at once on this thread: the controller still hands them to the next frame.
        sdk = std::make_shared<Ads::HouseAdsSdk>(config, 3, [](std::function<void()> work) { work(); });
        ads = std::make_unique<Ads::AdsController>(sdk, config.appKey, scene.runtime.DispatcherHandle());
        overlay = Engine::GameObject::Create("HouseAds", scene.canvasObject)->AddComponent<Tovera::UI::HouseAdOverlayView>();
        overlay->Initialize(localization, {.closeAdvert = [this] { sdk->CloseAdvert(); },
                                           .bannerClicked = [this](const std::string& c) { clicked.push_back(c); }});
        sdk->SetOverlayHooks([this](const Ads::HouseAdvert& ad) { overlay->ShowAdvert(ad); },
                             [this](Ads::AdSdkType kind) { overlay->HideAdvert(kind); });
        ads->SetEventLog([this](const Ads::AdEvent& e) {
            events.push_back(std::string(e.EventName()) + " " + e.TypeName() + " " + e.placement.value_or("-") +
                             (e.watched ? (*e.watched ? " watched" : " not_watched") : "") +
                             (e.reason.empty() ? "" : " " + e.reason));
        });
        ads->Initialize(true);
        Advance(1.0f);  // every kind loaded
    }
    void TearDown() override {
        sdk->SetOverlayHooks({}, {});
        ads.reset();
    }

    // The path must end at the object that carries the Label, not at its parent.
    std::string TextOf(const std::string& path) {
        return Find(overlay->GetGameObject(), path)->GetComponent<Engine::UI::Label>()->Text();
    }

    std::shared_ptr<Ads::HouseAdsSdk> sdk;
    std::unique_ptr<Ads::AdsController> ads;
    Tovera::UI::HouseAdOverlayView* overlay = nullptr;
    std::vector<std::string> clicked;
    std::vector<std::string> events;
};

// Follows a 5 second interstitial: the close button is still missing after 1 second and present
// after 2.1, and the caller hears of the end once, on the frame after the close.
TEST_F(HouseAdOverlay, AnInterstitialCountsDownAndItsCloseButtonAppearsAfterTheDelay) {
    int finished = 0;
    ads->ShowInterstitial(false, "game_win", [&] { ++finished; });
    // Checked before any frame has run, so the overlay has to be filled within the call itself.
    EXPECT_TRUE(overlay->IsFullScreenShown()) << "drawn the moment it shows: no blank wait";
    EXPECT_EQ(overlay->FullScreenCreative(), "house.statistics");
    EXPECT_EQ(TextOf("FullScreen/Card/Title/Label"), localization.GetText("ads.house.statistics.title"));
    EXPECT_EQ(TextOf("FullScreen/Card/Countdown/Label"), "5");
    EXPECT_FALSE(overlay->IsCloseButtonShown());

    Advance(1.0f);
    EXPECT_EQ(TextOf("FullScreen/Card/Countdown/Label"), "4");
    // A click where the close button will be does nothing yet, nor does one on the backdrop.
    TapOn(*Find(overlay->GetGameObject(), "FullScreen/Card/Close"));
    TapOn(*Find(overlay->GetGameObject(), "FullScreen"));
    EXPECT_TRUE(overlay->IsFullScreenShown());

    // Brings the total to 1.0 + 1.1 = 2.1 seconds, well before the advert's own end at 5.
    Advance(1.1f);
    ASSERT_TRUE(overlay->IsCloseButtonShown());
    TapOn(*Find(overlay->GetGameObject(), "FullScreen/Card/Close"));
    EXPECT_FALSE(overlay->IsFullScreenShown());
    // The controller passes SDK callbacks on in the next frame; without it the count would still
    // be 0.
    scene.Frame();
    EXPECT_EQ(finished, 1);
    // Comparing the whole list also catches an event too many, such as a second close.
    EXPECT_EQ(events, (std::vector<std::string>{"ad_shown interstitial game_win", "ad_closed interstitial game_win"}));
}

// Escape is the close button's key: nothing before the button shows, and the windows
// under the advert never see it (the game would leave its puzzle behind the card).
TEST_F(HouseAdOverlay, EscapeClosesAFullScreenAdvertOnlyOnceItMayBeClosed) {
    int backs = 0;
    auto back = scene.events.BackPressed.Subscribe([&] { ++backs; });
    auto press = [this] {
        scene.events.BeginFrame();
        scene.events.KeyDown(Engine::Key::Escape);
        const bool seen = scene.events.BackPressedThisFrame();
        scene.Frame();
        return seen;
    };
    ads->ShowInterstitial(false, "game_win", [] {});
    EXPECT_FALSE(press()) << "the back key went through the advert";
    EXPECT_TRUE(overlay->IsFullScreenShown()) << "closed before its close button showed";
    Advance(2.1f);
    EXPECT_FALSE(press());
    EXPECT_FALSE(overlay->IsFullScreenShown());

    Advance(1.0f);  // the next advert loads
    ads->ShowRewarded(true, "get_hint", [](bool) {});
    ASSERT_TRUE(overlay->IsFullScreenShown());
    EXPECT_FALSE(press());
    EXPECT_FALSE(overlay->IsFullScreenShown()) << "a rewarded video may be given up at once";
    EXPECT_EQ(backs, 0);
    EXPECT_TRUE(press()) << "with no advert the back key is the windows' again";
    EXPECT_EQ(backs, 1);
}

// Shows the same video twice. Closing it after 3 of 10 seconds gives false, letting it run out
// gives true, and the failure callback stays silent both times.
TEST_F(HouseAdOverlay, ARewardedVideoClosedEarlyGivesNothingAndOneWatchedToTheEndGivesTheReward) {
    std::vector<std::string> heard;
    auto onFinished = [&](bool watched) { heard.push_back(watched ? "watched" : "not watched"); };
    auto onFail = [&] { heard.push_back("failed"); };

    ads->ShowRewarded(true, "get_hint", onFinished, onFail);
    ASSERT_TRUE(overlay->IsFullScreenShown());
    EXPECT_TRUE(overlay->IsCloseButtonShown()) << "the player may give up the reward at once";
    EXPECT_TRUE(Find(overlay->GetGameObject(), "FullScreen/Card/Progress")->ActiveSelf());
    Advance(3.0f);
    // 3 of 10 seconds is 0.3; the tolerance allows for time advancing in whole frames.
    EXPECT_NEAR(overlay->Progress(), 0.3f, 0.02f);
    // The remaining time is shown, 10 - 3 = 7 seconds.
    EXPECT_EQ(TextOf("FullScreen/Card/Status/Label"), localization.Format("ads.house.reward_in", {7}));
    TapOn(*Find(overlay->GetGameObject(), "FullScreen/Card/Close"));
    scene.Frame();
    EXPECT_EQ(heard, std::vector<std::string>{"not watched"});

    Advance(1.0f);  // the next video loads
    ads->ShowRewarded(true, "get_hint", onFinished, onFail);
    // Just past the 10 second length. Nobody taps here: the advert has to close by itself when it
    // ends.
    Advance(10.2f);
    EXPECT_FALSE(overlay->IsFullScreenShown());
    EXPECT_EQ(heard, (std::vector<std::string>{"not watched", "watched"}));
    EXPECT_EQ(events, (std::vector<std::string>{"ad_shown rewarded get_hint", "ad_closed rewarded get_hint not_watched",
                                                "ad_shown rewarded get_hint", "ad_closed rewarded get_hint watched"}));
}

TEST_F(HouseAdOverlay, TheBannerSitsInTheBottomStripAndAClickOpensWhatItPromotes) {
    ads->ShowBanner();
    scene.Frame();
    ASSERT_TRUE(overlay->IsBannerShown());
    auto& banner = *Find(overlay->GetGameObject(), "BannerArea/Banner");
    const auto corners = Engine::UI::RectTransform::Of(banner).GetWorldCorners();
    EXPECT_FLOAT_EQ(corners[0].y, 0.0f);
    EXPECT_FLOAT_EQ(corners[2].y, Tovera::UI::HouseAdOverlayView::BannerHeight);
    EXPECT_FLOAT_EQ(corners[2].x - corners[0].x, 400.0f);
    EXPECT_EQ(TextOf("BannerArea/Banner/Content/Texts/Title/Label"), localization.GetText("ads.house.statistics.title"));

    TapOn(banner);
    EXPECT_EQ(clicked, std::vector<std::string>{"house.statistics"});
    ads->HideBanner();
    EXPECT_FALSE(overlay->IsBannerShown());
    EXPECT_EQ(events, std::vector<std::string>{"ad_shown banner -"});
}

// A phone's gesture bar below and a notch's side insets in landscape: the banner keeps to
// the safe area, in the strip the game screen leaves it, and follows a change of it.
TEST_F(HouseAdOverlay, TheBannerKeepsToTheSafeArea) {
    ads->ShowBanner();
    Engine::Screen::SetInsets({.left = 30, .top = 40, .right = 10, .bottom = 24});
    scene.Frame();
    ASSERT_TRUE(overlay->IsBannerShown());
    auto& banner = Engine::UI::RectTransform::Of(*Find(overlay->GetGameObject(), "BannerArea/Banner"));
    auto corners = banner.GetWorldCorners();
    EXPECT_NEAR(corners[0].x, 30.0f, 0.01f);
    EXPECT_NEAR(corners[0].y, 24.0f, 0.01f);
    EXPECT_NEAR(corners[2].x, 390.0f, 0.01f);
    EXPECT_NEAR(corners[2].y, 24.0f + Tovera::UI::HouseAdOverlayView::BannerHeight, 0.01f);
    Engine::Screen::SetInsets({});
    scene.Frame();
    corners = banner.GetWorldCorners();
    EXPECT_NEAR(corners[0].y, 0.0f, 0.01f);
    EXPECT_NEAR(corners[2].x - corners[0].x, 400.0f, 0.01f);
}

// The scene's 400 units are a 320x568 window's (the narrowest the game meets, drawn at 0.8):
// each of the banner's two lines stays whole on one line in every language, a little
// smaller where it must, never unreadable.
TEST_F(HouseAdOverlay, TheBannersLinesStayWholeInANarrowWindowInEveryLanguage) {
    for (const char* language : {"en", "de", "es", "ru", "pt"}) {
        localization.SetCurrentLanguage(language);
        for (const char* creative : {"house.tutorial", "house.statistics", "house.expert_levels", "house.dark_theme"}) {
            SCOPED_TRACE(std::string(language) + " " + creative);
            overlay->ShowAdvert({.kind = Ads::AdSdkType::Banner, .placement = {}, .creative = creative, .durationSeconds = 0});
            scene.Frame();
            ASSERT_FLOAT_EQ(Engine::UI::RectTransform::Of(*Find(overlay->GetGameObject(), "BannerArea/Banner")).Size().x, 400.0f);
            for (const char* line : {"Title", "Message"}) {
                auto& object = *Find(overlay->GetGameObject(), std::string("BannerArea/Banner/Content/Texts/") + line + "/Label");
                const auto* label = object.GetComponent<Engine::UI::Label>();
                EXPECT_LE(label->PreferredSize().x, Engine::UI::RectTransform::Of(object).Size().x + 0.01f) << line;
                EXPECT_GE(label->FontSize(), 10.5f) << line;
            }
        }
    }
}

TEST_F(HouseAdOverlay, FailuresAreReportedWithTheirReason) {
    sdk->SetFailShowing(true);
    int finished = 0;
    ads->ShowInterstitial(false, "game_unpause", [&] { ++finished; });
    std::vector<std::string> heard;
    ads->ShowRewarded(
        false, "get_hint", [&](bool watched) { heard.push_back(watched ? "watched" : "not watched"); },
        [&] { heard.push_back("failed"); });
    scene.Frame();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(heard, std::vector<std::string>{"not watched"});
    EXPECT_FALSE(overlay->IsFullScreenShown());

    sdk->SetFailShowing(false);
    sdk->SetFailLoading(true);
    Advance(12.0f);  // the retry of the failed cache fails too: nothing is loaded
    int failed = 0;
    ads->ShowRewarded(
        true, "clear_statistics", [](bool) {}, [&] { ++failed; });
    Advance(5.1f);
    EXPECT_EQ(failed, 1);
    ads->ShowRewarded(
        false, "get_hint", [](bool) {}, [&] { ++failed; });
    EXPECT_EQ(failed, 2);
    EXPECT_EQ(events, (std::vector<std::string>{
                          "ad_failed interstitial game_unpause show_failed", "ad_failed rewarded get_hint show_failed",
                          "ad_failed rewarded clear_statistics timeout", "ad_failed rewarded get_hint no_fill"}));
}

TEST_F(HouseAdOverlay, ScreenshotsOfTheBannerTheInterstitialAndTheRewardedCardInBothThemes) {
    ads->ShowBanner();
    for (QuendaThemeKey key : {QuendaThemeKey::Light, QuendaThemeKey::Dark}) {
        themes.SetTheme(key);
        const auto& theme = themesProvider.GetThemeById(key);
        const std::string name = key == QuendaThemeKey::Light ? "light" : "dark";
        scene.Frame();
        SaveFrame(scene.ui, "house_banner_" + name);
        auto& banner = *Find(overlay->GetGameObject(), "BannerArea/Banner");
        ExpectNear(PixelIn(banner, {0.75f, 0.1f}), theme.GetColor(Keys::BannerBackground), name + " banner");

        ads->ShowInterstitial(false, "game_win", {});
        Advance(2.1f);
        SaveFrame(scene.ui, "house_interstitial_" + name);
        auto& card = *Find(overlay->GetGameObject(), "FullScreen/Card");
        ExpectNear(PixelIn(card, {0.5f, 0.02f}), theme.GetColor(Keys::Surface), name + " interstitial card");
        ExpectNear(PixelIn(*Find(overlay->GetGameObject(), "FullScreen/Card/Close"), {0.5f, 0.1f}),
                   theme.GetColor(Keys::Separator), name + " close button");
        sdk->CloseAdvert();
        Advance(1.0f);

        ads->ShowRewarded(false, "get_hint", {}, {});
        Advance(4.0f);
        SaveFrame(scene.ui, "house_rewarded_" + name);
        auto& track = *Find(overlay->GetGameObject(), "FullScreen/Card/Progress");
        ExpectNear(PixelIn(track, {0.1f, 0.5f}), theme.GetColor(Keys::Accent), name + " progress played");
        ExpectNear(PixelIn(track, {0.9f, 0.5f}), theme.GetColor(Keys::Separator), name + " progress to come");
        sdk->CloseAdvert();
        Advance(1.0f);
    }
}

}  // namespace
