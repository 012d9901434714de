// The game binary with its house adverts set to always fill, never fill, fail on load
// and fail on show (--ads), driven by a script as a player would: every advert flow
// ends in the right window with the right state, a wait never outlasts its bound, a
// video closed early earns nothing and one watched to the end earns one hint.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "app/launch/QuendaBinaryFixture.h"

namespace {

const std::string Hint = "UiRoot/GameWindow/Frame/SafeArea/BottomBar/Hint";
const std::string OfferOk = "UiRoot/HintOfferPopup/Card/Buttons/Ok";
const std::string OfferCancel = "UiRoot/HintOfferPopup/Card/Buttons/Cancel";
const std::string AdvertClose = "HouseAdsCanvas/HouseAds/FullScreen/Card/Close";

// The menu, then an easy game: over a saved game (the run before left one), Start new
// answers the question whether to give it up.
std::string OpenEasyGame(bool overASave) {
    return "wait 3\n"
           "tap UiRoot/MenuWindow/Buttons/Play\n"
           "wait 1\n"
           "tap DifficultySelector/Panel/Content/Easy\n" +
           std::string(overASave ? "wait 0.6\ntap UiRoot/GenericPopup/Card/Buttons/Ok\n" : "") + "wait 2\n";
}

// The same, its three free hints spent.
std::string OpenGameWithoutHints(bool overASave = false) {
    return OpenEasyGame(overASave) + "tap " + Hint + "\nwait 0.3\ntap " + Hint + "\nwait 0.3\ntap " + Hint + "\nwait 0.3\n";
}

class AdvertScript : public QuendaTests::QuendaBinaryFixture {
protected:
    void SetUp() override {
        QuendaBinaryFixture::SetUp();
        std::filesystem::create_directories(temp / "data");
        // Consent answered, the tutorial, the tip tour and the what's-new popups seen
        // before, so the game opens on the menu; the first start long ago, so a newcomer's quiet first day is over.
        std::ofstream(temp / "data" / "prefs.json")
            << R"({"format":"quenda-preferences","values":{"GDPR_accepted":{"int":1},"tutorial_tip_shown":{"int":1},)"
               R"("is_not_first_opened":{"int":1},"new_settings_explanation_popup_shown":{"int":1},)"
               R"("hints_explanation_popup_shown":{"int":1},"hints_explanation_2_popup_shown":{"int":1},)"
               R"("dark_theme_explanation_popup_shown":{"int":1},)"
               R"("first_opened_date":{"string":"\"2026-01-01T00:00:00Z\""}},"version":1})";
    }

    // Runs the game once with the advert settings and the script; the first start (with
    // whatever it shows a newcomer) is over before.
    std::vector<std::string> Run(const std::string& ads, const std::string& script) {
        std::ofstream(temp / "ads.json") << ads;
        if (!warmedUp) {
            Play("wait 3\n");
            warmedUp = true;
        }
        return Dumps(Play(script));
    }

    std::string Play(const std::string& script) {
        std::ofstream(temp / "script.txt") << script;
        const auto run = Start("--headless --seed 5 --data-dir '" + (temp / "data").string() + "' --ads '" +
                               (temp / "ads.json").string() + "' --script '" + (temp / "script.txt").string() + "'");
        EXPECT_EQ(run.exitCode, 0) << run.err;
        return run.out;
    }

    // Each "dump" of the script's output, from its first root object on.
    static std::vector<std::string> Dumps(const std::string& out) {
        std::vector<std::string> dumps;
        std::size_t at = out.find("\nApplicationInitializer");
        while (at != std::string::npos) {
            const std::size_t next = out.find("\nApplicationInitializer", at + 1);
            dumps.push_back(out.substr(at, next == std::string::npos ? std::string::npos : next - at));
            at = next;
        }
        return dumps;
    }

    // The line of the first object of that name below the one named under (a dump line
    // is "  Name [inactive] (x, y, w, h) "text"").
    static std::string Line(const std::string& dump, const std::string& under, const std::string& name) {
        const std::size_t parent = dump.find("\n" + under);
        const std::size_t from = parent == std::string::npos ? dump.find(under) : parent;
        if (from == std::string::npos) return {};
        const std::size_t at = dump.find(" " + name + " ", from);
        if (at == std::string::npos) return {};
        return dump.substr(at, dump.find('\n', at) - at);
    }
    static bool Active(const std::string& dump, const std::string& under, const std::string& name) {
        const std::string line = Line(dump, under, name);
        return !line.empty() && line.find("[inactive]") == std::string::npos;
    }
    static bool FullScreenAdvert(const std::string& dump) { return Active(dump, "HouseAdsCanvas", "FullScreen"); }
    static bool Loader(const std::string& dump) { return Active(dump, "SplashCanvas", "Loading"); }
    static bool Paused(const std::string& dump) { return Active(dump, "  GameWindow", "PauseScreen"); }
    static bool HasWindow(const std::string& dump, const std::string& window) {
        return dump.find("\n  " + window + " (") != std::string::npos;
    }
    // The hint counter's text ("1"), or "" while it shows the plus of a video offer.
    static std::string HintCount(const std::string& dump) {
        const std::string line = Line(dump, "  GameWindow", "Count");
        if (line.empty() || line.find("[inactive]") != std::string::npos) return {};
        const std::size_t open = line.rfind('"', line.size() - 2);
        return line.substr(open + 1, line.size() - open - 2);
    }

    bool warmedUp = false;
};

const std::string AlwaysFill = R"({"fillRate": 1.0, "loadDelaySeconds": 0.5, "interstitialSeconds": 3, "rewardedSeconds": 4})";

TEST_F(AdvertScript, AVideoWatchedEarnsOneHintOneClosedEarlyNoneAndNotNowChangesNothing) {
    const auto dumps = Run(AlwaysFill, OpenGameWithoutHints() +
                                           "dump\n"
                                           // watched to the end
                                           "tap " +
                                           Hint +
                                           "\nwait 0.5\ndump\n"
                                           "tap " +
                                           OfferOk +
                                           "\nwait 0.5\ndump\n"
                                           "wait 4.5\ndump\n"
                                           // the earned hint, then a video closed early
                                           "tap " +
                                           Hint +
                                           "\nwait 0.5\n"
                                           "tap " +
                                           Hint +
                                           "\nwait 0.5\n"
                                           "tap " +
                                           OfferOk +
                                           "\nwait 1\n"
                                           "tap " +
                                           AdvertClose +
                                           "\nwait 0.5\ndump\n"
                                           // not now
                                           "tap " +
                                           Hint +
                                           "\nwait 0.5\n"
                                           "tap " +
                                           OfferCancel + "\nwait 0.5\ndump\n");
    ASSERT_EQ(dumps.size(), 6u);
    const auto& playing = dumps[0];
    EXPECT_TRUE(Active(playing, "HouseAdsCanvas", "Banner")) << "the banner is drawn under the game";
    EXPECT_EQ(HintCount(playing), "");

    EXPECT_TRUE(HasWindow(dumps[1], "HintOfferPopup")) << "asked before a video";
    EXPECT_FALSE(FullScreenAdvert(dumps[1]));

    EXPECT_TRUE(FullScreenAdvert(dumps[2])) << "the video is on screen at once";
    EXPECT_FALSE(Loader(dumps[2])) << "no spinner for a loaded advert";

    EXPECT_FALSE(FullScreenAdvert(dumps[3]));
    EXPECT_EQ(HintCount(dumps[3]), "1");
    EXPECT_FALSE(Paused(dumps[3]));

    EXPECT_FALSE(FullScreenAdvert(dumps[4]));
    EXPECT_EQ(HintCount(dumps[4]), "") << "closed early: no reward";
    EXPECT_FALSE(Paused(dumps[4]));

    EXPECT_FALSE(HasWindow(dumps[5], "HintOfferPopup"));
    EXPECT_FALSE(FullScreenAdvert(dumps[5]));
    EXPECT_FALSE(Paused(dumps[5]));
    EXPECT_EQ(HintCount(dumps[5]), "");
}

TEST_F(AdvertScript, WithoutAVideoTheWaitEndsInTheErrorPopupWithinItsBound) {
    struct Case {
        const char* name;
        std::string ads;
        bool errorPopup;  // no video could be had, rather than one that failed on its way
    };
    // No retry of the failed cache falls in the wait unless the case wants one: a load
    // that fails while the player waits ends like a video closed early.
    const std::vector<Case> cases = {
        {"never fills", R"({"fillRate": 0.0, "loadDelaySeconds": 0.5, "retryDelaySeconds": 60})", true},
        {"fails on load", R"({"failLoading": true, "loadDelaySeconds": 0.5, "retryDelaySeconds": 60})", true},
        {"a load fails during the wait", R"({"fillRate": 0.0, "loadDelaySeconds": 0.5, "retryDelaySeconds": 10})", false},
        {"fails on show", R"({"failShowing": true, "fillRate": 1.0, "loadDelaySeconds": 0.5})", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto dumps = Run(c.ads, OpenGameWithoutHints(&c != &cases.front()) + "tap " + Hint + "\nwait 0.5\ntap " + OfferOk +
                                          "\nwait 1\ndump\nwait 4.5\ndump\n");
        ASSERT_EQ(dumps.size(), 2u);
        EXPECT_FALSE(FullScreenAdvert(dumps[0]));
        EXPECT_FALSE(Loader(dumps[1])) << "no spinner past the 5 s bound";
        if (c.errorPopup) {
            EXPECT_TRUE(Loader(dumps[0])) << "the spinner shows while a video is awaited";
            EXPECT_TRUE(HasWindow(dumps[1], "GenericPopup")) << dumps[1];
            EXPECT_TRUE(Paused(dumps[1])) << "the game waits for the player to read why";
        } else {
            EXPECT_FALSE(HasWindow(dumps[1], "GenericPopup"));
            EXPECT_FALSE(Paused(dumps[1]));
        }
        EXPECT_EQ(HintCount(dumps[1]), "");
    }
}

TEST_F(AdvertScript, ContinuingShowsTheInterstitialOverTheSplashThenTheGameAndWithoutOneGoesStraightOn) {
    // A game in progress, saved as it is played.
    Run(AlwaysFill,
        "wait 3\ntap UiRoot/MenuWindow/Buttons/Play\nwait 1\ntap DifficultySelector/Panel/Content/Easy\n"
        "wait 2\ntap " +
            Hint + "\nwait 2\n");
    const std::string continueGame = "wait 3\ntap UiRoot/MenuWindow/Buttons/Continue\n";
    const auto shown = Run(AlwaysFill, continueGame + "wait 2\ndump\nwait 3.5\ndump\n");
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_TRUE(FullScreenAdvert(shown[0]));
    EXPECT_TRUE(Active(shown[0], "SplashCanvas", "Splash")) << "the splash's advert look stays behind it";
    EXPECT_FALSE(FullScreenAdvert(shown[1]));
    EXPECT_FALSE(Active(shown[1], "SplashCanvas", "Splash"));
    EXPECT_TRUE(HasWindow(shown[1], "GameWindow"));

    const auto none = Run(R"({"fillRate": 0.0})", continueGame + "wait 0.5\ndump\n");
    ASSERT_EQ(none.size(), 1u);
    EXPECT_TRUE(HasWindow(none[0], "GameWindow")) << "no advert: the game opens at once";
    EXPECT_FALSE(Active(none[0], "SplashCanvas", "Splash"));
    EXPECT_FALSE(Loader(none[0]));
}

TEST_F(AdvertScript, TheBannerUnderAGameOpensThePlaceItPromotes) {
    struct Case {
        const char* creative;
        const char* window;
    };
    const Case cases[] = {
        {"house.statistics", "StatisticsWindow"},
        {"house.dark_theme", "OptionsWindow"},
        {"house.expert_levels", "DifficultySelector"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.creative);
        const auto dumps =
            Run(std::string(R"({"fillRate": 1.0, "loadDelaySeconds": 0.5, "creatives": [")") + c.creative + "\"]}",
                OpenEasyGame(&c != cases) + "dump\ntap HouseAdsCanvas/HouseAds/BannerArea/Banner\nwait 1.5\ndump\n");
        ASSERT_EQ(dumps.size(), 2u);
        EXPECT_TRUE(Active(dumps[0], "HouseAdsCanvas", "Banner"));
        // The game closes (it is saved as always) and hides its banner on the way.
        EXPECT_FALSE(Active(dumps[1], "HouseAdsCanvas", "Banner")) << "the game was left";
        EXPECT_TRUE(HasWindow(dumps[1], c.window)) << dumps[1];
    }
}

}  // namespace
