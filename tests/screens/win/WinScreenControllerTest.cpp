#include "screens/win/WinScreenController.h"

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "screens/difficulty/DifficultySelectorWindowController.h"
#include "screens/win/WinScreenTestScene.h"

namespace {

using Game::Levels::GameDifficulty;
using Tovera::UI::Interfaces::WindowTransition;

class WinScreenController : public ::testing::Test, public WinScreenTest::Scene {
protected:
    void TapNewGame() { TapOn(winView->m_newGameButton->GetGameObject()); }
    void TapBack() { TapOn(winView->m_backToMenuButton->GetGameObject()); }
    UI::Windows::DifficultySelectorWindowView* Selector() {
        auto top = ui->CurrentWindow();
        return top->ViewTransform()->GetComponent<UI::Windows::DifficultySelectorWindowView>();
    }
};

TEST_F(WinScreenController, ShowsTheGameAndTheRemarkFromThePlayersRecord) {
    statistics->winsAtDifficulty = 50;
    OpenWin(Settings(GameDifficulty::Hard, 137, 425.7f));
    EXPECT_EQ(TopId(), "win_screen");
    EXPECT_EQ(winView->m_difficultyValue->Text(), "Hard");
    EXPECT_EQ(winView->m_clicksValue->Text(), "137");
    EXPECT_EQ(winView->m_timeValue->Text(), "07:05");
    EXPECT_EQ(winView->m_trendText->Text(), "50 puzzles solved on Hard!");
    EXPECT_EQ(statistics->askedDifficulties, (std::vector<GameDifficulty>{GameDifficulty::Hard}));
    EXPECT_EQ(winView->m_titleText->Text(), localization.GetText("win_screen.title"));
    EXPECT_EQ(winView->m_timeCaption->Text(), localization.GetText("win_screen.time"));
}

TEST_F(WinScreenController, TrendUsesTotalsStreakAndTime) {
    struct Case {
        int total, atDifficulty, streak;
        float time;
        std::string key;  // or the exact text, when it has arguments
    };
    const std::vector<Case> cases = {
        {1, 1, 1, 40.0f, "trends.first_win"},        {23, 7, 20, 600.0f, "Winning streak: 20!"},
        {23, 7, 2, 100.0f, "trends.time.very_fast"}, {23, 7, 2, 2000.0f, "trends.time.slow"},
        {23, 7, 2, 600.0f, "trends.default"},
    };
    for (const Case& c : cases) {
        statistics->winsTotal = c.total;
        statistics->winsAtDifficulty = c.atDifficulty;
        statistics->winStreak = c.streak;
        OpenWin(Settings(GameDifficulty::Hard, 10, c.time));
        const std::string expected = c.key.rfind("trends.", 0) == 0 ? localization.GetText(c.key) : c.key;
        EXPECT_EQ(winView->m_trendText->Text(), expected) << c.key;
        PressBack();
        Advance(1.0f);
    }
}

TEST_F(WinScreenController, PlayTimeShowsWholeMinutesAndSeconds) {
    const std::vector<std::pair<float, std::string>> cases = {
        {0.0f, "00:00"},    {59.9f, "00:59"},    {60.0f, "01:00"}, {425.7f, "07:05"},
        {3599.0f, "59:59"}, {7500.0f, "125:00"}, {-3.0f, "00:00"},
    };
    OpenWin(Settings(GameDifficulty::Easy, 0, 0));
    for (const auto& [seconds, text] : cases) {
        winView->SetPlayTime(seconds);
        EXPECT_EQ(winView->m_timeValue->Text(), text) << seconds;
    }
}

TEST_F(WinScreenController, BackToMenuClosesTheWinScreenThenTellsTheGame) {
    for (const bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "back key" : "button");
        backs = 0;
        OpenWin(Settings(GameDifficulty::Easy, 5, 90));
        if (byKey) PressBack();
        else TapBack();
        EXPECT_EQ(backs, 1);
        EXPECT_EQ(ui->WindowsCount(), 1) << "the win screen is popped";
        EXPECT_EQ(TopId(), "window_1");
        EXPECT_TRUE(winView->GetCanvas()->Enabled()) << "still fading out";
        Advance(1.0f);
        EXPECT_FALSE(winView->GetCanvas()->Enabled());
        EXPECT_TRUE(newGames.empty());
        PressBack();
        EXPECT_EQ(backs, 1) << "a closed win screen hears nothing more";
    }
}

TEST_F(WinScreenController, ButtonsWaitForTheOpeningAnimation) {
    OpenWin(Settings(GameDifficulty::Easy, 5, 90), false);
    Advance(2.5f);  // the last button is coming in but the sequence (2.7 s) has not ended
    TapBack();
    PressBack();
    EXPECT_EQ(backs, 0);
    EXPECT_EQ(TopId(), "win_screen");
    Advance(0.4f);
    TapBack();
    EXPECT_EQ(backs, 1);
}

TEST_F(WinScreenController, NewGameOffersTheSelectorWithRestartAndPassesTheChoiceOn) {
    struct Case {
        std::string name;
        std::function<Engine::GameObject&(UI::Windows::DifficultySelectorWindowView&)> press;
        std::pair<bool, GameDifficulty> expected;
    };
    const std::vector<Case> cases = {
        {"expert",
         [](auto& v) -> Engine::GameObject& { return v.m_tabs.at(GameDifficulty::Expert)->GetGameObject(); },
         {false, GameDifficulty::Expert}},
        {"restart",
         [](auto& v) -> Engine::GameObject& { return v.m_restartButton->GetGameObject(); },
         {true, GameDifficulty::None}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        newGames.clear();
        OpenWin(Settings(GameDifficulty::Medium, 5, 400));
        TapNewGame();
        EXPECT_EQ(TopId(), "difficulty_popup");
        Advance(0.4f);
        ASSERT_NE(Selector(), nullptr);
        EXPECT_TRUE(Selector()->m_restartButton->GetGameObject().ActiveInHierarchy());
        TapOn(c.press(*Selector()));
        EXPECT_TRUE(newGames.empty()) << "only once the sheet has closed";
        EXPECT_EQ(TopId(), "win_screen");
        Advance(0.4f);
        EXPECT_EQ(newGames, (std::vector<std::pair<bool, GameDifficulty>>{c.expected}));
        EXPECT_EQ(TopId(), "window_1") << "the win screen closed after reporting";
        Advance(1.0f);
        EXPECT_EQ(backs, 0) << "a new game is not a way back";
        EXPECT_FALSE(winView->GetCanvas()->Enabled());
    }
}

TEST_F(WinScreenController, DismissedSelectorLeavesTheWinScreenWorking) {
    OpenWin(Settings(GameDifficulty::Medium, 5, 400));
    TapNewGame();
    Advance(0.4f);
    PressBack();
    Advance(0.4f);
    EXPECT_TRUE(newGames.empty());
    EXPECT_EQ(TopId(), "win_screen");
    TapBack();
    EXPECT_EQ(backs, 1) << "subscribed again once the selector has gone";
}

TEST_F(WinScreenController, RateUsIsAskedAfterTheOpeningAnimationAndHoldsTheButtons) {
    auto rateUs = std::make_shared<WinScreenTest::FakeRateUs>();
    SetRateUs(rateUs.get());
    auto win = OpenWin(Settings(GameDifficulty::Easy, 5, 90), false);
    EXPECT_EQ(rateUs->prepared, 1) << "the dialog is prepared as the screen opens";
    EXPECT_EQ(rateUs->requested, 0);
    Advance(3.0f);
    EXPECT_EQ(rateUs->requested, 1) << "asked once the opening animation has ended";
    EXPECT_TRUE(win->RateUsRequestShown());

    TapBack();
    TapNewGame();
    PressBack();
    EXPECT_EQ(backs, 0);
    EXPECT_EQ(TopId(), "win_screen") << "nothing opened or closed while the question is up";

    rateUs->Finish();
    EXPECT_FALSE(win->RateUsRequestShown());
    TapNewGame();
    EXPECT_EQ(TopId(), "difficulty_popup") << "the buttons work once the flow is over";
}

TEST_F(WinScreenController, RateUsNotAskedWhenItMayNotBeShown) {
    auto rateUs = std::make_shared<WinScreenTest::FakeRateUs>();
    rateUs->canShow = false;
    SetRateUs(rateUs.get());
    OpenWin(Settings(GameDifficulty::Easy, 5, 90));
    EXPECT_EQ(rateUs->prepared, 0);
    EXPECT_EQ(rateUs->requested, 0);
    TapBack();
    EXPECT_EQ(backs, 1);
}

TEST_F(WinScreenController, RateUsFinishingAfterTheScreenHasGoneIsHarmless) {
    auto rateUs = std::make_shared<WinScreenTest::FakeRateUs>();
    SetRateUs(rateUs.get());
    OpenWin(Settings(GameDifficulty::Easy, 5, 90));
    ui->Close<UI::Windows::WinScreenController>(WindowTransition::None);
    EXPECT_NO_THROW(rateUs->Finish());
    EXPECT_EQ(TopId(), "window_1");
}

TEST_F(WinScreenController, ShowAnimationBringsThePartsInOneAfterAnother) {
    OpenWin(Settings(GameDifficulty::Easy, 5, 90), false);
    scene.Frame(0.0f);
    EXPECT_NEAR(winView->m_background->GetColor().a, 0.0f, 1e-3f);
    EXPECT_NEAR(winView->m_newGameButtonImage->GetColor().a, 0.0f, 1e-3f);
    EXPECT_TRUE(winView->GetCanvas()->Enabled());
    Advance(0.5f);
    EXPECT_GT(winView->m_background->GetColor().a, 0.9f) << "the backdrop first";
    EXPECT_NEAR(winView->m_winText->GetColor().a, 0.0f, 1e-3f);
    Advance(1.0f);  // 1.5 s: the star is in, the trend just starting
    EXPECT_NEAR(winView->m_winText->GetColor().a, 1.0f, 1e-3f);
    EXPECT_NEAR(winView->m_trendGroup->Alpha(), 0.0f, 0.05f);
    EXPECT_NEAR(winView->m_scoresGroup->Alpha(), 0.0f, 1e-3f);
    Advance(0.4f);  // 1.9 s
    EXPECT_NEAR(winView->m_trendGroup->Alpha(), 1.0f, 1e-3f);
    EXPECT_GT(winView->m_scoresGroup->Alpha(), 0.2f);
    EXPECT_LT(winView->m_backToMenuButtonImage->GetColor().a, 0.05f);
    EXPECT_NE(winView->Running(), nullptr);
    Advance(1.0f);
    EXPECT_EQ(winView->Running(), nullptr) << "the sequence has ended";
    EXPECT_NEAR(winView->m_backToMenuButtonText->GetColor().a, 1.0f, 1e-3f);
    EXPECT_FLOAT_EQ(Engine::UI::RectTransform::Of(winView->m_newGameButton->GetGameObject()).LocalScale().x, 1.0f)
        << "punches end where they started";

    // The trend line breathes between 0.97 and 1 without end.
    ASSERT_NE(winView->Breathing(), nullptr);
    auto& trend = Engine::UI::RectTransform::Of(winView->m_trendText->GetGameObject());
    float smallest = 1.0f;
    for (int i = 0; i < 20; ++i) {
        scene.Frame(0.05f);
        smallest = std::min(smallest, trend.LocalScale().x);
        EXPECT_GE(trend.LocalScale().x, 0.97f - 1e-4f);
        EXPECT_LE(trend.LocalScale().x, 1.0f + 1e-4f);
    }
    EXPECT_LT(smallest, 0.975f);
}

TEST_F(WinScreenController, CloseFadesThePartsThenTheBackdropAndStopsTheBreathing) {
    OpenWin(Settings(GameDifficulty::Easy, 5, 90));
    TapBack();
    Advance(0.4f);
    EXPECT_NEAR(winView->m_winText->GetColor().a, 0.0f, 1e-3f);
    EXPECT_NEAR(winView->m_scoresGroup->Alpha(), 0.0f, 1e-3f);
    EXPECT_GT(winView->m_background->GetColor().a, 0.5f) << "the backdrop goes last";
    Advance(0.5f);
    EXPECT_NEAR(winView->m_background->GetColor().a, 0.0f, 1e-3f);
    EXPECT_FALSE(winView->GetCanvas()->Enabled());
    EXPECT_EQ(winView->Breathing(), nullptr);
}

TEST_F(WinScreenController, ClosingDuringTheShowLeavesNothingHalfScaledForTheNextOpening) {
    OpenWin(Settings(GameDifficulty::Easy, 5, 90), false);
    Advance(0.6f);  // the star is mid-punch
    ui->Close<UI::Windows::WinScreenController>(WindowTransition::None);
    OpenWin(Settings(GameDifficulty::Easy, 5, 90), false);
    scene.Frame(0.0f);
    EXPECT_FLOAT_EQ(Engine::UI::RectTransform::Of(winView->m_winText->GetGameObject()).LocalScale().x, 1.0f);
    Advance(3.0f);
    EXPECT_EQ(winView->Running(), nullptr);
}

class WinScreenControllerWithoutStatistics : public ::testing::Test, public WinScreenTest::Scene {
protected:
    WinScreenControllerWithoutStatistics() : Scene(false) {}
};

TEST_F(WinScreenControllerWithoutStatistics, NamesAnOwnPuzzleAsTheStatusBarDoes) {
    OpenWin(Settings(GameDifficulty::None, 2, 5));
    EXPECT_EQ(winView->m_difficultyValue->Text(), localization.GetText("difficulty.none"));
}

TEST_F(WinScreenControllerWithoutStatistics, ShowsTheScoresWithoutARemark) {
    OpenWin(Settings(GameDifficulty::Expert, 12, 61));
    EXPECT_EQ(winView->m_difficultyValue->Text(), "Expert");
    EXPECT_EQ(winView->m_timeValue->Text(), "01:01");
    EXPECT_EQ(winView->m_trendText->Text(), "");
    TapOn(winView->m_backToMenuButton->GetGameObject());
    EXPECT_EQ(backs, 1);
}

}  // namespace
