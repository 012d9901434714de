#pragma once

// A step that shows a long press on a cell, looping: the finger presses, the cell turns
// Black and its neighbours Gray, then the field returns to the step's start.
// Game input stays blocked.

#include "engine/tween/Sequence.h"
#include "tutorial/StepControllerBase.h"
#include "tutorial/TutorialV2Config.h"

namespace Game::Tutorial {

class HighlightedField;
class TutorialV2FieldController;

class StepControllerLongtap final : public StepControllerBase {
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
