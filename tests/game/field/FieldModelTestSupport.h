#pragma once

// Shared by the field model's tests: a fresh Runtime per test (the model's clock ticks on
// its tweens), small levels, hint settings and a log of the model's events in order.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/Runtime.h"
#include "game/field/FieldModel.h"
#include "puzzle/hints/HintConfig.h"
#include "puzzle/records/LevelConfig.h"

namespace FieldTests {

using Model = Game::Field::FieldModel;
using Game::CellState;
using Game::Hints::HintConfig;
using Game::Levels::GameDifficulty;
using Game::Levels::LevelConfig;

inline LevelConfig Level(int width, int height, std::vector<int> numbers) {
    return LevelConfig(7, GameDifficulty::Easy, width, height, std::move(numbers));
}

// A 5 x 5 puzzle that the rules solve alone.
inline LevelConfig EasyPuzzle() {
    return Level(5, 5, {1, 2, 2, 4, 3, 4, 4, 3, 5, 4, 4, 5, 4, 3, 2, 5, 1, 2, 1, 4, 4, 1, 4, 1, 5});
}

// One deduction per hint, with penalties that tell each kind apart.
inline HintConfig Hints(int target = 1) {
    HintConfig config;
    config.FreeHintsPerLevelNoWins = 3;
    config.FreeHintsPerLevel = 2;
    config.TimePenalty = 15.0f;
    config.GrayCellsClicksPenalty = 1;
    config.BlackCellsClicksPenalty = 10;
    config.WrongCellsClicksPenalty = 100;
    config.TargetTotalPasses = target;
    return config;
}

// The model's events as text, in the order raised.
struct EventLog {
    void Attach(Model& model) {
        model.onCellChanged.Add([this](int i) { lines.push_back("cell " + std::to_string(i)); });
        model.clicksCountChanged.Add([this](int n) { lines.push_back("clicks " + std::to_string(n)); });
        model.hintsCountChanged.Add([this](int n) { lines.push_back("hints " + std::to_string(n)); });
        model.mistakesChanged.Add([this] { lines.push_back("mistakes"); });
        model.win.Add([this] { lines.push_back("win"); });
    }
    std::vector<std::string> lines;
};

class FieldModel : public ::testing::Test {
protected:
    Engine::Runtime runtime;
};

}  // namespace FieldTests
