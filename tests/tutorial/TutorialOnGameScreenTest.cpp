// The tutorial hosted by the game screen, played through real taps: the whole walk to
// the completed message and the finish, and a second run that skips.

#include <gtest/gtest.h>

#include <string>

#include "data/prefs/QuendaPrefsManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/field/FieldModel.h"
#include "screens/game/GameTestScene.h"
#include "screens/game/StatusBarView.h"
#include "tutorial/StepControllerTask.h"
#include "tutorial/TutorialV2Session.h"
#include "tutorial/TutorialV2View.h"
#include "ui/framework/popups/GenericPopupWindowView.h"

namespace {

using Game::Tutorial::StepControllerTask;
using Game::Tutorial::StepType;
using Game::Tutorial::TutorialV2Controller;
using Game::Tutorial::TutorialV2Session;

class TutorialOnGameScreen : public ::testing::Test,
                             protected GameScreenTest::TutorialHostingFixture,
                             public GameScreenTest::Scene {
protected:
    TutorialOnGameScreen() {
        hosting = TutorialV2Session::Hosting(nullptr, {analytics.get(), gameSettings.get(), &prefs.Prefs()});
        Hand([&](auto& h) { h.tutorial = &hosting; });
    }

    void OpenTutorial() {
        auto settings = UI::Windows::GameWindowController::TutorialSettings(&hosting);
        ASSERT_TRUE(settings.has_value());
        Open(*settings);
        Advance(0.5f);  // the overlay fades in
        ASSERT_NE(game->Tutorial(), nullptr);
    }
    TutorialV2Controller& Tutorial() const { return static_cast<TutorialV2Session*>(game->Tutorial())->Controller(); }
    Game::Tutorial::TutorialV2View& Overlay() const { return *Tutorial().View(); }
    void Press(Engine::UI::Button* button) {
        Tap(button);
        Advance(0.5f);
    }
    void WalkToFirstTask() {
        while (Tutorial().StepAt(Tutorial().StepIndex()).StepType != StepType::Task) Press(Overlay().m_nextButton);
    }
    bool PopupOnTop() const { return ui->CurrentWindow() != game; }
};

TEST_F(TutorialOnGameScreen, PlayedThroughToTheCompletedMessageAndFinished) {
    OpenTutorial();
    EXPECT_EQ(TopId(), "game_tutorial");
    EXPECT_TRUE(Has("LogTutorialOpen"));
    EXPECT_FALSE(view->statusBarView()->GetGameObject().ActiveSelf());
    // The hint button is inert on the rule steps (the blocking panel lies over it).
    Tap(view->m_hintButton);
    WalkToFirstTask();
    // On a task the hint button flashes where to look.
    Tap(view->m_hintButton);
    Advance(0.2f);
    EXPECT_TRUE(Overlay().AnimationInProcess());
    Advance(2.0f);
    const int n = Tutorial().StepCount();
    while (true) {
        auto* task = dynamic_cast<StepControllerTask*>(Tutorial().StepController(Tutorial().StepIndex()));
        ASSERT_NE(task, nullptr);
        const auto remaining = task->RemainingSteps();
        for (const auto& step : remaining)
            while (Model().GetCell(step.Index) != step.State) TapCell(step.Index);
        Advance(2.5f);
        if (Tutorial().StepIndex() == n - 1) break;
        Press(Overlay().m_nextButton);
    }
    EXPECT_TRUE(Model().Completed());
    // The completed message comes 1.6 s after the win (already passed), over the screen.
    EXPECT_TRUE(PopupOnTop());
    EXPECT_EQ(TopId(), "game_tutorial");
    PressBack();
    Advance(0.5f);
    EXPECT_FALSE(PopupOnTop());
    Press(Overlay().m_finishButton);
    Advance(1.0f);
    EXPECT_EQ(TopId(), "window_1");
    EXPECT_TRUE(Has("LogTutorialCompleted"));
    EXPECT_FALSE(Has("LogTutorialSkip"));
    EXPECT_EQ(statistics->GetWinsTotal(), 0) << "the tutorial is not a game of the statistics";
}

TEST_F(TutorialOnGameScreen, SecondRunWarnsThenSkipsAndLeavingReportsTheSkip) {
    OpenTutorial();
    WalkToFirstTask();
    const int first = Tutorial().StepIndex();
    Press(Overlay().m_skipButton);
    EXPECT_TRUE(PopupOnTop()) << "the first skip only warns";
    EXPECT_EQ(Tutorial().StepIndex(), first);
    auto* warning = root->GetGameObject().GetComponentInChildren<Tovera::UI::GenericPopupWindowView>();
    ASSERT_NE(warning, nullptr);
    EXPECT_EQ(warning->m_okButtonText->Text(), "Skip");
    EXPECT_EQ(warning->m_cancelButtonText->Text(), "Keep learning");
    EXPECT_TRUE(warning->m_cancelButton->GetGameObject().ActiveSelf());
    // A tap outside the card keeps learning, as Keep learning and the back key do.
    Advance(0.5f);
    scene.ui.UpdateLayout();
    scene.events.BeginFrame();
    scene.Tap({4.0f, 4.0f});
    scene.runtime.Tick(1.0f / 60);
    Advance(0.5f);
    EXPECT_FALSE(PopupOnTop());
    EXPECT_EQ(Tutorial().StepIndex(), first) << "kept learning, the task is still there";
    EXPECT_EQ(Overlay().m_skipButton->GetGameObject().ActiveSelf(), true);
    Press(Overlay().m_skipButton);
    EXPECT_FALSE(PopupOnTop());
    EXPECT_EQ(Tutorial().StepIndex(), first + 1);
    PressBack();  // back leaves the tutorial without asking
    Advance(1.0f);
    EXPECT_EQ(TopId(), "window_1");
    EXPECT_TRUE(Has("LogTutorialSkip " + std::to_string(first + 1) + " reached=" + std::to_string(first + 1)));
    // A later run: the warning is not shown again.
    OpenTutorial();
    WalkToFirstTask();
    Press(Overlay().m_skipButton);
    EXPECT_FALSE(PopupOnTop());
    EXPECT_EQ(Tutorial().StepIndex(), first + 1);
}

}  // namespace
