// The tutorial walked as a player would: buttons, tasks carried out with the moves their
// technique gives, skipping, hints, going back, and the script errors found when it opens.

#include "tutorial/TutorialV2Controller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/prefs/QuendaPrefsManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "tutorial/StepControllerCommon.h"
#include "tutorial/TutorialTestScene.h"

namespace {

using namespace TutorialTests;
using Game::Tutorial::StepTaskType;
using Game::Tutorial::StepType;

// Short names keep expected sequences on one line. The tap cycle tested further down reads W, B, G
// and then W again.
constexpr CellState W = CellState::White, G = CellState::Gray, B = CellState::Black;

// Gives an index into the tutorial's own steps, not the script's: the two differ when the long
// press step is left out. Without a task the result is -1, and WalkTo then does not move.
int FirstTask(const TutorialScene& s) {
    for (int i = 0; i < s.tutorial->StepCount(); ++i)
        if (s.tutorial->StepAt(i).StepType == StepType::Task) return i;
    return -1;
}

// Walks forward only; an index at or behind the current step does nothing. The steps on the way
// must offer Next, so an unfinished task, which shows Skip instead, cannot be crossed with it.
void WalkTo(TutorialScene& s, int index) {
    while (s.tutorial->StepIndex() < index) s.Press(s.view->m_nextButton);
}

// Matches the beginning of a recorded call, so a test can name the call alone or add as many of
// its arguments as it cares about.
bool HasCall(const TutorialScene& s, const std::string& prefix) {
    for (const auto& c : s.analytics->calls)
        if (c.rfind(prefix, 0) == 0) return true;
    return false;
}

TEST(TutorialV2Controller, WholeTutorialCompletesByTheTechniquesMoves) {
    TutorialScene s;
    s.Start();
    EXPECT_EQ(s.Buttons(), "next");
    EXPECT_TRUE(HasCall(s, "LogTutorialOpen"));
    EXPECT_TRUE(s.view->GameInputBlocked());
    // The rule steps show their text with the colours filled in.
    EXPECT_NE(s.view->Text()->Text().find("Rule 1"), std::string::npos);
    EXPECT_NE(s.view->Text()->Text().find("<color=#"), std::string::npos);
    const int first = FirstTask(s);
    WalkTo(s, first);
    const int n = s.tutorial->StepCount();
    for (int i = first; i < n; ++i) {
        SCOPED_TRACE("step " + std::to_string(i));
        ASSERT_EQ(s.tutorial->StepIndex(), i);
        EXPECT_EQ(s.Buttons(), "prev skip");
        EXPECT_FALSE(s.view->GameInputBlocked());
        auto* task = s.Task();
        ASSERT_NE(task, nullptr);
        EXPECT_GT(task->Goal(), 0);
        EXPECT_EQ(task->Progress(), 0);
        EXPECT_NE(s.view->Text()->Text().find("0\u00a0of\u00a0" + std::to_string(task->Goal())), std::string::npos);
        s.SolveTask();
        EXPECT_NE(s.view->Text()->Text().find(std::to_string(task->Goal()) + "\u00a0of\u00a0"), std::string::npos);
        EXPECT_EQ(task->Progress(), task->Goal());
        EXPECT_TRUE(s.view->GameInputBlocked());
        EXPECT_EQ(s.tutorial->StepAchievedIndex(), i + 1);
        if (i + 1 < n) {
            EXPECT_EQ(s.Buttons(), "prev next");
            s.Press(s.view->m_nextButton);
        }
    }
    EXPECT_TRUE(s.Model().Completed());
    EXPECT_EQ(s.Buttons(), "prev finish");
    s.Press(s.view->m_finishButton);
    EXPECT_EQ(s.completed, 1);
    s.tutorial->BeforeExit();
    EXPECT_TRUE(HasCall(s, "LogTutorialCompleted"));
    EXPECT_TRUE(HasCall(s, "LogTutorialStepFinish " + std::to_string(n - 1) + " skipped=false"));
}

TEST(TutorialV2Controller, SkipWarnsOnceThenSkipsAndExitReportsCurrentAndFurthestStep) {
    TutorialScene s;
    s.Start();
    const int first = FirstTask(s);
    WalkTo(s, first);
    s.Press(s.view->m_skipButton);
    EXPECT_EQ(s.warnings, 1);
    EXPECT_TRUE(s.field.prefs.Prefs().TutorialV2SkipWarningShown());
    EXPECT_EQ(s.tutorial->StepIndex(), first);
    const auto target = s.Task()->Target();
    s.Press(s.view->m_skipButton);
    EXPECT_EQ(s.warnings, 1);
    EXPECT_EQ(s.tutorial->StepIndex(), first + 1);
    EXPECT_TRUE(HasCall(s, "LogTutorialStepFinish " + std::to_string(first) + " skipped=true"));
    // The skipped task's target is where the next one starts, and the view shows it.
    for (int i = 0; i < 36; ++i) {
        if (target[static_cast<std::size_t>(i)] == B) {
            EXPECT_EQ(s.Model().GetCell(i), B) << i;
        }
        EXPECT_EQ(s.field.view->Cell(i)->State(), s.Model().GetCell(i)) << i;
    }
    s.Press(s.view->m_prevButton);
    s.Press(s.view->m_prevButton);
    s.tutorial->BeforeExit();
    EXPECT_TRUE(HasCall(s, "LogTutorialSkip " + std::to_string(first - 1) + " reached=" + std::to_string(first + 1)));
}

TEST(TutorialV2Controller, TheWarningsSkipAnswerSkipsTheTaskItWasAskedFor) {
    TutorialScene s;
    s.Start();
    const int first = FirstTask(s);
    WalkTo(s, first);
    s.Press(s.view->m_skipButton);
    ASSERT_EQ(s.warnings, 1);
    ASSERT_TRUE(s.answerSkip);
    s.answerSkip();
    s.Frames(1.0f);
    EXPECT_EQ(s.tutorial->StepIndex(), first + 1) << "Skip in the warning skips at once";

    TutorialScene late;
    late.Start();
    WalkTo(late, FirstTask(late));
    late.field.prefs.Prefs().SetTutorialV2SkipWarningShown(false);
    late.Press(late.view->m_skipButton);
    ASSERT_TRUE(late.answerSkip);
    late.Press(late.view->m_prevButton);
    const int there = late.tutorial->StepIndex();
    late.answerSkip();
    EXPECT_EQ(late.tutorial->StepIndex(), there) << "an answer for a task left meanwhile skips nothing";
}

TEST(TutorialV2Controller, SkippingATaskFillsOnlyItsOwnCellsAndLeavesTheNextTaskItsLesson) {
    TutorialScene s;
    s.field.prefs.Prefs().SetTutorialV2SkipWarningShown(true);
    s.Start();
    const int n = s.tutorial->StepCount();
    WalkTo(s, FirstTask(s));
    while (s.tutorial->StepIndex() < n - 1) {
        SCOPED_TRACE("skipped up to step " + std::to_string(s.tutorial->StepIndex()));
        s.Press(s.view->m_skipButton);
        s.Frames(1.0f);
        auto* task = s.Task();
        ASSERT_NE(task, nullptr);
        EXPECT_GT(task->Goal(), 0) << "the task after a skipped one has something left to teach";
        EXPECT_FALSE(s.Model().Completed());
    }
}

TEST(TutorialV2Controller, SkippingTheLastTaskPlaysTheWinAndAllowsFinish) {
    TutorialScene s;
    s.field.prefs.Prefs().SetTutorialV2SkipWarningShown(true);
    s.Start();
    const int n = s.tutorial->StepCount();
    WalkTo(s, FirstTask(s));
    while (s.tutorial->StepIndex() < n - 1) s.Press(s.view->m_skipButton);
    s.Press(s.view->m_skipButton);
    EXPECT_NE(s.Task()->WinAnimation(), nullptr);
    s.Frames(3.0f);
    EXPECT_TRUE(s.Model().Completed());
    EXPECT_EQ(s.tutorial->StepAchievedIndex(), n);
    EXPECT_EQ(s.Buttons(), "prev finish");
    EXPECT_EQ(s.warnings, 0);
}

// A finished task can be looked at again but not played again: its end state returns, input stays
// blocked, and a hint is refused with an exception rather than silently.
TEST(TutorialV2Controller, FinishedTaskRevisitedShowsItsEndStateBlockedAndRefusesHints) {
    TutorialScene s;
    s.Start();
    const int first = FirstTask(s);
    WalkTo(s, first);
    s.SolveTask();
    // A copy of the cells, since the field changes with the next step.
    const auto end = s.Cells();
    s.Press(s.view->m_nextButton);
    s.Press(s.view->m_prevButton);
    EXPECT_EQ(s.Cells(), end);
    EXPECT_TRUE(s.view->GameInputBlocked());
    EXPECT_EQ(s.Buttons(), "prev next");
    EXPECT_FALSE(s.tutorial->CanShowHint());
    try {
        s.tutorial->ShowHint();
        ADD_FAILURE() << "hint shown";
    } catch (const Engine::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "Can't show hint at this point");
    }
    // Input on the blocked field changes nothing.
    s.Tap(0);
    EXPECT_EQ(s.Cells(), end);
}

// Leaving a task halfway and returning must restore the cells, the progress, the goal and the
// remaining deductions, including a move that was not part of the solution path.
TEST(TutorialV2Controller, UnfinishedTaskResumesWithItsFieldProgressAndGoal) {
    TutorialScene s;
    s.Start();
    const int first = FirstTask(s);
    WalkTo(s, first);
    s.SolveTask();
    s.Press(s.view->m_nextButton);  // a task with more than one deduction would do; this one has its own
    auto* task = s.Task();
    const int goal = task->Goal();
    const auto next = task->RemainingSteps().front();
    while (s.Model().GetCell(next.Index) != next.State) s.Tap(next.Index);
    // Picks cell 0, or cell 1 if the deduction just carried out was on cell 0. Tapping the same
    // cell again would undo that deduction.
    s.Tap(0 == next.Index ? 1 : 0);  // a move off the task's path
    const auto field = s.Cells();
    const int progress = task->Progress();
    const auto remaining = task->RemainingSteps();
    // The task pointer is used again after these two presses, so the step's controller has to live
    // on while another step is open.
    s.Press(s.view->m_prevButton);
    s.Press(s.view->m_nextButton);
    EXPECT_EQ(s.Cells(), field);
    EXPECT_EQ(task->Progress(), progress);
    EXPECT_EQ(task->Goal(), goal);
    EXPECT_EQ(task->RemainingSteps(), remaining);
}

TEST(TutorialV2Controller, TaskRefusesMovesAwayFromItsTarget) {
    TutorialScene s;
    s.Start();
    WalkTo(s, FirstTask(s));
    auto* task = s.Task();
    const auto target = task->Target();
    // A tap on a cell already at its target (White counts: gray cells of the target are
    // the deductions) changes nothing.
    int white = -1, notBlack = -1;
    // Finds the first cell that is White now and in the target, and the first cell the target does
    // not shade. They may be the same cell.
    for (int i = 0; i < 36; ++i) {
        if (target[static_cast<std::size_t>(i)] == W && s.Model().GetCell(i) == W && white < 0) white = i;
        if (target[static_cast<std::size_t>(i)] != B && notBlack < 0) notBlack = i;
    }
    ASSERT_GE(white, 0);
    s.Tap(white);
    EXPECT_EQ(s.Model().GetCell(white), W);
    s.LongPress(notBlack);
    // Still White, because the first task starts on an untouched field and the long press was
    // refused.
    EXPECT_EQ(s.Model().GetCell(notBlack), W);
    EXPECT_EQ(task->Progress(), 0);
}

// No tap goes unanswered: a tap the blocking panel catches points at the way on, the
// first right move is explained once, a refused one says so.
TEST(TutorialV2Controller, EveryTapOnTheFieldGetsAnAnswer) {
    TutorialScene s;
    s.Start();
    auto& notes = s.gameWindow.notes;
    auto* catcher = s.view->m_inputBlockingPanel->GetComponent<Engine::UI::Button>();
    ASSERT_NE(catcher, nullptr);
    ASSERT_TRUE(s.view->GameInputBlocked());
    catcher->OnClick.Raise();
    ASSERT_EQ(notes, (std::vector<std::string>{"Tap Next to go on."}));
    s.Frames(0.05f);
    const auto& scale = Engine::UI::RectTransform::Of(s.view->m_nextButton->GetGameObject());
    EXPECT_NE(scale.LocalScale().x, 1.0f) << "Next pulses";
    s.Frames(1.0f);
    EXPECT_EQ(scale.LocalScale().x, 1.0f) << "and comes back to its size";

    WalkTo(s, FirstTask(s));
    notes.clear();
    const auto* task = s.Task();
    const auto target = task->Target();
    int untouched = -1;
    for (int i = 0; i < 36 && untouched < 0; ++i)
        if (target[static_cast<std::size_t>(i)] == s.Model().GetCell(i)) untouched = i;
    ASSERT_GE(untouched, 0);
    s.Tap(untouched);
    EXPECT_EQ(notes, (std::vector<std::string>{"Not this cell now. Stuck? Try the hint."}));

    notes.clear();
    s.SolveTask();
    EXPECT_EQ(notes, (std::vector<std::string>{"Green with a tick: that move is right."}));
    s.Press(s.view->m_nextButton);
    notes.clear();
    s.SolveTask();
    EXPECT_TRUE(notes.empty()) << "explained once";
    catcher->OnClick.Raise();
    EXPECT_EQ(notes, (std::vector<std::string>{"Tap Next to go on."})) << "a done task is left by Next";
}

// A hint is a list of pairs of an area and the state it stands for. The first task gives one pair:
// the block around the next deduction with the state that cell should take.
TEST(TutorialV2Controller, HintsFlashTheDeductionAndAreIgnoredWhileAnimating) {
    TutorialScene s;
    s.Start();
    WalkTo(s, FirstTask(s));
    auto hints = s.Task()->GetHintData();
    ASSERT_EQ(hints.size(), 1u);
    const auto first = s.Task()->RemainingSteps().front();
    EXPECT_EQ(hints[0].second, first.State);
    EXPECT_EQ(hints[0].first, Game::Tutorial::StepControllerCommon::Calculate3x3Rect(*s.level, first.Index));
    s.tutorial->ShowHint();
    // A tenth of a second lands in the middle of the flash, and the two seconds further down carry
    // it past its end.
    s.Frames(0.1f);
    EXPECT_TRUE(s.view->AnimationInProcess());
    EXPECT_FALSE(s.layer->IsEmpty());
    s.tutorial->ShowHint();  // ignored: the flash goes on
    s.Frames(2.0f);
    EXPECT_TRUE(s.layer->IsEmpty());
    EXPECT_FALSE(s.view->AnimationInProcess());
}

TEST(TutorialV2Controller, EliminateRemainingHintNamesTheGrayTwinsLine) {
    TutorialScene s;
    s.field.prefs.Prefs().SetTutorialV2SkipWarningShown(true);
    s.Start();
    WalkTo(s, FirstTask(s));
    while (s.tutorial->StepAt(s.tutorial->StepIndex()).Task != StepTaskType::EliminateRemaining) s.Press(s.view->m_skipButton);
    auto* task = s.Task();
    const auto e = task->RemainingSteps().front();
    const auto hints = task->GetHintData();
    const int x = e.Index % 6, y = e.Index / 6;
    ASSERT_EQ(hints.size(), 2u);
    EXPECT_EQ(hints[0].second, W);
    EXPECT_TRUE(hints[0].first == (Game::Tutorial::CellRect{0, y, 6, 1}) ||
                hints[0].first == (Game::Tutorial::CellRect{x, 0, 1, 6}));
    EXPECT_EQ(hints[1].second, B);
    EXPECT_EQ(hints[1].first, Game::Tutorial::StepControllerCommon::Calculate3x3Rect(*s.level, e.Index));
}

TEST(TutorialV2Controller, LongPressDemonstrationIsLeftOutWithoutLongPressMarking) {
    for (bool longTap : {true, false}) {
        TutorialScene s(TutorialV2Config::Packaged(), longTap);
        s.Start();
        int longtaps = 0;
        for (int i = 0; i < s.tutorial->StepCount(); ++i) longtaps += s.tutorial->StepAt(i).StepType == StepType::Longtap;
        EXPECT_EQ(longtaps, longTap ? 1 : 0);
        // The script object keeps its steps and the controller leaves one out, so the packaged 11
        // steps become 10 when long press marking is off.
        EXPECT_EQ(s.tutorial->StepCount(), static_cast<int>(s.config.Steps.size()) - (longTap ? 0 : 1));
    }
}

// Covers the steps that act on their own: the finger taps a cell in a loop, and the hint step
// makes the game screen's button pulse until the step is left.
TEST(TutorialV2Controller, DemonstrationsAndHintStepDriveFieldFingerAndHintButton) {
    TutorialScene s;
    s.Start();
    int click = -1, hint = -1;
    for (int i = 0; i < s.tutorial->StepCount(); ++i) {
        if (s.tutorial->StepAt(i).StepType == StepType::Click && click < 0) click = i;
        if (s.tutorial->StepAt(i).StepType == StepType::Hint && hint < 0) hint = i;
    }
    WalkTo(s, click);
    const int cell = s.tutorial->StepAt(click).ClickCell;
    EXPECT_TRUE(s.layer->FingerObject().ActiveSelf());
    std::vector<CellState> seen;
    // Samples the cell for 120 x 0.05 = 6 seconds and records changes only. The second W and B in
    // the expected list show that the demonstration starts over.
    for (int f = 0; f < 120; ++f) {
        s.Frames(0.05f);
        if (seen.empty() || seen.back() != s.Model().GetCell(cell)) seen.push_back(s.Model().GetCell(cell));
    }
    EXPECT_EQ(seen, (std::vector<CellState>{W, B, G, W, B}));
    // WalkTo cannot go back, so this relies on the hint step coming after the first click step.
    WalkTo(s, hint);
    EXPECT_FALSE(s.layer->FingerObject().ActiveSelf());
    EXPECT_TRUE(s.gameWindow.pulsing);
    s.Press(s.view->m_nextButton);
    EXPECT_FALSE(s.gameWindow.pulsing);
}

// These scripts load and the scene around them is built; the mistake is reported by Init. The
// faulty step stands second, which is why the message says "Step 1".
TEST(TutorialV2Controller, ScriptErrorsFailWhenTheTutorialOpens) {
    struct Case {
        const char* name;
        const char* step;
        const char* error;
    };
    const std::vector<Case> cases{
        {"click with a task", R"({"StepType": "Click", "Task": "ABA"})", "Only steps with type \"Task\" can have task"},
        {"task without one", R"({"StepType": "Task"})", "Steps with type \"Task\" must have task specified"},
        {"unknown kind", R"({"StepType": 9})", "Step 1 not supported"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto config = TutorialV2Config::FromJson(std::string(R"({"m_width": 6, "m_height": 6, "m_levelConfigJson": ")") +
                                                     "[1,5,4,2,1,5,6,2,3,3,1,4,3,4,6,1,2,4,5,3,4,4,5,6,5,1,1,3,2,2,4,5,2,6,3,4]" +
                                                     R"(", "Steps": [{"StepType": "TextAndHighlight"}, )" + c.step + "]}",
                                                 "script");
        TutorialScene s(config);
        try {
            s.tutorial->Init(&s.gameWindow, *s.controller);
            ADD_FAILURE() << "opened";
        } catch (const std::exception& e) {
            // Caught as std::exception so that the message decides, whatever type each case
            // throws.
            EXPECT_STREQ(e.what(), c.error);
        }
    }
}

TEST(TutorialV2Controller, FinishBeforeTheLastStepIsRefused) {
    TutorialScene s;
    s.Start();
    try {
        // Called directly, because the Finish button is hidden at this point and Press would
        // refuse it.
        s.tutorial->OnFinishClick();
        ADD_FAILURE() << "finished";
    } catch (const Engine::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "Can't finish: not all steps passed");
    }
    EXPECT_EQ(s.completed, 0);
}

// Valid indices run from 0 to n - 1. For n = 11 the second call must report "_stepIndex is 11.
// Max: 10", while a negative index is reported without the maximum.
TEST(TutorialV2Controller, StepIndexOutsideTheScriptIsRefused) {
    TutorialScene s;
    s.Start();
    const int n = s.tutorial->StepCount();
    try {
        s.tutorial->SetStep(-1, false);
        ADD_FAILURE();
    } catch (const Engine::IndexOutOfRangeException& e) {
        EXPECT_STREQ(e.what(), "_stepIndex is -1");
    }
    try {
        s.tutorial->SetStep(n, false);
        ADD_FAILURE();
    } catch (const Engine::IndexOutOfRangeException& e) {
        EXPECT_EQ(std::string(e.what()), "_stepIndex is " + std::to_string(n) + ". Max: " + std::to_string(n - 1));
    }
}

}  // namespace
