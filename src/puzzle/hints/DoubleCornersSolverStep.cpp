#include "puzzle/hints/DoubleCornersSolverStep.h"

namespace Game::Hints {

int DoubleCornersSolverStep::Execute(const HintConfig& config, const Levels::LevelConfig& level, std::span<CellState> ioColors,
                                     std::vector<SolverStepData>* stepsOut, int boostsCount) const {
    Budget budget(config.MinDoubleCornersPasses, boostsCount);
    if (budget.Exhausted()) return 0;
    const int width = level.width;
    const int height = level.height;
    if (width < 2 || height < 2) return 0;
    RequireField(level, ioColors);
    const auto& numbers = level.fieldData;

    const auto corners = Corners(width, height);
    // Keeps target when the rule holds and the target is untouched; true when the
    // allowance is used up.
    auto rule = [&](bool holds, int target) {
        if (!holds || ioColors[target] != CellState::White) return false;
        SetGray(ioColors, stepsOut, target, width, false);
        return budget.Spend();
    };
    for (const Corner& k : corners) {
        const int c = numbers[k.c], h = numbers[k.h], v = numbers[k.v];
        if (rule(c == h && c != v, k.v)) return budget.Made();  // (i)
        if (rule(c == v && c != h, k.h)) return budget.Made();  // (ii)
    }
    for (const Corner& k : corners) {
        const int h = numbers[k.h], v = numbers[k.v], d = numbers[k.d];
        if (rule(v == d && v != h, k.h)) return budget.Made();  // (iii)
        if (rule(h == d && h != v, k.v)) return budget.Made();  // (iv)
    }
    return budget.Made();
}

}  // namespace Game::Hints
