#pragma once

// One solving rule of the hint solver. Execute scans the solver's field with the level's
// numbers, marks every cell the rule decides, records each mark when stepsOut is given,
// and returns the number of deductions made, never more than its allowance:
//
//     allowance = -1 (no limit) when the step's minimum in the config is -1,
//                 otherwise max(minimum, boostsCount); 0 makes the step do nothing.
//
// Rows are scanned top to bottom and left to right, then columns left to right and top to
// bottom. Shading goes through SetBlack (the cell Black, its neighbours Gray, one Black
// entry); keeping through SetGray (that cell alone, one Gray entry).

#include <array>
#include <span>
#include <vector>

#include "puzzle/hints/HintConfig.h"
#include "puzzle/hints/SolverRule.h"
#include "puzzle/hints/SolverStepData.h"
#include "puzzle/records/LevelConfig.h"
#include "puzzle/solution/CellState.h"

namespace Game::Hints {

class SolverStep {
public:
    virtual ~SolverStep() = default;

    // ioColors and level.fieldData must hold width * height entries (IndexOutOfRangeException).
    virtual int Execute(const HintConfig& config, const Levels::LevelConfig& level, std::span<CellState> ioColors,
                        std::vector<SolverStepData>* stepsOut, int boostsCount) const = 0;
    // The rule the step's deductions are recorded under.
    virtual SolverRule Rule() const = 0;

    static void SetBlack(std::span<CellState> colors, std::vector<SolverStepData>* stepsOut, int i, int width, int height,
                         bool stepComposed);
    static void SetBlack(std::span<CellState> colors, std::vector<SolverStepData>* stepsOut, int x, int y, int width, int height,
                         bool stepComposed);
    static void SetGray(std::span<CellState> colors, std::vector<SolverStepData>* stepsOut, int i, int width, bool stepComposed);
    static void SetGray(std::span<CellState> colors, std::vector<SolverStepData>* stepsOut, int x, int y, int width,
                        bool stepComposed);

protected:
    // Counts deductions against the allowance.
    class Budget {
    public:
        Budget(int minimum, int boostsCount);
        bool Exhausted() const { return _limit != -1 && _made >= _limit; }
        // Counts one deduction; true when the allowance is now used up.
        bool Spend() {
            ++_made;
            return Exhausted();
        }
        int Made() const { return _made; }

    private:
        int _limit;
        int _made = 0;
    };

    static void RequireField(const Levels::LevelConfig& level, std::span<const CellState> ioColors);

    // Calls consider(first, stride) for every run of three neighbouring cells (first,
    // first + stride, first + 2 * stride) in the scan order above, and stops at the first
    // call that returns true.
    template <typename Consider>
    static void ForEachTriple(int width, int height, Consider&& consider) {
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x + 2 < width; ++x) {
                if (consider(y * width + x, 1)) return;
            }
        }
        for (int x = 0; x < width; ++x) {
            for (int y = 0; y + 2 < height; ++y) {
                if (consider(y * width + x, width)) return;
            }
        }
    }

    // A corner cell c with its neighbour along the row (h), along the column (v) and the
    // diagonal one inward (d).
    struct Corner {
        int c, h, v, d;
    };
    // The four corners of a field of at least 2 x 2: top-left, top-right, bottom-left,
    // bottom-right.
    static std::array<Corner, 4> Corners(int width, int height);
};

}  // namespace Game::Hints
