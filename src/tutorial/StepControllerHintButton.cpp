#include "tutorial/StepControllerHintButton.h"

#include "game/field/FieldModel.h"
#include "tutorial/HighlightedField.h"
#include "tutorial/ITutorialGameWindow.h"
#include "tutorial/StepControllerCommon.h"
#include "tutorial/TutorialV2FieldController.h"

namespace Game::Tutorial {

void StepControllerHintButton::Initialize(const TutorialV2Config::Step& step, HighlightedField& highlightedField,
                                          TutorialV2FieldController& fieldController, ITutorialGameWindow* gameWindowController) {
    _step = &step;
    _highlightedField = &highlightedField;
    _fieldController = &fieldController;
    _gameWindowController = gameWindowController;
}

std::string StepControllerHintButton::GetText() const {
    return _step ? StepControllerCommon::Localize(_highlightedField, _step->Text) : std::string();
}

void StepControllerHintButton::BeforeShow() {
    _highlightedField->Clear();
    if (auto* model = _fieldController->model()) StepControllerCommon::ApplyStepToField(*model, *_step);
    // The window may be null: the field is still set up, but nothing pulses.
    if (_gameWindowController) {
        _gameWindowController->HighlightHintButton();
        _pulsing = true;
    }
}

void StepControllerHintButton::Cancel() {
    // The flag lets closing followed by uninitialising stop the highlight only once.
    if (_pulsing && _gameWindowController) _gameWindowController->StopHintButtonHighlight();
    _pulsing = false;
}

void StepControllerHintButton::AfterClose() { Cancel(); }

void StepControllerHintButton::Uninitialize() {
    StepControllerBase::Uninitialize();
    // Must run before _gameWindowController is cleared, or a highlight still running could no
    // longer be stopped.
    Cancel();
    _step = nullptr;
    _highlightedField = nullptr;
    _fieldController = nullptr;
    _gameWindowController = nullptr;
}

}  // namespace Game::Tutorial
