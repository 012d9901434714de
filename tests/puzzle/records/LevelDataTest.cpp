#include "puzzle/records/LevelData.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Exceptions.h"
#include "puzzle/history/LevelHistory.h"
#include "puzzle/records/TutorialLevelConfig.h"

namespace {

using Game::CellState;
using Game::LevelHistory;
using Game::Levels::GameDifficulty;
using Game::Levels::LevelConfig;
using Game::Levels::LevelData;
using Game::Levels::TutorialLevelConfig;

LevelConfig Square(int side) { return LevelConfig(7, GameDifficulty::Medium, side, side, std::vector<int>(side * side, 1)); }

TEST(LevelData, NewGameOnNineByNineStartsBlankWithEmptyHistoryOfEightyOneCells) {
    LevelData data(Square(9), 15.0f, 3);

    EXPECT_EQ(data.cellsColors, std::vector<CellState>(81, CellState::White));
    EXPECT_EQ(data.hintsMap, std::vector<bool>(81, false));
    EXPECT_EQ(data.hints, 3);
    EXPECT_EQ(data.hintsUsed, 0);
    EXPECT_EQ(data.clickCount, 0);
    EXPECT_EQ(data.timePlayed, 0.0f);
    ASSERT_NE(data.history, nullptr);
    EXPECT_EQ(data.history->Count(), 0);
    EXPECT_EQ(data.history->GetBytesLength(), 4052);
    EXPECT_EQ(dynamic_cast<LevelHistory&>(*data.history).SnapshotSize(), 81);
}

TEST(LevelData, LevelOfMoreThanNineHundredCellsIsAnOverflow) {
    EXPECT_THROW(LevelData(LevelConfig(1, GameDifficulty::None, 31, 30, std::vector<int>(930, 1)), 0.0f, 0),
                 Engine::OverflowException);
    LevelData largest(Square(30), 0.0f, 0);
    EXPECT_EQ(dynamic_cast<LevelHistory&>(*largest.history).SnapshotSize(), 900);
    LevelConfig wide(1, GameDifficulty::Easy, 255, 1, std::vector<int>(255, 1));
    EXPECT_NO_THROW(LevelData(wide, 0.0f, 0));
}

TEST(LevelData, TimeWithoutPenaltiesTakesOffThePenaltyOfEveryHintUsed) {
    LevelData data(Square(5), 15.0f, 3);
    data.timePlayed = 100.0f;
    data.hintsUsed = 2;
    EXPECT_FLOAT_EQ(data.TimeWithoutPenalties(), 70.0f);

    LevelData loaded;  // the penalty is not stored, so a loaded game reports its time
    loaded.timePlayed = 100.0f;
    loaded.hintsUsed = 2;
    EXPECT_FLOAT_EQ(loaded.TimeWithoutPenalties(), 100.0f);
}

TEST(LevelData, UndoRestoresTheSnapshotAndReportsChangedCells) {
    LevelData data(Square(3), 0.0f, 0);
    std::vector<int> changed;
    EXPECT_FALSE(data.Undo(changed));

    EXPECT_TRUE(data.TakeHistorySnapshot());
    data.cellsColors[4] = CellState::Black;
    data.cellsColors[1] = CellState::Gray;
    ASSERT_TRUE(data.Undo(changed));
    EXPECT_EQ(changed, (std::vector<int>{1, 4}));
    EXPECT_EQ(data.cellsColors, std::vector<CellState>(9, CellState::White));
    EXPECT_EQ(data.history->Count(), 0);
}

TEST(LevelData, TutorialConfigIsEasyWithZeroColorsAndKnownByItsType) {
    TutorialLevelConfig tutorial(0, 2, 3, {1, 2, 3, 4, 5, 6});
    const LevelConfig& asConfig = tutorial;
    EXPECT_EQ(asConfig.difficulty, GameDifficulty::Easy);
    ASSERT_TRUE(asConfig.cellsColors.has_value());
    EXPECT_EQ(*asConfig.cellsColors, std::vector<int>(6, 0));
    EXPECT_NE(dynamic_cast<const TutorialLevelConfig*>(&asConfig), nullptr);

    const auto plain = std::make_unique<LevelConfig>(Square(2));
    EXPECT_EQ(dynamic_cast<const TutorialLevelConfig*>(plain.get()), nullptr);
    EXPECT_FALSE(plain->cellsColors.has_value());
}

}  // namespace
