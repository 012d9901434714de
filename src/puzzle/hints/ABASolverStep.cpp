#include "puzzle/hints/ABASolverStep.h"

namespace Game::Hints {

int ABASolverStep::Execute(const HintConfig& config, const Levels::LevelConfig& level, std::span<CellState> ioColors,
                           std::vector<SolverStepData>* stepsOut, int boostsCount) const {
    Budget budget(config.MinABAPasses, boostsCount);
    if (budget.Exhausted()) return 0;
    RequireField(level, ioColors);
    const int width = level.width;
    const int height = level.height;
    const auto& numbers = level.fieldData;

    // a, a + stride, a + 2 * stride
    auto consider = [&](int a, int stride) {
        const int b = a + stride;
        const int c = b + stride;
        if (numbers[a] != numbers[c] || numbers[b] == numbers[a] || ioColors[b] == CellState::Gray) return false;
        SetGray(ioColors, stepsOut, b, width, false);
        return budget.Spend();
    };
    ForEachTriple(width, height, consider);
    return budget.Made();
}

}  // namespace Game::Hints
