#include "tutorial/StepControllerDemonstration.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/field/FieldModel.h"
#include "tutorial/HighlightedField.h"
#include "tutorial/StepControllerCommon.h"
#include "tutorial/TutorialV2FieldController.h"

namespace Game::Tutorial {

using Engine::UI::RectTransform;

void StepControllerDemonstration::Initialize(const TutorialV2Config::Step& step, HighlightedField& highlightedField,
                                             TutorialV2FieldController& fieldController) {
    _step = &step;
    _highlightedField = &highlightedField;
    _fieldController = &fieldController;
}

std::string StepControllerDemonstration::GetText() const {
    return _step ? StepControllerCommon::FormatText(_highlightedField, *_step) : std::string();
}

void StepControllerDemonstration::BeforeShow() {
    auto* model = _fieldController->model();
    if (!model) return;
    _highlightedField->Clear();
    StepControllerCommon::ApplyStepToField(*model, *_step);
    _highlightedField->PlaceFinger(_step->ClickCell);
    auto& finger = _highlightedField->FingerObject();
    finger.SetActive(true);

    auto* fingerRect = &RectTransform::Of(finger);
    // An earlier loop is ended before the new one is built, so two loops don't drive the same
    // finger.
    KillAnimation();
    _tween = Play(*model, *fingerRect);
    _tween->SetLoops(-1);
    _tween->SetLink(&finger);
    // A loop killed in mid-press would otherwise leave the finger shrunk for its next use.
    _tween->OnKill([fingerRect] { fingerRect->SetLocalScale({1.0f, 1.0f}); });
}

void StepControllerDemonstration::KillAnimation() {
    if (_tween) _tween->Kill();
    _tween.reset();
}

void StepControllerDemonstration::AfterClose() {
    KillAnimation();
    // Uninitialize clears this pointer, so closing after it skips the finger.
    if (_highlightedField) _highlightedField->FingerObject().SetActive(false);
}

void StepControllerDemonstration::Uninitialize() {
    StepControllerBase::Uninitialize();
    _step = nullptr;
    _highlightedField = nullptr;
    _fieldController = nullptr;
    KillAnimation();
}

}  // namespace Game::Tutorial
