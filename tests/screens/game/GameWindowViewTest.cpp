#include "screens/game/GameWindowView.h"

#include <gtest/gtest.h>

#include "engine/core/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "screens/game/GameTestScene.h"
#include "screens/game/StatusBarController.h"
#include "screens/game/StatusBarView.h"

namespace {

using namespace GameScreenTest;

class GameWindowView : public ::testing::Test, public GameScreenTest::Scene {
protected:
    void SetUp() override { OpenNew(); }
};

TEST(StatusBarView, PlayTimeShowsWholeMinutesAndSeconds) {
    const std::vector<std::pair<float, std::string>> cases = {
        {0.0f, "00:00"},    {59.9f, "00:59"},   {60.0f, "01:00"}, {61.5f, "01:01"},
        {3599.0f, "59:59"}, {3725.0f, "62:05"}, {-2.0f, "00:00"},
    };
    for (const auto& [seconds, text] : cases) EXPECT_EQ(UI::Windows::StatusBarView::FormatTime(seconds), text) << seconds;
}

TEST_F(GameWindowView, StatusBarWritesOnlyWhileShownAndCatchesUpWhenShownAgain) {
    UI::Windows::StatusBarController bar(*view->statusBarView());
    auto* status = view->statusBarView();
    view->SetStatusBarVisible(false);
    bar.SetDifficulty(GameDifficulty::Expert);
    bar.SetTimePlayed(3725.0f);
    bar.SetClicksCount(42);
    EXPECT_EQ(status->m_difficultyText->Text(), "Easy");
    EXPECT_EQ(status->m_clicksText->Text(), "Clicks 0");
    view->SetStatusBarVisible(true);
    EXPECT_EQ(status->m_difficultyText->Text(), "Expert");
    EXPECT_EQ(status->m_timePlayedText->Text(), "Time 62:05");
    EXPECT_EQ(status->m_clicksText->Text(), "Clicks 42");
}

TEST_F(GameWindowView, StatusBarNeverShowsTheEnumerationsNone) {
    UI::Windows::StatusBarController bar(*view->statusBarView());
    bar.SetDifficulty(GameDifficulty::None);
    EXPECT_EQ(view->statusBarView()->m_difficultyText->Text(), localization.GetText("difficulty.none"));
    bar.SetDifficulty(GameDifficulty::Hard);
    EXPECT_EQ(view->statusBarView()->m_difficultyText->Text(), "Hard");
}

TEST_F(GameWindowView, StatusBarFollowsTheLanguage) {
    auto* status = view->statusBarView();
    localization.SetCurrentLanguage("de");
    UI::Windows::StatusBarController(*status).SetClicksCount(5);
    EXPECT_EQ(status->m_clicksText->Text(), Engine::Format(localization.GetText("game.clicks"), 5));
    EXPECT_NE(status->m_clicksText->Text(), "Clicks 5");
}

TEST_F(GameWindowView, StatusBarAndPauseButtonShareASwitchButThePauseButtonHasItsOwn) {
    view->SetStatusBarVisible(false);
    EXPECT_FALSE(view->statusBarView()->GetGameObject().ActiveSelf());
    EXPECT_FALSE(view->pauseButtonVisible());
    view->SetPauseButtonVisible(true);
    EXPECT_TRUE(view->pauseButtonVisible());
    EXPECT_FALSE(view->statusBarView()->GetGameObject().ActiveSelf());
}

TEST_F(GameWindowView, ButtonsRaiseTheirEventsOnlyWhileSubscribed) {
    std::vector<std::string> raised;
    view->onBackPressed.Add([&] { raised.push_back("back"); });
    view->pauseClick.Add([&] { raised.push_back("pause"); });
    view->continueClick.Add([&] { raised.push_back("continue"); });
    view->undoClick.Add([&] { raised.push_back("undo"); });
    view->hintClick.Add([&] { raised.push_back("hint"); });
    auto pressAll = [&] {
        for (auto* button : {view->m_backButton, view->m_pauseButton, view->m_undoButton, view->m_hintButton})
            button->OnClick.Raise();
        for (auto* button : view->m_continueButtons) button->OnClick.Raise();
    };
    ui->Back(Tovera::UI::Interfaces::WindowTransition::None);
    raised.clear();
    game.reset();
    pressAll();
    EXPECT_TRUE(raised.empty()) << ::testing::PrintToString(raised);
    // Subscribing twice still raises each event once per press.
    view->Subscribe();
    view->Subscribe();
    pressAll();
    EXPECT_EQ(raised, (std::vector<std::string>{"back", "pause", "undo", "hint", "continue", "continue"}));
    view->UnSubscribe();
    raised.clear();
    pressAll();
    EXPECT_TRUE(raised.empty());
}

TEST_F(GameWindowView, PauseScreenShowsEveryContinueButton) {
    ASSERT_EQ(view->m_continueButtons.size(), 2u);
    for (const bool active : {true, false, true}) {
        view->SetPausedScreenActive(active);
        for (auto* button : view->m_continueButtons) EXPECT_EQ(button->GetGameObject().ActiveInHierarchy(), active);
    }
}

TEST_F(GameWindowView, HintButtonPulsesUntilStoppedThenSettlesBack) {
    auto& rect = Engine::UI::RectTransform::Of(view->m_hintButton->GetGameObject());
    view->HighlightHintButton();
    Advance(0.4f);
    EXPECT_NEAR(rect.LocalScale().x, 1.2f, 0.01f);
    Advance(0.4f);
    EXPECT_NEAR(rect.LocalScale().x, 1.0f, 0.01f);
    Advance(0.2f);
    view->StopHintButtonHighlight();
    Advance(0.4f);
    EXPECT_NEAR(rect.LocalScale().x, 1.0f, 0.001f);
    Advance(1.0f);
    EXPECT_NEAR(rect.LocalScale().x, 1.0f, 0.001f) << "the pulse is over";
}

}  // namespace
