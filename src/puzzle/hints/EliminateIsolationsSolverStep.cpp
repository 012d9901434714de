#include "puzzle/hints/EliminateIsolationsSolverStep.h"

#include "puzzle/solution/FloodFillChecker.h"

namespace Game::Hints {

using SolutionChecker::FloodFillChecker;

int EliminateIsolationsSolverStep::Execute(const HintConfig& config, const Levels::LevelConfig& level,
                                           std::span<CellState> ioColors, std::vector<SolverStepData>* stepsOut,
                                           int boostsCount) const {
    Budget budget(config.MinEliminateIsolationsPasses, boostsCount);
    if (budget.Exhausted()) return 0;
    RequireField(level, ioColors);
    const int width = level.width;
    const int height = level.height;
    const auto& numbers = level.fieldData;

    auto keepIfIsolating = [&](int cell) {
        if (ioColors[cell] != CellState::White ||
            !FloodFillChecker::CheckChainIsolationIfWillMarked(ioColors, width, height, cell))
            return false;
        SetGray(ioColors, stepsOut, cell, width, false);
        return budget.Spend();
    };
    // The line is cells start + k * stride for k < length; s sits at k. Then the later
    // cells of the line with s's number. True when the allowance is used up.
    auto fromCell = [&](int start, int stride, int length, int k) {
        const int s = start + k * stride;
        if (ioColors[s] != CellState::White) return false;
        if (keepIfIsolating(s)) return true;
        for (int j = k + 1; j < length; ++j) {
            const int t = start + j * stride;
            if (numbers[t] == numbers[s] && keepIfIsolating(t)) return true;
        }
        return false;
    };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (fromCell(y * width, 1, width, x)) return budget.Made();
        }
    }
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            if (fromCell(x, width, height, y)) return budget.Made();
        }
    }
    return budget.Made();
}

}  // namespace Game::Hints
