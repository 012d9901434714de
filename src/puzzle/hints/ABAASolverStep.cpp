#include "puzzle/hints/ABAASolverStep.h"

namespace Game::Hints {

int ABAASolverStep::Execute(const HintConfig& config, const Levels::LevelConfig& level, std::span<CellState> ioColors,
                            std::vector<SolverStepData>* stepsOut, int boostsCount) const {
    Budget budget(config.MinABAAPasses, boostsCount);
    if (budget.Exhausted()) return 0;
    RequireField(level, ioColors);
    const int width = level.width;
    const int height = level.height;
    const auto& numbers = level.fieldData;

    // The line is cells start + k * stride for k < length; the pair sits at k and k + 1.
    // Returns true when the allowance is used up.
    auto considerPair = [&](int start, int stride, int length, int k) {
        const int p = start + k * stride;
        const int q = p + stride;
        if (ioColors[p] == CellState::Black || ioColors[q] == CellState::Black || numbers[p] != numbers[q]) return false;
        const int n = numbers[p];
        auto shade = [&](int j) {
            const int cell = start + j * stride;
            if (ioColors[cell] == CellState::Black || numbers[cell] != n) return false;
            SetBlack(ioColors, stepsOut, cell, width, height, false);
            return budget.Spend();
        };
        for (int j = k + 3; j < length; ++j) {
            if (shade(j)) return true;
        }
        if (k >= 2) {
            for (int j = k - 2; j >= 0; --j) {
                if (shade(j)) return true;
            }
        }
        return false;
    };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x + 1 < width; ++x) {
            if (considerPair(y * width, 1, width, x)) return budget.Made();
        }
    }
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y + 1 < height; ++y) {
            if (considerPair(x, width, height, y)) return budget.Made();
        }
    }
    return budget.Made();
}

}  // namespace Game::Hints
