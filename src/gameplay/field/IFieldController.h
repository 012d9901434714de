#pragma once

// What the game session uses of the field's controller: start a new or a continued game
// on the field, pause and resume it, and judge it.

#include "puzzle/hints/HintConfig.h"
#include "puzzle/records/LevelConfig.h"
#include "puzzle/records/LevelData.h"

namespace Game::Field {

class FieldModel;

class IFieldController {
public:
    virtual ~IFieldController() = default;
    virtual bool paused() const = 0;
    // Null before the first Initialize and after Dispose.
    virtual FieldModel* model() const = 0;
    virtual void Initialize(const Hints::HintConfig& hintConfig, const Levels::LevelConfig& config,
                            Levels::LevelData levelData) = 0;
    virtual void Initialize(const Hints::HintConfig& hintConfig, const Levels::LevelConfig& config, int hintsAtStart) = 0;
    virtual void SetPaused(bool value) = 0;
    virtual bool CheckWin() = 0;
};

}  // namespace Game::Field
