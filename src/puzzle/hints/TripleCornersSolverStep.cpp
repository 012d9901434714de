#include "puzzle/hints/TripleCornersSolverStep.h"

#include <cstddef>

namespace Game::Hints {

int TripleCornersSolverStep::Execute(const HintConfig& config, const Levels::LevelConfig& level, std::span<CellState> ioColors,
                                     std::vector<SolverStepData>* stepsOut, int boostsCount) const {
    Budget budget(config.MinTripleCornersPasses, boostsCount);
    if (budget.Exhausted()) return 0;
    const int width = level.width;
    const int height = level.height;
    if (width < 2 || height < 2) return 0;
    RequireField(level, ioColors);
    const auto& numbers = level.fieldData;

    const auto corners = Corners(width, height);
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Corner& k = corners[i];
        if (numbers[k.c] != numbers[k.h] || numbers[k.h] != numbers[k.v]) continue;
        if (ioColors[k.c] == CellState::Black || ioColors[k.h] == CellState::Black) continue;
        const bool vMayBeGray = i == 0;  // only the top-left corner accepts a Gray V
        const bool vAccepted = vMayBeGray ? ioColors[k.v] != CellState::Black : ioColors[k.v] == CellState::White;
        if (!vAccepted) continue;
        SetBlack(ioColors, stepsOut, k.c, width, height, false);
        if (budget.Spend()) break;
    }
    return budget.Made();
}

}  // namespace Game::Hints
