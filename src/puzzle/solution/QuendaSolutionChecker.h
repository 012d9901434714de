#pragma once

// The solution checker the game uses: the row, column and adjacency rules here, the
// connectivity rule through FloodFillChecker. Stateless; it allocates nothing while the
// caller's mistakes set has room, so it can run after every tap.

#include "puzzle/solution/IQuendaSolutionChecker.h"

namespace Game::SolutionChecker {

class QuendaSolutionChecker final : public IQuendaSolutionChecker {
public:
    bool Check(Input input, CellIndexSet* mistakesOut) const override;

private:
    // One row or column: cells start, start + stride, ... (count of them).
    static bool CheckLine(const Input& input, int start, int stride, int count, CellIndexSet* mistakesOut);
};

}  // namespace Game::SolutionChecker
