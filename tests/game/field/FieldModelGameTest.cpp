// A whole game on a small puzzle, played the way the field controller and the game
// session drive the model: taps with snapshots, a wrong move taken back, a hint, undo
// around it, the winning tap, and the play time reported while it all happens.

#include "game/field/FieldModel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/field/FieldModelTestSupport.h"
#include "puzzle/hints/LevelBooster.h"
#include "puzzle/solution/QuendaSolutionChecker.h"

namespace FieldTests {

using Lines = std::vector<std::string>;
using Cells = std::vector<CellState>;

Cells Solve(const LevelConfig& level) {
    Cells field(level.CellCount(), CellState::White);
    Game::Hints::LevelBooster::TryBoost(Game::Hints::LevelBooster::ResolverConfig(), level, field,
                                        Game::SolutionChecker::QuendaSolutionChecker(), true, nullptr);
    return field;
}

class ScriptedGame {
public:
    ScriptedGame(Engine::Runtime& runtime, Model& model) : _runtime(runtime), _model(model) {
        model.playingTimeChanged.Add([this](float t) { reports.push_back(t); });
    }

    // One tap as the field controller makes it: cells fixed by a hint do not react.
    bool Tap(int cell) {
        if (_model.IsHintCell(cell)) return false;
        _model.TakeHistorySnapshot();
        const CellState before = _model.GetCell(cell);
        _model.ToggleCell(cell);
        if (!(before == CellState::Black && _model.GetCell(cell) == CellState::Gray)) _model.AddClicks(1);
        _model.CheckWin(true);
        return true;
    }

    void Think(float seconds) {
        for (int frames = static_cast<int>(seconds * 10.0f + 0.5f); frames > 0; --frames) _runtime.Tick(0.1f);
    }

    std::vector<float> reports;

private:
    Engine::Runtime& _runtime;
    Model& _model;
};

TEST_F(FieldModel, ScriptedGameFromFirstTapToWin) {
    const LevelConfig level = EasyPuzzle();
    const Cells solution = Solve(level);
    std::vector<int> shaded, kept;
    for (int i = 0; i < level.CellCount(); ++i) (solution[i] == CellState::Black ? shaded : kept).push_back(i);
    ASSERT_GE(shaded.size(), 3u);

    Model model(Hints(), level, 2);
    EventLog log;
    log.Attach(model);
    int wins = 0;
    model.win.Add([&] { ++wins; });
    ScriptedGame game(runtime, model);
    model.StartTimeTracker();

    // A wrong shading, taken back.
    game.Think(1.2f);
    ASSERT_TRUE(game.Tap(kept[0]));
    EXPECT_EQ(log.lines, (Lines{"cell " + std::to_string(kept[0]), "clicks 1", "mistakes"}));
    ASSERT_TRUE(model.Undo());
    EXPECT_EQ(model.GetCell(kept[0]), CellState::White);

    // Two right ones, then a hint.
    game.Think(2.0f);
    game.Tap(shaded[0]);
    game.Tap(shaded[1]);
    const int clicksBeforeHint = model.levelData.clickCount;
    EXPECT_EQ(clicksBeforeHint, 3);
    ASSERT_TRUE(model.HasHint());
    const float timeBeforeHint = model.GetStopwatch().Time();
    const std::size_t reportsBeforeHint = game.reports.size();
    model.ApplyHint();
    model.CheckWin(true);
    model.ConsumeHint();
    EXPECT_EQ(model.levelData.hints, 1);
    EXPECT_EQ(model.levelData.hintsUsed, 1);
    EXPECT_GT(model.levelData.clickCount, clicksBeforeHint);
    ASSERT_EQ(game.reports.size(), reportsBeforeHint + 1);
    EXPECT_EQ(game.reports.back(), timeBeforeHint + 15.0f + 0.1f);

    std::vector<int> fixed;
    for (int i = 0; i < level.CellCount(); ++i)
        if (model.IsHintCell(i)) fixed.push_back(i);
    ASSERT_FALSE(fixed.empty());
    Cells fixedStates;
    for (int i : fixed) {
        fixedStates.push_back(model.GetCell(i));
        // The solver is sound: what a hint fixes agrees with the solution.
        EXPECT_EQ(model.GetCell(i) == CellState::Black, solution[i] == CellState::Black) << i;
    }

    // Undo everything the player did; the hint stays.
    game.Think(0.5f);
    while (model.Undo()) {
        for (std::size_t k = 0; k < fixed.size(); ++k) EXPECT_EQ(model.GetCell(fixed[k]), fixedStates[k]) << fixed[k];
    }
    for (int i = 0; i < level.CellCount(); ++i)
        if (!model.IsHintCell(i)) {
            EXPECT_EQ(model.GetCell(i), CellState::White) << i;
        }
    EXPECT_FALSE(game.Tap(fixed[0]));  // a fixed cell ignores taps

    // Shade the rest; only the last tap wins.
    std::vector<int> toShade;
    for (int i : shaded)
        if (model.GetCell(i) != CellState::Black) toShade.push_back(i);
    ASSERT_FALSE(toShade.empty());
    for (std::size_t k = 0; k + 1 < toShade.size(); ++k) {
        game.Think(1.0f);
        game.Tap(toShade[k]);
        EXPECT_EQ(wins, 0);
    }
    game.Think(1.0f);
    log.lines.clear();
    game.Tap(toShade.back());

    const std::string clicks = "clicks " + std::to_string(model.levelData.clickCount);
    EXPECT_EQ(log.lines, (Lines{"cell " + std::to_string(toShade.back()), clicks, "mistakes", "win"}));
    EXPECT_EQ(wins, 1);
    EXPECT_TRUE(model.Completed());
    EXPECT_TRUE(model.Mistakes()->Empty());

    // The session stops the clock on a win: one last report, then the time stands.
    model.StopTimeTracker();
    const float final = model.GetStopwatch().Time();
    EXPECT_EQ(model.levelData.timePlayed, final);
    game.Think(3.0f);
    EXPECT_EQ(model.GetStopwatch().Time(), final);
    EXPECT_EQ(game.reports.back(), final);

    // Between the hint and the stop, the reports came about a second apart.
    ASSERT_GE(game.reports.size(), reportsBeforeHint + 4);
    for (std::size_t k = 1; k + 1 < game.reports.size(); ++k) {
        if (k == reportsBeforeHint) continue;  // the jump of the hint's penalty
        const float step = game.reports[k] - game.reports[k - 1];
        EXPECT_GE(step, 1.0f) << k;
        EXPECT_LT(step, 1.15f) << k;
    }
}

}  // namespace FieldTests
