#include "puzzle/hints/MarkRemainingSolverStep.h"

namespace Game::Hints {

int MarkRemainingSolverStep::Execute(const HintConfig& config, const Levels::LevelConfig& level, std::span<CellState> ioColors,
                                     std::vector<SolverStepData>* stepsOut, int boostsCount) const {
    Budget budget(config.MinMarkRemainingPasses, boostsCount);
    if (budget.Exhausted()) return 0;
    RequireField(level, ioColors);
    const int width = level.width;
    const int height = level.height;
    const auto& numbers = level.fieldData;

    // The line is cells start + k * stride for k < length; the kept cell sits at k.
    // Looks forward first, then backward, nearest first. True when the allowance is used up.
    auto fromKept = [&](int start, int stride, int length, int k) {
        const int kept = start + k * stride;
        if (ioColors[kept] != CellState::Gray) return false;
        const int n = numbers[kept];
        auto shade = [&](int j) {
            const int cell = start + j * stride;
            if (ioColors[cell] != CellState::White || numbers[cell] != n) return false;
            SetBlack(ioColors, stepsOut, cell, width, height, false);
            return budget.Spend();
        };
        for (int j = k + 1; j < length; ++j) {
            if (shade(j)) return true;
        }
        for (int j = k - 1; j >= 0; --j) {
            if (shade(j)) return true;
        }
        return false;
    };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (fromKept(y * width, 1, width, x)) return budget.Made();
        }
    }
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            if (fromKept(x, width, height, y)) return budget.Made();
        }
    }
    return budget.Made();
}

}  // namespace Game::Hints
