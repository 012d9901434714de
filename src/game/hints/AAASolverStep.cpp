#include "game/hints/AAASolverStep.h"

namespace Game::Hints {

int AAASolverStep::Execute(const HintConfig& config, const Levels::LevelConfig& level, std::span<CellState> ioColors,
                           std::vector<SolverStepData>* stepsOut, int boostsCount) const {
    Budget budget(config.MinAAAPasses, boostsCount);
    if (budget.Exhausted()) return 0;
    RequireField(level, ioColors);
    const int width = level.width;
    const int height = level.height;
    const auto& numbers = level.fieldData;

    auto consider = [&](int a, int stride) {
        const int b = a + stride;
        const int c = b + stride;
        if (ioColors[a] == CellState::Black || ioColors[b] == CellState::Black || ioColors[c] == CellState::Black) return false;
        if (numbers[a] != numbers[b] || numbers[b] != numbers[c]) return false;
        SetBlack(ioColors, stepsOut, a, width, height, true);
        SetBlack(ioColors, stepsOut, c, width, height, false);
        return budget.Spend();
    };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x + 2 < width; ++x) {
            if (consider(y * width + x, 1)) return budget.Made();
        }
    }
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y + 2 < height; ++y) {
            if (consider(y * width + x, width)) return budget.Made();
        }
    }
    return budget.Made();
}

}  // namespace Game::Hints
