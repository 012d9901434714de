#pragma once

// A step that shows a long press on a cell, looping: the finger presses, the cell turns
// Black and its neighbours Gray, then the field returns to the step's start.
// Game input stays blocked.

#include "tutorial/StepControllerDemonstration.h"

namespace Game::Tutorial {

class StepControllerLongtap final : public StepControllerDemonstration {
protected:
    Engine::SequencePtr Play(Field::FieldModel& model, Engine::UI::RectTransform& finger) override;
};

}  // namespace Game::Tutorial
