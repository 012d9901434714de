#pragma once

// The hint settings of one difficulty: free hints per game, the penalties a hint costs,
// and how far one run of the hint solver may go. -1 means "no limit" for the pass counts.
// The game reads one per difficulty from HintConfigProvider; the solver tool uses
// LevelBooster::ResolverConfig(), which solves as far as the rules go.

namespace Game::Hints {

struct HintConfig {
    bool operator==(const HintConfig&) const = default;

    int FreeHintsPerLevelNoWins = 0;  // while the player has fewer than 3 completed games
    int FreeHintsPerLevel = 0;
    float TimePenalty = 0.0f;  // seconds added per hint
    int GrayCellsClicksPenalty = 0;
    int BlackCellsClicksPenalty = 0;
    int WrongCellsClicksPenalty = 0;  // the hint changes a cell the player had marked
    // Deductions per solver run and per hint; -1 = no limit (hints need a value above 0).
    int TargetTotalPasses = 0;
    // The smallest allowance each solver step gets in one run; -1 = no limit.
    int MinABAPasses = 0;
    int MinAAAPasses = 0;
    int MinABAAPasses = 0;
    int MinTripleCornersPasses = 0;
    int MinDoubleCornersPasses = 0;
    int MinMarkRemainingPasses = 0;
    int MinEliminateIsolationsPasses = 0;
};

}  // namespace Game::Hints
