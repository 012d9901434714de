#pragma once

// A step that shows a tap on a cell, looping: the finger presses the cell and it turns Black,
// Gray and White again, the cell's 3 x 3 block outlined in the step's colours meanwhile.
// Game input stays blocked.

#include "tutorial/StepControllerDemonstration.h"

namespace Game::Tutorial {

class StepControllerClick final : public StepControllerDemonstration {
protected:
    Engine::SequencePtr Play(Field::FieldModel& model, Engine::UI::RectTransform& finger) override;
};

}  // namespace Game::Tutorial
