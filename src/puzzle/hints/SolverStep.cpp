#include "puzzle/hints/SolverStep.h"

#include <algorithm>
#include <cstddef>

#include "engine/core/Exceptions.h"
#include "puzzle/hints/FieldDataHelper.h"

namespace Game::Hints {

SolverStep::Budget::Budget(int minimum, int boostsCount) : _limit(minimum == -1 ? -1 : std::max(minimum, boostsCount)) {
    if (_limit < -1) _limit = 0;
}

void SolverStep::RequireField(const Levels::LevelConfig& level, std::span<const CellState> ioColors) {
    if (level.width < 0 || level.height < 0)
        throw Engine::ArgumentOutOfRangeException("level", "Width and height can't be lower than 0");
    const auto cells = static_cast<std::size_t>(level.width) * static_cast<std::size_t>(level.height);
    if (ioColors.size() < cells || level.fieldData.size() < cells) throw Engine::IndexOutOfRangeException();
}

std::array<SolverStep::Corner, 4> SolverStep::Corners(int width, int height) {
    const int last = width * height - 1;
    return {{
        {0, 1, width, width + 1},
        {width - 1, width - 2, 2 * width - 1, 2 * width - 2},
        {last - width + 1, last - width + 2, last - 2 * width + 1, last - 2 * width + 2},
        {last, last - 1, last - width, last - width - 1},
    }};
}

void SolverStep::SetBlack(std::span<CellState> colors, std::vector<SolverStepData>* stepsOut, int i, int width, int height,
                          bool stepComposed) {
    FieldDataHelper::SetBlack(colors, i, width, height);
    if (stepsOut != nullptr) stepsOut->emplace_back(i, CellState::Black, stepComposed);
}

void SolverStep::SetBlack(std::span<CellState> colors, std::vector<SolverStepData>* stepsOut, int x, int y, int width, int height,
                          bool stepComposed) {
    SetBlack(colors, stepsOut, y * width + x, width, height, stepComposed);
}

void SolverStep::SetGray(std::span<CellState> colors, std::vector<SolverStepData>* stepsOut, int i, int /*width*/,
                         bool stepComposed) {
    colors[i] = CellState::Gray;
    if (stepsOut != nullptr) stepsOut->emplace_back(i, CellState::Gray, stepComposed);
}

void SolverStep::SetGray(std::span<CellState> colors, std::vector<SolverStepData>* stepsOut, int x, int y, int width,
                         bool stepComposed) {
    SetGray(colors, stepsOut, y * width + x, width, stepComposed);
}

}  // namespace Game::Hints
