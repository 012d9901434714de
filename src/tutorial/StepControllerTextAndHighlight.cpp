#include "tutorial/StepControllerTextAndHighlight.h"

#include "game/field/FieldModel.h"
#include "tutorial/HighlightedField.h"
#include "tutorial/StepControllerCommon.h"
#include "tutorial/TutorialV2FieldController.h"

namespace Game::Tutorial {

void StepControllerTextAndHighlight::Initialize(const TutorialV2Config::Step& step, HighlightedField& highlightedField,
                                                TutorialV2FieldController& fieldController) {
    _step = &step;
    _highlightedField = &highlightedField;
    _fieldController = &fieldController;
}

std::string StepControllerTextAndHighlight::GetText() const {
    return _step ? StepControllerCommon::FormatText(_highlightedField, *_step) : std::string();
}

void StepControllerTextAndHighlight::BeforeShow() {
    _highlightedField->Clear();
    for (const auto& highlight : _step->Highlights)
        _highlightedField->AddHighlight(highlight.Rect,
                                        StepControllerCommon::StepColor(_highlightedField, *_step, highlight.ColorIndex));
    if (auto* model = _fieldController->model()) StepControllerCommon::ApplyStepToField(*model, *_step);
}

void StepControllerTextAndHighlight::Uninitialize() {
    StepControllerBase::Uninitialize();
    _step = nullptr;
    _highlightedField = nullptr;
    _fieldController = nullptr;
}

}  // namespace Game::Tutorial
