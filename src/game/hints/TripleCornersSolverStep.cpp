#include "game/hints/TripleCornersSolverStep.h"

namespace Game::Hints {

int TripleCornersSolverStep::Execute(const HintConfig& config, const Levels::LevelConfig& level,
                                     std::span<CellState> ioColors, std::vector<SolverStepData>* stepsOut,
                                     int boostsCount) const {
    Budget budget(config.MinTripleCornersPasses, boostsCount);
    if (budget.Exhausted()) return 0;
    const int width = level.width;
    const int height = level.height;
    if (width < 2 || height < 2) return 0;
    RequireField(level, ioColors);
    const auto& numbers = level.fieldData;

    struct Corner {
        int c, h, v;
        bool vMayBeGray;  // only the top-left corner accepts a Gray V
    };
    const int last = width * height - 1;
    const Corner corners[] = {
        {0, 1, width, true},
        {width - 1, width - 2, 2 * width - 1, false},
        {last - width + 1, last - width + 2, last - 2 * width + 1, false},
        {last, last - 1, last - width, false},
    };
    for (const Corner& k : corners) {
        if (numbers[k.c] != numbers[k.h] || numbers[k.h] != numbers[k.v]) continue;
        if (ioColors[k.c] == CellState::Black || ioColors[k.h] == CellState::Black) continue;
        const bool vAccepted = k.vMayBeGray ? ioColors[k.v] != CellState::Black : ioColors[k.v] == CellState::White;
        if (!vAccepted) continue;
        SetBlack(ioColors, stepsOut, k.c, width, height, false);
        if (budget.Spend()) break;
    }
    return budget.Made();
}

}  // namespace Game::Hints
