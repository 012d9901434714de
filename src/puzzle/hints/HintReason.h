#pragma once

// Why a hint's cell is right, from the rule that decided it: a language-table key ("game.
// hint_reason.aba", ...) and the number the text names, so the game can show one short line
// beside the hint ("Between two 3s: one of them is shaded, so this cell stays white").
//
//     if (auto reason = HintReason::Of(step, level))
//         label.SetText(localization.Format(reason->key, {reason->number}));

#include <optional>
#include <string>

#include "puzzle/hints/SolverStepData.h"
#include "puzzle/records/LevelConfig.h"

namespace Game::Hints {

struct HintReason {
    std::string key;
    int number = 0;  // {0} of the text: the repeated number the rule is about

    // None for a step no rule is recorded for. The step's cell must lie in the level.
    static std::optional<HintReason> Of(const SolverStepData& step, const Levels::LevelConfig& level);
};

}  // namespace Game::Hints
