#include "tutorial/StepControllerClick.h"

#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "game/field/FieldModel.h"
#include "tutorial/HighlightedField.h"
#include "tutorial/StepControllerCommon.h"
#include "tutorial/TutorialV2FieldController.h"

namespace Game::Tutorial {

using Engine::UI::RectTransform;

void StepControllerClick::Initialize(const TutorialV2Config::Step& step, HighlightedField& highlightedField,
                                     TutorialV2FieldController& fieldController) {
    _step = &step;
    _highlightedField = &highlightedField;
    _fieldController = &fieldController;
}

std::string StepControllerClick::GetText() const { return _step ? StepControllerCommon::FormatText(*_step) : std::string(); }

void StepControllerClick::BeforeShow() {
    auto* model = _fieldController->model();
    if (!model) return;
    _highlightedField->Clear();
    StepControllerCommon::ApplyStepToField(*model, *_step);
    _highlightedField->PlaceFinger(_step->ClickCell);
    auto& finger = _highlightedField->FingerObject();
    finger.SetActive(true);

    auto* fingerRect = &RectTransform::Of(finger);
    auto& tweens = Engine::Runtime::Current().GetTweens();
    auto punch = [&tweens, fingerRect] {
        return tweens.Punch<Engine::Vector2>([fingerRect] { return fingerRect->LocalScale(); },
                                             [fingerRect](const Engine::Vector2& s) { fingerRect->SetLocalScale(s); },
                                             {-0.15f, -0.15f}, 0.5f, 2, 1.0f);
    };
    const int cell = _step->ClickCell;
    const CellRect block = StepControllerCommon::Calculate3x3Rect(model->levelConfig, cell);
    const Engine::Color shaded = StepControllerCommon::StepColor(*_step, _step->ClickColorIndexEliminated);
    const Engine::Color kept = StepControllerCommon::StepColor(*_step, _step->ClickColorIndexMarked);
    HighlightedField* layer = _highlightedField;
    auto show = [model, layer, cell, block](CellState state, const Engine::Color* color) {
        return [model, layer, cell, block, state, color = color ? std::optional<Engine::Color>(*color) : std::nullopt] {
            model->SetCell(cell, state);
            layer->Clear();
            if (color) layer->AddHighlight(block, *color);
        };
    };

    KillAnimation();
    _tween = tweens.CreateSequence();
    _tween->AppendInterval(1.0f);
    _tween->Insert(1.0f, punch());
    _tween->InsertCallback(1.15f, show(CellState::Black, &shaded));
    _tween->Insert(2.5f, punch());
    _tween->InsertCallback(2.65f, show(CellState::Gray, &kept));
    _tween->Insert(4.0f, punch());
    _tween->InsertCallback(4.15f, show(CellState::White, nullptr));
    _tween->SetLoops(-1);
    _tween->SetLink(&finger);
    _tween->OnKill([fingerRect] { fingerRect->SetLocalScale({1.0f, 1.0f}); });
}

void StepControllerClick::KillAnimation() {
    if (_tween) _tween->Kill();
    _tween.reset();
}

void StepControllerClick::AfterClose() {
    KillAnimation();
    if (_highlightedField) _highlightedField->FingerObject().SetActive(false);
}

void StepControllerClick::Uninitialize() {
    StepControllerBase::Uninitialize();
    _step = nullptr;
    _highlightedField = nullptr;
    _fieldController = nullptr;
    KillAnimation();
}

}  // namespace Game::Tutorial
