#pragma once

// Base of the steps that demonstrate a move on the field with the finger, looping: it
// keeps the step, the highlight layer and the field, puts the field in the step's start
// and the finger on the step's cell, and stops the loop when the step is left. A derived
// step builds its loop in Play. Game input stays blocked.

#include "engine/tween/Sequence.h"
#include "tutorial/StepControllerBase.h"
#include "tutorial/TutorialV2Config.h"

namespace Engine::UI {
class RectTransform;
}
namespace Game::Field {
class FieldModel;
}

namespace Game::Tutorial {

class HighlightedField;
class TutorialV2FieldController;

class StepControllerDemonstration : public StepControllerBase {
public:
    void Initialize(const TutorialV2Config::Step& step, HighlightedField& highlightedField,
                    TutorialV2FieldController& fieldController);
    std::string GetText() const override;
    void BeforeShow() final;
    void AfterClose() override;
    void Uninitialize() override;

    const Engine::SequencePtr& Animation() const { return _tween; }

protected:
    // The loop of the demonstration on a field already in the step's start; the finger
    // is shown on the step's cell and its scale is reset when the loop is killed.
    virtual Engine::SequencePtr Play(Field::FieldModel& model, Engine::UI::RectTransform& finger) = 0;

    const TutorialV2Config::Step* _step = nullptr;
    HighlightedField* _highlightedField = nullptr;

private:
    void KillAnimation();

    TutorialV2FieldController* _fieldController = nullptr;
    Engine::SequencePtr _tween;
};

}  // namespace Game::Tutorial
