#pragma once

// The hint settings of every difficulty, read from the packaged "hint_configs.json": the
// caller loads the text (the game through the engine's resources) and hands it to
// FromJson, so this library needs no resources of its own and there is one copy.
//
// The file is one object with a member per difficulty ("Easy", "Medium", "Hard",
// "Expert"), each an object with every HintConfig field by name:
//
//     { "Easy": { "FreeHintsPerLevelNoWins": 3, "FreeHintsPerLevel": 2, "TimePenalty": 10, ... }, ... }
//
// Why these values: every hint gives one deduction (TargetTotalPasses 1, every step
// allowed that one), so a hint is a nudge rather than a solution; newcomers get three free
// hints; and the time and click costs rise with the difficulty, so a hint on an expert
// puzzle weighs about as much in the record as the extra thinking it saves.
//
//     const auto provider = HintConfigProvider::FromJson(text);
//     const HintConfig& config = provider[GameDifficulty::Hard];   // KeyNotFoundException if absent

#include <map>
#include <string_view>

#include "puzzle/hints/HintConfig.h"
#include "puzzle/records/GameDifficulty.h"

namespace Game::Hints {

class HintConfigProvider {
public:
    HintConfigProvider() = default;
    explicit HintConfigProvider(std::map<Levels::GameDifficulty, HintConfig> configs);

    // FormatException naming what is wrong: text that is not JSON, an unknown difficulty,
    // a missing, unknown or mistyped field. A difficulty may be left out; asking for it
    // later is the key-not-found error.
    static HintConfigProvider FromJson(std::string_view text);

    const std::map<Levels::GameDifficulty, HintConfig>& Configs() const { return _configs; }
    // KeyNotFoundException when the difficulty has no settings.
    const HintConfig& operator[](Levels::GameDifficulty difficulty) const;

private:
    std::map<Levels::GameDifficulty, HintConfig> _configs;
};

}  // namespace Game::Hints
