#pragma once

// A step that shows a tap on a cell, looping: the finger presses the cell and it turns Black,
// Gray and White again, the cell's 3 x 3 block outlined in the step's colours meanwhile.
// Game input stays blocked.

#include "engine/tween/Sequence.h"
#include "tutorial/StepControllerBase.h"
#include "tutorial/TutorialV2Config.h"

namespace Game::Tutorial {

class HighlightedField;
class TutorialV2FieldController;

class StepControllerClick final : public StepControllerBase {
public:
    void Initialize(const TutorialV2Config::Step& step, HighlightedField& highlightedField, TutorialV2FieldController& fieldController);
    std::string GetText() const override;
    void BeforeShow() override;
    void AfterClose() override;
    void Uninitialize() override;

    const Engine::SequencePtr& Animation() const { return _tween; }

private:
    void KillAnimation();

    const TutorialV2Config::Step* _step = nullptr;
    HighlightedField* _highlightedField = nullptr;
    TutorialV2FieldController* _fieldController = nullptr;
    Engine::SequencePtr _tween;
};

}  // namespace Game::Tutorial
