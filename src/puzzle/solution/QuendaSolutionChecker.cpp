#include "puzzle/solution/QuendaSolutionChecker.h"

#include "engine/core/Exceptions.h"
#include "puzzle/solution/FloodFillChecker.h"

namespace Game::SolutionChecker {

bool QuendaSolutionChecker::CheckLine(const Input& input, int start, int stride, int count, CellIndexSet* mistakesOut) {
    const auto& colors = input.Colors;
    const auto& numbers = input.FieldData;
    bool failed = false;
    for (int k = 0; k + 1 < count; ++k) {
        const int a = start + k * stride;
        const int b = a + stride;
        if (colors[a] == CellState::Black && colors[b] == CellState::Black) {
            if (mistakesOut == nullptr) return false;
            mistakesOut->Insert(a);
            mistakesOut->Insert(b);
            failed = true;
        }
    }
    for (int k = 0; k < count; ++k) {
        const int a = start + k * stride;
        if (colors[a] == CellState::Black) continue;
        for (int l = k + 1; l < count; ++l) {
            const int b = start + l * stride;
            if (colors[b] != CellState::Black && numbers[a] == numbers[b]) return false;
        }
    }
    return !failed;
}

bool QuendaSolutionChecker::Check(Input input, CellIndexSet* mistakesOut) const {
    const int width = input.Width;
    const int height = input.Height;
    if (width < 0 || height < 0) throw Engine::ArgumentOutOfRangeException("input", "Width and height can't be lower than 0");
    const auto cells = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    if (input.Colors.size() < cells || input.FieldData.size() < cells) throw Engine::IndexOutOfRangeException();
    const auto colors = input.Colors.first(cells);

    if (mistakesOut == nullptr) {
        for (int y = 0; y < height; ++y) {
            if (!CheckLine(input, y * width, 1, width, nullptr)) return false;
        }
        for (int x = 0; x < width; ++x) {
            if (!CheckLine(input, x, width, height, nullptr)) return false;
        }
        return FloodFillChecker::Check(colors, width, height, nullptr);
    }

    mistakesOut->Clear();
    bool linesPassed = true;
    for (int y = 0; y < height; ++y) linesPassed &= CheckLine(input, y * width, 1, width, mistakesOut);
    for (int x = 0; x < width; ++x) linesPassed &= CheckLine(input, x, width, height, mistakesOut);
    if (!FloodFillChecker::CanCheck(colors)) return false;
    const bool connected = FloodFillChecker::Check(colors, width, height, mistakesOut);
    return linesPassed && connected;
}

}  // namespace Game::SolutionChecker
