#include "tutorial/StepControllerLongtap.h"

#include <array>
#include <utility>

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

void StepControllerLongtap::Initialize(const TutorialV2Config::Step& step, HighlightedField& highlightedField,
                                       TutorialV2FieldController& fieldController) {
    _step = &step;
    _highlightedField = &highlightedField;
    _fieldController = &fieldController;
}

std::string StepControllerLongtap::GetText() const { return _step ? StepControllerCommon::FormatText(*_step) : std::string(); }

void StepControllerLongtap::BeforeShow() {
    auto* model = _fieldController->model();
    if (!model) return;
    _highlightedField->Clear();
    StepControllerCommon::ApplyStepToField(*model, *_step);
    _highlightedField->PlaceFinger(_step->ClickCell);
    auto& finger = _highlightedField->FingerObject();
    finger.SetActive(true);

    auto* fingerRect = &RectTransform::Of(finger);
    auto& tweens = Engine::Runtime::Current().GetTweens();
    auto scaleTo = [&tweens, fingerRect](float scale) {
        return tweens.To<Engine::Vector2>([fingerRect] { return fingerRect->LocalScale(); },
                                          [fingerRect](const Engine::Vector2& s) { fingerRect->SetLocalScale(s); },
                                          {scale, scale}, 0.25f);
    };
    const int cell = _step->ClickCell;
    const TutorialV2Config::Step* step = _step;

    KillAnimation();
    _tween = tweens.CreateSequence();
    _tween->AppendInterval(1.0f);
    _tween->Append(scaleTo(0.85f));
    _tween->AppendInterval(0.5f);
    _tween->AppendCallback([model, cell] {
        model->SetCell(cell, CellState::Black);
        const int width = model->Width();
        const int column = cell % width;
        const int row = cell / width;
        const std::array<std::pair<bool, int>, 4> neighbours{{{column > 0, cell - 1},
                                                              {column < width - 1, cell + 1},
                                                              {row > 0, cell - width},
                                                              {row < model->Height() - 1, cell + width}}};
        for (auto [exists, neighbour] : neighbours)
            if (exists) model->SetCell(neighbour, CellState::Gray);
    });
    _tween->AppendInterval(0.5f);
    _tween->Append(scaleTo(1.0f));
    _tween->AppendInterval(1.0f);
    _tween->AppendCallback([model, step] { StepControllerCommon::ApplyStepToField(*model, *step); });
    _tween->SetLoops(-1);
    _tween->SetLink(&finger);
    _tween->OnKill([fingerRect] { fingerRect->SetLocalScale({1.0f, 1.0f}); });
}

void StepControllerLongtap::KillAnimation() {
    if (_tween) _tween->Kill();
    _tween.reset();
}

void StepControllerLongtap::AfterClose() {
    KillAnimation();
    if (_highlightedField) _highlightedField->FingerObject().SetActive(false);
}

void StepControllerLongtap::Uninitialize() {
    StepControllerBase::Uninitialize();
    _step = nullptr;
    _highlightedField = nullptr;
    _fieldController = nullptr;
    KillAnimation();
}

}  // namespace Game::Tutorial
