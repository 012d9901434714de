#include "screens/game/GameWindowController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "engine/platform/HeadlessPlatform.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "puzzle/records/PuzzleCode.h"
#include "screens/game/GameTestScene.h"
#include "screens/game/StatusBarView.h"
#include "screens/menu/ChangelogManager.h"
#include "ui/framework/navigation/FocusRing.h"
#include "ui/framework/popups/GenericPopupWindowView.h"
#include "ui/framework/popups/PopupWindowViewBase.h"
#include "ui/widgets/CounterButton.h"

namespace {

using namespace GameScreenTest;
using Game::CellState;

class GameWindowController : public ::testing::Test, public GameScreenTest::Scene {};

TEST_F(GameWindowController, PlaysALevelFromTheRotationToTheWinScreen) {
    OpenNew();
    EXPECT_EQ(TopId(), "game");
    EXPECT_TRUE(saves->UnfinishedGameExists()) << "a new game is saved before the first move";
    EXPECT_EQ(saves->modes, (std::vector<SaveMode>{SaveMode::All}));
    EXPECT_EQ(saves->GetExcludedLevels(GameDifficulty::Easy), (std::vector<int>{TwoMoveLevelId}));
    EXPECT_TRUE(startedThisSession);

    TapCell(4);
    EXPECT_EQ(Model().GetCell(4), CellState::Black);
    Advance(1.0f);
    TapCell(6);
    EXPECT_TRUE(Model().Completed());
    EXPECT_FALSE(saves->UnfinishedGameExists()) << "the save goes with the win, before the win screen";
    EXPECT_EQ(statistics->GetWinsTotal(), 1);
    EXPECT_TRUE(Has("LogGameCompleted"));

    // Until the win screen, nothing reacts and nothing is saved again.
    const auto vibrations = application->vibrations.size();
    PressBack();
    Tap(view->m_undoButton);
    applicationPause.Raise(true);
    EXPECT_EQ(application->vibrations.size(), vibrations);
    EXPECT_FALSE(saves->UnfinishedGameExists());

    Advance(1.5f);
    EXPECT_EQ(TopId(), "game") << "the win screen waits 1.6 s";
    EXPECT_TRUE(ads.requests.empty() || ads.requests.back().placement != "game_win");
    Advance(0.2f);
    ASSERT_FALSE(ads.requests.empty());
    EXPECT_EQ(ads.requests.back().placement, "game_win");
    EXPECT_FALSE(ads.requests.back().wait);
    EXPECT_FALSE(ads.bannerVisible);
    ads.FinishInterstitial();
    EXPECT_EQ(TopId(), "win_screen");
    Advance(3.0f);
    auto* win = ui->CurrentWindow()->ViewTransform()->GetComponent<UI::Windows::WinScreenView>();
    EXPECT_EQ(win->m_clicksValue->Text(), "2");
    EXPECT_EQ(win->m_difficultyValue->Text(), "Easy");
    EXPECT_EQ(saves->deletes, 1);
    applicationPause.Raise(true);
    EXPECT_FALSE(saves->UnfinishedGameExists()) << "leaving the app on the win screen leaves no unfinished game";
}

}  // namespace

namespace {

TEST_F(GameWindowController, NewGameShowsItsLevelAndLogsWhereItCameFrom) {
    OpenNew();
    EXPECT_EQ(view->statusBarView()->m_difficultyText->Text(), "Easy");
    EXPECT_EQ(view->statusBarView()->m_timePlayedText->Text(), "Time 00:00");
    EXPECT_EQ(view->statusBarView()->m_clicksText->Text(), "Clicks 0");
    EXPECT_EQ(view->HintButtonView()->CounterValue(), 2) << "fewer than three wins: the larger allowance";
    EXPECT_TRUE(view->HintButtonView()->CounterEnabled());
    EXPECT_TRUE(Has("LogGameStart 7 Easy menu restarted=false")) << ::testing::PrintToString(analytics->calls);
    EXPECT_EQ(crash.keys["level_config"], "difficulty: Easy; level_id: 7; started_from: menu; continued: False");
    EXPECT_TRUE(ads.bannerVisible || !ads.requests.empty()) << "the banner is asked for";

    TapCell(4);
    Advance(1.0f);
    EXPECT_EQ(view->statusBarView()->m_clicksText->Text(), "Clicks 1");
    EXPECT_EQ(view->statusBarView()->m_timePlayedText->Text(), "Time 00:01");
}

TEST_F(GameWindowController, HintAllowanceFollowsThePlayersWins) {
    for (int i = 0; i < 3; ++i) {
        Game::Levels::LevelConfig won(100 + i, GameDifficulty::Easy, 3, 3, {1, 3, 2, 3, 1, 1, 1, 1, 3});
        Game::Levels::LevelData data(won, 0, 0);
        statistics->AddCompletedLevel(won, data);
    }
    OpenNew();
    EXPECT_EQ(view->HintButtonView()->CounterValue(), 1);
}

TEST_F(GameWindowController, PauseStopsTheClockAndALongPauseEarnsAnInterstitial) {
    struct Case {
        double pausedFor;
        bool advert;
    };
    for (const Case c : {Case{30.0, false}, Case{60.0, true}}) {
        SCOPED_TRACE(c.pausedFor);
        ads.requests.clear();
        OpenNew();
        Advance(1.05f);
        Tap(view->m_pauseButton);
        EXPECT_TRUE(game->Paused());
        EXPECT_TRUE(view->m_continueButtons.back()->GetGameObject().ActiveInHierarchy());
        EXPECT_FALSE(view->pauseButtonVisible());
        const float time = Model().levelData.timePlayed;
        Advance(3.0f);
        EXPECT_FLOAT_EQ(Model().levelData.timePlayed, time) << "the clock stands while paused";
        Wait(c.pausedFor);
        Tap(view->m_continueButtons.back());
        const bool asked = !ads.requests.empty() && ads.requests.back().placement == "game_unpause";
        EXPECT_EQ(asked, c.advert);
        if (asked) {
            EXPECT_FALSE(ads.requests.back().wait);
            EXPECT_TRUE(game->Paused()) << "the game goes on once the advert is over";
            ads.FinishInterstitial();
        }
        EXPECT_FALSE(game->Paused());
        EXPECT_FALSE(view->m_continueButtons.back()->GetGameObject().ActiveInHierarchy());
        EXPECT_TRUE(view->pauseButtonVisible());
        Advance(1.05f);
        EXPECT_GT(Model().levelData.timePlayed, time);
        ui->Back(Tovera::UI::Interfaces::WindowTransition::None);
        Advance(0.5f);
    }
}

TEST_F(GameWindowController, ZenModeHidesTheBarAndKeepsPlayingWithoutFocus) {
    for (const bool zen : {false, true}) {
        SCOPED_TRACE(zen ? "zen" : "normal");
        gameSettings->SetZenMode(zen);
        analytics->calls.clear();
        OpenNew();
        EXPECT_EQ(view->statusBarView()->GetGameObject().ActiveSelf(), !zen);
        EXPECT_EQ(view->pauseButtonVisible(), !zen);
        applicationFocus.Raise(false);
        EXPECT_EQ(game->Paused(), !zen);
        EXPECT_TRUE(Has("LogGameQuit 7 Easy")) << "losing focus counts as leaving";
        applicationFocus.Raise(true);
        EXPECT_TRUE(Has("LogGameContinue 7 Easy altTab=true"));
        EXPECT_EQ(game->Paused(), !zen) << "coming back does not unpause by itself";
        ui->Back(Tovera::UI::Interfaces::WindowTransition::None);
        Advance(0.5f);
    }
}

TEST_F(GameWindowController, AHintFixesCellsCostsOneAndSavesTheProgress) {
    OpenNew();
    saves->modes.clear();
    Tap(view->m_hintButton);
    EXPECT_EQ(Model().levelData.hints, 1);
    EXPECT_EQ(Model().levelData.hintsUsed, 1);
    EXPECT_EQ(view->HintButtonView()->CounterValue(), 1);
    int fixed = 0;
    for (int i = 0; i < Model().CellCount(); ++i) fixed += Model().IsHintCell(i) ? 1 : 0;
    EXPECT_GT(fixed, 0);
    EXPECT_EQ(saves->modes, (std::vector<SaveMode>{SaveMode::ProgressAndTime}));
    EXPECT_TRUE(Has("LogHintClick"));
    EXPECT_FALSE(application->vibrations.empty());
    // The hint's own cell changes do not count as a move for the next time save.
    Advance(1.05f);
    EXPECT_EQ(saves->modes.back(), SaveMode::TimeOnly);
}

// A running clock changes its own text once a second and nothing else: the screen is not
// laid out again and no object is made, only the clock's column is fitted to its text.
TEST_F(GameWindowController, ARunningClockLaysOutOnlyItsColumnAndMakesNoObjects) {
    OpenNew();
    Advance(1.0f);  // the screen's entrance and first layouts settle
    auto* bar = view->statusBarView();
    ASSERT_NE(bar, nullptr);
    const std::string before = bar->m_timePlayedText->Text();
    const std::uint64_t full = scene.ui.FullLayoutCount();
    const std::uint64_t alone = scene.ui.AloneLayoutCount();
    const std::uint64_t made = scene.runtime.GetScene().CreatedObjectCount();

    Advance(5.0f);

    EXPECT_NE(bar->m_timePlayedText->Text(), before) << "the clock ran";
    EXPECT_EQ(scene.ui.FullLayoutCount(), full);
    EXPECT_EQ(scene.runtime.GetScene().CreatedObjectCount(), made);
    const std::uint64_t columns = scene.ui.AloneLayoutCount() - alone;
    EXPECT_GE(columns, 4u);
    EXPECT_LE(columns, 10u) << "the clock's column once a second, and once more where its fitter changed the size";
}

TEST_F(GameWindowController, AHintShowsWhatItCostBesideTheClockAndTheCount) {
    OpenNew();
    auto* bar = view->statusBarView();
    ASSERT_NE(bar, nullptr);
    const int penalty = static_cast<int>(Model().GetHintConfig().TimePenalty);
    ASSERT_GT(penalty, 0);
    const int clicksBefore = Model().levelData.clickCount;
    EXPECT_EQ(bar->m_timePlayedText->Text().find('+'), std::string::npos);
    Tap(view->m_hintButton);
    const std::string time = bar->m_timePlayedText->Text();
    const std::string cost = " +" + std::to_string(penalty) + " s";
    ASSERT_GE(time.size(), cost.size());
    EXPECT_EQ(time.substr(time.size() - cost.size()), cost) << time;
    const int paid = Model().levelData.clickCount - clicksBefore;
    if (paid > 0) {
        const std::string clicks = bar->m_clicksText->Text();
        const std::string more = " +" + std::to_string(paid);
        EXPECT_EQ(clicks.substr(clicks.size() - more.size()), more) << clicks;
    }
    Advance(UI::Windows::StatusBarView::HintCostSeconds + 0.2f);
    EXPECT_EQ(bar->m_timePlayedText->Text().find('+'), std::string::npos) << "the cost shows for a while only";
    EXPECT_EQ(bar->m_clicksText->Text().find('+'), std::string::npos);
}

TEST_F(GameWindowController, AHintSaysWhyItsCellIsRightWhileItShowsUnlessSwitchedOff) {
    for (const bool on : {true, false}) {
        SCOPED_TRACE(on ? "on" : "switched off");
        gameSettings->SetHintReasons(on);
        OpenNew();
        EXPECT_EQ(view->HintReasonShown(), "");
        Tap(view->m_hintButton);
        // The first column reads 1 3 1: its 3 is kept.
        ASSERT_TRUE(Model().LastHint().has_value());
        EXPECT_EQ(Model().LastHint()->Index, 3);
        EXPECT_EQ(view->HintReasonShown(), on ? "Between two 1s: one of them is shaded, so this cell stays white" : "");
        Advance(UI::Windows::GameWindowView::HintReasonSeconds - 0.5f);
        EXPECT_EQ(view->HintReasonShown().empty(), !on);
        Advance(1.0f);
        EXPECT_EQ(view->HintReasonShown(), "");
        ui->Back(Tovera::UI::Interfaces::WindowTransition::None);
        Advance(0.5f);
    }
}

TEST_F(GameWindowController, ANewPlayersFirstHintsExplainWhatHintsCostAndHowToGetMoreOnceAndAnUpdatingPlayersDoNot) {
    // The start-up's what's-new sequence decides who is new.
    UI::Windows::ChangelogManager(prefs.Prefs(), true).Initialize(true);
    OpenNew();
    // The explanation on top, read and closed; its title.
    const auto readExplanation = [this]() -> std::string {
        if (TopId() != "game_hints_explanation_popup") return "";
        Advance(0.5f);
        auto* popup = ui->CurrentWindow()->ViewTransform()->GetComponent<Tovera::UI::GenericPopupWindowView>();
        if (!popup) return "";
        std::string title(popup->m_titleText->Text());
        Tap(popup->m_okButton);
        Advance(0.5f);
        return title;
    };
    Tap(view->m_hintButton);
    ASSERT_TRUE(Model().LastHint().has_value()) << "the hint is given before it is explained";
    EXPECT_EQ(readExplanation(), "Hints are here");
    EXPECT_EQ(TopId(), "game");
    Tap(view->m_hintButton);
    EXPECT_EQ(Model().levelData.hints, 0) << "the second and last free hint was given";
    EXPECT_EQ(readExplanation(), "More hints") << "the free hints ran out";
    EXPECT_EQ(TopId(), "game");
    Tap(view->m_hintButton);
    EXPECT_EQ(TopId(), "hint_offer_popup") << "then the video is offered, not explained again";
    Advance(0.5f);
    auto* offer = ui->CurrentWindow()->ViewTransform()->GetComponent<Tovera::UI::PopupWindowViewBase>();
    ASSERT_NE(offer, nullptr);
    Tap(offer->m_cancelButton);
    Advance(0.5f);
    EXPECT_EQ(TopId(), "game");
    ui->Back(Tovera::UI::Interfaces::WindowTransition::None);
    Advance(0.5f);

    // Nor again in a later game or start: the flag is stored.
    prefs.Reopen();
    UI::Windows::ChangelogManager(prefs.Prefs(), true).Initialize(false);
    OpenNew();
    Tap(view->m_hintButton);
    ASSERT_TRUE(Model().LastHint().has_value());
    EXPECT_EQ(TopId(), "game");
}

TEST_F(GameWindowController, ThePauseScreenShowsThePuzzlesCodeAndCopiesItToTheClipboard) {
    auto fake = std::make_unique<Engine::HeadlessPlatform>();
    auto* platform = fake.get();
    auto previous = Engine::Platform::SetBackend(std::move(fake));
    OpenNew();
    Tap(view->m_pauseButton);
    const std::string shown = view->m_codeText->Text();
    const std::string prefix = "Puzzle code: ";
    ASSERT_EQ(shown.substr(0, prefix.size()), prefix);
    const std::string code = shown.substr(prefix.size());
    const auto decoded = Game::Levels::PuzzleCode::Decode(code);
    ASSERT_TRUE(decoded.Ok()) << decoded.error;
    EXPECT_EQ(decoded.level.fieldData, Model().levelConfig.fieldData);
    EXPECT_EQ(decoded.level.width, Model().levelConfig.width);
    Tap(view->m_copyButton);
    EXPECT_EQ(platform->Calls(), (std::vector<Engine::HeadlessPlatform::Call>{{"SetClipboardText", {code}}}));
    EXPECT_EQ(view->m_copyButtonText->Text(), "Copied") << "the button says it copied";
    Advance(UI::Windows::GameWindowView::CopiedSeconds + 0.1f);
    EXPECT_EQ(view->m_copyButtonText->Text(), "Copy code");
    platform->clipboardAnswer = false;
    Tap(view->m_copyButton);
    EXPECT_EQ(view->m_copyButtonText->Text(), "Could not copy") << "a refused copy is not told as done";
    Engine::Platform::SetBackend(std::move(previous));
}

// On a touch phone: the code goes to the share sheet, whose button says so (the sheet is
// its own answer, so nothing is told on the card), and the card lists no keyboard
// shortcuts, as there are no keys to press.
TEST_F(GameWindowController, OnAPhoneThePauseCardSharesTheCodeAndListsNoKeys) {
    auto fake = std::make_unique<Engine::HeadlessPlatform>();
    fake->shareSheet = true;
    fake->keyboard = false;
    auto* platform = fake.get();
    auto previous = Engine::Platform::SetBackend(std::move(fake));
    OpenNew();
    Tap(view->m_pauseButton);
    Advance(0.1f);
    auto* card = view->GetGameObject().Find("Frame/SafeArea/FieldLayout/PauseScreen");
    ASSERT_NE(card, nullptr);
    EXPECT_FALSE(card->Find("Keys")->ActiveSelf());
    EXPECT_FALSE(card->Find("KeyTable")->ActiveSelf());
    EXPECT_EQ(view->m_copyButtonText->Text(), "Share code");
    const std::string code =
        Game::Levels::PuzzleCode::Encode(Model().levelConfig.width, Model().levelConfig.height, Model().levelConfig.fieldData);
    Tap(view->m_copyButton);
    EXPECT_EQ(platform->Calls(), (std::vector<Engine::HeadlessPlatform::Call>{{"ShareText", {code}}}));
    EXPECT_EQ(view->m_copyButtonText->Text(), "Share code");
    Engine::Platform::SetBackend(std::move(previous));
}

TEST_F(GameWindowController, WithNoHintsLeftTheOfferComesFirstAndAWatchedVideoEarnsOneButAppliesNone) {
    enum class Outcome { Declined, Watched, Skipped, Failed };
    for (const Outcome outcome : {Outcome::Declined, Outcome::Watched, Outcome::Skipped, Outcome::Failed}) {
        SCOPED_TRACE(static_cast<int>(outcome));
        OpenNew();
        Tap(view->m_hintButton);
        Tap(view->m_hintButton);
        ASSERT_EQ(Model().levelData.hints, 0);
        const auto cells = Model().levelData.cellsColors;
        ads.requests.clear();
        // Only the video counts: the banner is asked for again whenever the game is on top.
        auto videos = [&] {
            std::vector<Ads::RecordingAdsController::Request> found;
            for (const auto& r : ads.requests)
                if (r.type == Ads::AdType::Rewarded) found.push_back(r);
            return found;
        };
        Tap(view->m_hintButton);
        EXPECT_EQ(TopId(), "hint_offer_popup");
        EXPECT_TRUE(videos().empty()) << "no video before the player says yes";
        EXPECT_TRUE(game->Paused());
        Advance(0.5f);
        auto* offer = ui->CurrentWindow()->ViewTransform()->GetComponent<Tovera::UI::HintOfferPopupView>();
        ASSERT_NE(offer, nullptr);
        Tap(outcome == Outcome::Declined ? offer->m_cancelButton : offer->m_okButton);
        Advance(0.5f);
        if (outcome == Outcome::Declined) {
            EXPECT_TRUE(videos().empty());
            EXPECT_EQ(TopId(), "game");
        } else {
            ASSERT_EQ(videos().size(), 1u);
            EXPECT_EQ(videos()[0].placement, "get_hint");
            EXPECT_TRUE(videos()[0].wait);
            EXPECT_TRUE(game->Paused());
        }
        if (outcome == Outcome::Failed) {
            ads.FailRewarded();
            EXPECT_EQ(TopId(), "ad_error");
            EXPECT_TRUE(game->Paused());
            Advance(0.5f);
            PressBack();
            Advance(0.5f);
            EXPECT_EQ(TopId(), "game");
        } else if (outcome != Outcome::Declined) {
            ads.FinishRewarded(outcome == Outcome::Watched);
        }
        EXPECT_FALSE(game->Paused());
        EXPECT_EQ(Model().levelData.hints, outcome == Outcome::Watched ? 1 : 0);
        EXPECT_EQ(Model().levelData.cellsColors, cells) << "the hint waits for the next tap";
        EXPECT_EQ(Has("LogHintReceived"), outcome == Outcome::Watched);
        ui->Back(Tovera::UI::Interfaces::WindowTransition::None);
        Advance(0.5f);
        analytics->calls.clear();
    }
}

TEST_F(GameWindowController, UndoTakesBackTheLastMove) {
    OpenNew();
    TapCell(4);
    TapCell(4);
    EXPECT_EQ(Model().GetCell(4), CellState::Gray);
    const auto vibrations = application->vibrations.size();
    Tap(view->m_undoButton);
    EXPECT_EQ(Model().GetCell(4), CellState::Black);
    EXPECT_EQ(application->vibrations.size(), vibrations + 1);
    Tap(view->m_undoButton);
    Tap(view->m_undoButton);
    EXPECT_EQ(Model().GetCell(4), CellState::White);
    EXPECT_EQ(application->vibrations.size(), vibrations + 2) << "nothing left to undo: no vibration";
}

TEST_F(GameWindowController, RedoMakesAnUndoneMoveAgainUntilTheNextMove) {
    OpenNew();
    auto enabled = [&] { return std::pair{view->m_undoButton->IsInteractable(), view->m_redoButton->IsInteractable()}; };
    EXPECT_EQ(enabled(), std::pair(false, false)) << "a new game has nothing to take back";
    TapCell(4);
    EXPECT_EQ(enabled(), std::pair(true, false));
    Tap(view->m_undoButton);
    EXPECT_EQ(Model().GetCell(4), CellState::White);
    EXPECT_EQ(enabled(), std::pair(false, true));
    const auto vibrations = application->vibrations.size();
    Tap(view->m_redoButton);
    EXPECT_EQ(Model().GetCell(4), CellState::Black);
    EXPECT_EQ(application->vibrations.size(), vibrations + 1);
    EXPECT_EQ(enabled(), std::pair(true, false));

    Tap(view->m_undoButton);
    TapCell(0);
    EXPECT_EQ(enabled(), std::pair(true, false)) << "a new move forgets the undone one";
    Tap(view->m_redoButton);
    EXPECT_EQ(Model().GetCell(4), CellState::White);
}

TEST_F(GameWindowController, NothingChangesTheGameWhilePaused) {
    OpenNew();
    TapCell(4);
    TapCell(0);
    Tap(view->m_undoButton);
    ASSERT_TRUE(Model().CanUndo() && Model().CanRedo());
    Advance(1.05f);
    Tap(view->m_pauseButton);
    ASSERT_TRUE(game->Paused());
    const auto cells = Model().levelData.cellsColors;
    const int clicks = Model().levelData.clickCount;
    const int hints = Model().levelData.hints;
    const float time = Model().levelData.timePlayed;
    const auto vibrations = application->vibrations.size();

    struct Control {
        const char* name;
        std::function<void()> use;
    };
    const std::vector<Control> controls = {
        {"hint", [&] { Tap(view->m_hintButton); }},
        {"undo", [&] { Tap(view->m_undoButton); }},
        {"redo", [&] { Tap(view->m_redoButton); }},
        // The pause card covers the field; a click that reached a cell still does nothing.
        {"cell", [&] { view->fieldView()->onCellClick.Raise(2); }},
        {"long press", [&] { view->fieldView()->onCellLongPress.Raise(2); }},
        {"H", [&] { Press(Engine::Key::H); }},
        {"Ctrl+Z", [&] { Press(Engine::Key::Z, {.ctrl = true}); }},
        {"Backspace", [&] { Press(Engine::Key::Backspace); }},
        {"Ctrl+Y", [&] { Press(Engine::Key::Y, {.ctrl = true}); }},
        {"Ctrl+Shift+Z", [&] { Press(Engine::Key::Z, {.shift = true, .ctrl = true}); }},
        {"arrow and Space",
         [&] {
             Press(Engine::Key::Right);
             Press(Engine::Key::Space);
         }},
        {"Enter", [&] { Press(Engine::Key::Enter); }},
        {"G", [&] { Press(Engine::Key::G); }},
        {"period", [&] { Press(Engine::Key::Period); }},
        {"Shift+Space", [&] { Press(Engine::Key::Space, {.shift = true}); }},
    };
    for (const auto& control : controls) {
        SCOPED_TRACE(control.name);
        control.use();
        Advance(0.5f);
        EXPECT_TRUE(game->Paused());
        EXPECT_EQ(Model().levelData.cellsColors, cells);
        EXPECT_EQ(Model().levelData.clickCount, clicks);
        EXPECT_EQ(Model().levelData.hints, hints);
        EXPECT_FLOAT_EQ(Model().levelData.timePlayed, time) << "the clock stays stopped";
        EXPECT_EQ(application->vibrations.size(), vibrations);
        EXPECT_EQ(TopId(), "game");
    }
    applicationFocus.Raise(true);
    Advance(2.0f);
    EXPECT_FLOAT_EQ(Model().levelData.timePlayed, time) << "focus coming back does not start the clock";
    Press(Engine::Key::P);
    EXPECT_FALSE(game->Paused()) << "P continues";
    Press(Engine::Key::P);
    EXPECT_TRUE(game->Paused()) << "and pauses";
}

TEST_F(GameWindowController, TheKeyboardAloneSolvesAPuzzleToTheWinScreen) {
    using Engine::Key;
    OpenNew();
    auto* field = view->fieldView();
    EXPECT_FALSE(field->CursorVisible());
    Press(Key::Right);
    EXPECT_TRUE(field->CursorVisible()) << "the first press shows the cursor";
    EXPECT_EQ(field->CursorIndex(), 0) << "on the top-left cell, not moved yet";
    Press(Key::D);
    Press(Key::Down);
    EXPECT_EQ(field->CursorIndex(), 4);
    Press(Key::Space);
    EXPECT_EQ(Model().GetCell(4), CellState::Black);
    Press(Key::W);
    Press(Key::G);
    EXPECT_EQ(Model().GetCell(1), CellState::Gray);
    Press(Key::Period);
    EXPECT_EQ(Model().GetCell(1), CellState::White) << "a kept cell is white again";
    Press(Key::Z, {.ctrl = true});
    EXPECT_EQ(Model().GetCell(1), CellState::Gray);
    Press(Key::Backspace);
    EXPECT_EQ(Model().GetCell(1), CellState::White);
    Press(Key::Y, {.ctrl = true});
    Press(Key::Z, {.shift = true, .ctrl = true});
    EXPECT_EQ(Model().GetCell(1), CellState::White) << "redo twice: gray, then white again";
    for (Key k : {Key::Left, Key::Left, Key::A, Key::Up}) Press(k);
    EXPECT_EQ(field->CursorIndex(), 0) << "the cursor stops at the edges";
    for (Key k : {Key::Down, Key::S, Key::Down}) Press(k);
    EXPECT_EQ(field->CursorIndex(), 6);
    Press(Key::Enter);
    ASSERT_TRUE(Model().Completed());
    Advance(1.7f);
    ads.FinishInterstitial();
    EXPECT_EQ(TopId(), "win_screen");
}

TEST_F(GameWindowController, TheMouseWithRightClicksAndADragSolvesAPuzzleToTheWinScreen) {
    using Engine::PointerButton;
    gameSettings->SetLongTapMarking(true);
    OpenNew();
    auto* field = view->fieldView();
    ClickCell(8, PointerButton::Secondary);
    EXPECT_EQ(field->HoveredIndex(), 8) << "the cell under the mouse is shown";
    EXPECT_EQ(Model().GetCell(8), CellState::Gray);
    ClickCell(8, PointerButton::Secondary);
    EXPECT_EQ(Model().GetCell(8), CellState::White) << "a right click on a kept cell makes it white again";
    const int clicks = Model().levelData.clickCount;

    // One right-button drag keeps the whole top row, as one move.
    DragCells(0, 2, PointerButton::Secondary);
    for (int i : {0, 1, 2}) EXPECT_EQ(Model().GetCell(i), CellState::Gray) << i;
    EXPECT_EQ(Model().levelData.clickCount, clicks + 3);
    Tap(view->m_undoButton);
    for (int i : {0, 1, 2}) EXPECT_EQ(Model().GetCell(i), CellState::White) << i;
    Tap(view->m_redoButton);
    for (int i : {0, 1, 2}) EXPECT_EQ(Model().GetCell(i), CellState::Gray) << i;

    // A left drag gives every cell what the first cell got: White to Black here.
    DragCells(3, 5, PointerButton::Primary);
    for (int i : {3, 4, 5}) EXPECT_EQ(Model().GetCell(i), CellState::Black) << i;
    Tap(view->m_undoButton);
    for (int i : {3, 4, 5}) EXPECT_EQ(Model().GetCell(i), CellState::White) << i;

    // The middle button shades and keeps the neighbours; a Shift+click does the same.
    ClickCell(4, PointerButton::Middle);
    EXPECT_EQ(Model().GetCell(4), CellState::Black);
    for (int i : {1, 3, 5, 7}) EXPECT_EQ(Model().GetCell(i), CellState::Gray) << i;
    ClickCell(6, PointerButton::Primary, true);
    ASSERT_TRUE(Model().Completed());
    Advance(1.7f);
    ads.FinishInterstitial();
    EXPECT_EQ(TopId(), "win_screen");
}

TEST_F(GameWindowController, ThePauseScreenRestartsThePuzzleAfterAsking) {
    OpenNew();
    TapCell(4);
    Advance(1.05f);
    Tap(view->m_pauseButton);
    Tap(view->m_restartButton);
    EXPECT_EQ(TopId(), "game_restart_popup");
    Advance(0.5f);
    PressBack();  // Cancel
    Advance(0.5f);
    EXPECT_EQ(TopId(), "game");
    EXPECT_TRUE(game->Paused());
    EXPECT_EQ(Model().GetCell(4), CellState::Black) << "refused: nothing lost";

    analytics->calls.clear();
    Tap(view->m_restartButton);
    Advance(0.5f);
    auto* popup = ui->CurrentWindow()->ViewTransform()->GetComponent<Tovera::UI::GenericPopupWindowView>();
    ASSERT_NE(popup, nullptr);
    Tap(popup->m_okButton);
    Advance(0.5f);
    EXPECT_TRUE(
        std::any_of(ads.requests.begin(), ads.requests.end(), [](const auto& r) { return r.placement == "game_restart"; }));
    ads.FinishInterstitial();
    EXPECT_TRUE(Has("LogGameDrop 7 Easy")) << ::testing::PrintToString(analytics->calls);
    EXPECT_TRUE(Has("LogGameStart 7 Easy game restarted=true")) << ::testing::PrintToString(analytics->calls);
    EXPECT_FALSE(game->Paused());
    EXPECT_EQ(Model().GetCell(4), CellState::White);
    EXPECT_EQ(Model().levelData.clickCount, 0);
    EXPECT_EQ(view->statusBarView()->m_clicksText->Text(), "Clicks 0");
    EXPECT_TRUE(view->pauseButtonVisible());
    Advance(1.05f);
    EXPECT_GT(Model().levelData.timePlayed, 0.5f) << "the new game's clock runs";
    Game::Levels::LevelConfig config;
    Game::Levels::LevelData data;
    ASSERT_TRUE(saves->TryLoad(config, data));
    EXPECT_EQ(data.cellsColors[4], CellState::White);
}

TEST_F(GameWindowController, TabMovesAVisibleFocusThroughThePopupsButtons) {
    OpenNew();
    PressBack();
    Advance(0.5f);
    ASSERT_EQ(TopId(), "game_exit_popup");
    auto* exit = ui->CurrentWindow()->ViewTransform()->GetComponent<Tovera::UI::ExitPopupWindowView>();
    std::vector<Engine::GameObject*> focused;
    for (int i = 0; i < 3; ++i) {
        Press(Engine::Key::Tab);
        focused.push_back(scene.events.CurrentSelected());
        Advance(0.1f);
        auto* ring = Tovera::UI::FocusRing::On(root->GetGameObject()).Ring();
        ASSERT_NE(ring, nullptr) << "the focus shows";
        EXPECT_EQ(ring->GetGameObject().Parent(), focused.back());
    }
    const std::vector<Engine::GameObject*> buttons{&exit->m_cancelButton->GetGameObject(), &exit->m_okButton->GetGameObject()};
    EXPECT_NE(focused[0], focused[1]);
    for (int i : {0, 1}) EXPECT_NE(std::find(buttons.begin(), buttons.end(), focused[i]), buttons.end());
    EXPECT_EQ(focused[2], focused[0]) << "the walk wraps";
    // Onto the button that keeps playing, and Enter presses it.
    if (scene.events.CurrentSelected() != buttons[0]) Press(Engine::Key::Tab);
    Press(Engine::Key::Enter);
    Advance(0.5f);
    EXPECT_EQ(TopId(), "game");
    EXPECT_TRUE(game->Paused());
}

TEST_F(GameWindowController, BackAsksBeforeLeavingAndKeepsTheSave) {
    OpenNew();
    TapCell(4);
    PressBack();
    EXPECT_EQ(TopId(), "game_exit_popup");
    EXPECT_TRUE(game->Paused());
    Advance(0.5f);
    PressBack();  // Cancel
    Advance(0.5f);
    EXPECT_EQ(TopId(), "game");
    EXPECT_TRUE(game->Paused()) << "the game stays paused after staying";

    Tap(view->m_backButton);
    EXPECT_EQ(TopId(), "game_exit_popup");
    Advance(0.5f);
    auto* exit = ui->CurrentWindow()->ViewTransform()->GetComponent<Tovera::UI::ExitPopupWindowView>();
    Tap(exit->m_okButton);
    Advance(1.0f);
    EXPECT_EQ(TopId(), "window_1");
    EXPECT_TRUE(Has("LogGameQuit 7 Easy")) << ::testing::PrintToString(analytics->calls);
    Game::Levels::LevelConfig config;
    Game::Levels::LevelData data;
    ASSERT_TRUE(saves->TryLoad(config, data)) << "the menu can offer to continue";
    EXPECT_EQ(data.cellsColors[4], CellState::Black);
    EXPECT_EQ(crash.keys["level_config"], "");
}

TEST_F(GameWindowController, ContinuesASavedGame) {
    OpenNew();
    TapCell(4);
    Advance(1.05f);
    ui->Back(Tovera::UI::Interfaces::WindowTransition::None);
    Advance(0.5f);
    saves->modes.clear();
    analytics->calls.clear();

    auto config = std::make_shared<Game::Levels::LevelConfig>();
    auto data = std::make_shared<Game::Levels::LevelData>();
    ASSERT_TRUE(saves->TryLoad(*config, *data));
    Open(Game::GameWindowSettings("menu", config, data));
    EXPECT_EQ(Model().GetCell(4), CellState::Black);
    EXPECT_TRUE(saves->modes.empty()) << "a continued game is not saved anew at once";
    EXPECT_TRUE(Has("LogGameContinue 7 Easy altTab=false"));
    EXPECT_FALSE(Has("LogGameStart"));
    EXPECT_EQ(view->statusBarView()->m_clicksText->Text(), "Clicks 1");
    TapCell(6);
    EXPECT_TRUE(Model().Completed()) << ::testing::PrintToString(Model().levelData.cellsColors) << TopId();
}

TEST_F(GameWindowController, NewGameFromTheWinScreenPlaysOnInTheSameWindow) {
    struct Case {
        const char* name;
        bool restart;
        std::string log;
    };
    for (const Case& c : {Case{"restart", true, "LogGameStart 7 Easy win_screen restarted=true"},
                          Case{"easy", false, "LogGameStart 7 Easy win_screen restarted=false"}}) {
        SCOPED_TRACE(c.name);
        OpenNew();
        auto first = game;
        TapCell(4);
        TapCell(6);
        Advance(1.7f);
        ads.FinishInterstitial();
        Advance(3.0f);
        ASSERT_EQ(TopId(), "win_screen");
        analytics->calls.clear();
        auto* win = ui->CurrentWindow()->ViewTransform()->GetComponent<UI::Windows::WinScreenView>();
        Tap(win->m_newGameButton);
        Advance(0.5f);
        auto* selector = ui->CurrentWindow()->ViewTransform()->GetComponent<UI::Windows::DifficultySelectorWindowView>();
        ASSERT_NE(selector, nullptr);
        Tap(c.restart ? selector->m_restartButton : selector->m_tabs.at(GameDifficulty::Easy));
        Advance(1.0f);
        EXPECT_EQ(TopId(), "game") << ui->WindowsCount();
        EXPECT_EQ(ui->CurrentWindow().get(), first.get()) << "the same window";
        EXPECT_TRUE(Has(c.log)) << ::testing::PrintToString(analytics->calls);
        EXPECT_FALSE(Model().Completed());
        EXPECT_EQ(Model().GetCell(4), CellState::White);
        EXPECT_TRUE(saves->UnfinishedGameExists());
        EXPECT_EQ(view->statusBarView()->m_clicksText->Text(), "Clicks 0");
        const float before = Model().levelData.timePlayed;
        Advance(1.05f);
        EXPECT_GT(Model().levelData.timePlayed, before) << "the new game's clock runs";
        ui->Back(Tovera::UI::Interfaces::WindowTransition::None);
        Advance(0.5f);
    }
}

TEST_F(GameWindowController, TheTutorialSavesNothingUndoesNothingAndLeavesWithoutAsking) {
    auto tutorial = std::make_shared<Game::Levels::TutorialLevelConfig>(1, 3, 3, std::vector<int>{1, 3, 2, 3, 1, 1, 1, 1, 3});
    Open(Game::GameWindowSettings::GetTutorialLevel(tutorial));
    EXPECT_EQ(TopId(), "game_tutorial");
    EXPECT_TRUE(game->IsTutorial());
    EXPECT_FALSE(view->statusBarView()->GetGameObject().ActiveSelf());
    EXPECT_FALSE(view->HintButtonView()->CounterEnabled());
    TapCell(4);
    Tap(view->m_undoButton);
    EXPECT_EQ(Model().GetCell(4), CellState::Black);
    Advance(1.05f);
    EXPECT_TRUE(saves->modes.empty());
    EXPECT_FALSE(saves->UnfinishedGameExists());
    PressBack();
    Advance(1.0f);
    EXPECT_EQ(TopId(), "window_1");
    EXPECT_FALSE(Has("LogGameQuit"));
}

TEST_F(GameWindowController, NoLevelToChooseIsAClearError) {
    struct NoLevels final : Game::Levels::ILevelProvider {
        bool TryGet(int, GameDifficulty, Game::Levels::LevelConfig&) override { return false; }
        bool TryGetExcludedOrAny(GameDifficulty, std::span<const int>, bool&, Game::Levels::LevelConfig&) override {
            return false;
        }
    };
    NoLevels none;
    Hand([&](auto& h) { h.levels = &none; });
    try {
        Open(Game::GameWindowSettings("menu", GameDifficulty::Hard));
        FAIL() << "expected an error";
    } catch (const Engine::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "Can't get level config");
    }
}

}  // namespace

namespace {

class AskingRateUs final : public Game::IRateUsRequest {
public:
    bool CanShow() override { return true; }
    void PrepareDialog() override {}
    void RequestShow(std::function<void()> onFinished) override { onFinished(); }
};

TEST_F(GameWindowController, WhenTheRateUsQuestionIsDueTheWinScreenOpensWithoutAnAdvert) {
    AskingRateUs rateUs;
    Hand([&](auto& h) { h.rateUs = &rateUs; });
    OpenNew();
    TapCell(4);
    TapCell(6);
    Advance(1.7f);
    EXPECT_EQ(TopId(), "win_screen");
    for (const auto& request : ads.requests) EXPECT_NE(request.placement, "game_win");
}

TEST_F(GameWindowController, TheTutorialEndsWithItsOwnMessageAndRecordsNothing) {
    auto tutorial = std::make_shared<Game::Levels::TutorialLevelConfig>(1, 3, 3, std::vector<int>{1, 3, 2, 3, 1, 1, 1, 1, 3});
    Open(Game::GameWindowSettings::GetTutorialLevel(tutorial));
    TapCell(4);
    TapCell(6);
    Advance(1.7f);
    EXPECT_EQ(TopId(), "game_tutorial") << "the completion message has the window's id";
    EXPECT_EQ(statistics->GetWinsTotal(), 0);
    EXPECT_EQ(saves->deletes, 0);
    Advance(0.5f);
    PressBack();  // the message's Ok
    Advance(1.0f);
    EXPECT_EQ(TopId(), "window_1");
    EXPECT_TRUE(analytics->calls.empty()) << ::testing::PrintToString(analytics->calls);
}

}  // namespace

namespace {

TEST_F(GameWindowController, ResultsArrivingAfterTheWindowClosedChangeNothing) {
    // A rewarded video still playing when the game screen goes.
    OpenNew();
    Tap(view->m_hintButton);
    Tap(view->m_hintButton);
    Tap(view->m_hintButton);
    Advance(0.5f);
    Tap(ui->CurrentWindow()->ViewTransform()->GetComponent<Tovera::UI::HintOfferPopupView>()->m_okButton);
    Advance(0.5f);
    ASSERT_FALSE(ads.requests.empty());
    ui->Back(Tovera::UI::Interfaces::WindowTransition::None);
    Advance(0.5f);
    game.reset();
    EXPECT_EQ(ads.FinishRewarded(true), 1);
    EXPECT_EQ(TopId(), "window_1");

    // A win whose 1.6 s wait is cut short by the window closing.
    OpenNew();
    TapCell(4);
    TapCell(6);
    ui->Back(Tovera::UI::Interfaces::WindowTransition::None);
    game.reset();
    Advance(2.0f);
    ads.FinishInterstitial();
    EXPECT_EQ(TopId(), "window_1") << "no win screen for a closed game";
    EXPECT_EQ(statistics->GetWinsTotal(), 1);
}

}  // namespace
