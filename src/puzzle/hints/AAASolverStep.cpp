#include "puzzle/hints/AAASolverStep.h"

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
    ForEachTriple(width, height, consider);
    return budget.Made();
}

}  // namespace Game::Hints
