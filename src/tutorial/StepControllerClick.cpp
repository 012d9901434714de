#include "tutorial/StepControllerClick.h"

#include <optional>

#include "engine/runtime/Runtime.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "game/field/FieldModel.h"
#include "tutorial/HighlightedField.h"
#include "tutorial/StepControllerCommon.h"

namespace Game::Tutorial {

Engine::SequencePtr StepControllerClick::Play(Field::FieldModel& field, Engine::UI::RectTransform& finger) {
    auto& tweens = Engine::Runtime::Current().GetTweens();
    auto* fingerRect = &finger;
    auto punch = [&tweens, fingerRect] {
        return tweens.Punch<Engine::Vector2>([fingerRect] { return fingerRect->LocalScale(); },
                                             [fingerRect](const Engine::Vector2& s) { fingerRect->SetLocalScale(s); },
                                             {-0.15f, -0.15f}, 0.5f, 2, 1.0f);
    };
    auto* model = &field;
    const int cell = _step->ClickCell;
    const CellRect block = StepControllerCommon::Calculate3x3Rect(model->levelConfig, cell);
    const Engine::Color shaded = StepControllerCommon::StepColor(_highlightedField, *_step, _step->ClickColorIndexEliminated);
    const Engine::Color kept = StepControllerCommon::StepColor(_highlightedField, *_step, _step->ClickColorIndexMarked);
    HighlightedField* layer = _highlightedField;
    auto show = [model, layer, cell, block](CellState state, const Engine::Color* color) {
        return [model, layer, cell, block, state, color = color ? std::optional<Engine::Color>(*color) : std::nullopt] {
            model->SetCell(cell, state);
            layer->Clear();
            if (color) layer->AddHighlight(block, *color);
        };
    };

    auto tween = tweens.CreateSequence();
    tween->AppendInterval(1.0f);
    tween->Insert(1.0f, punch());
    tween->InsertCallback(1.15f, show(CellState::Black, &shaded));
    tween->Insert(2.5f, punch());
    tween->InsertCallback(2.65f, show(CellState::Gray, &kept));
    tween->Insert(4.0f, punch());
    tween->InsertCallback(4.15f, show(CellState::White, nullptr));
    return tween;
}

}  // namespace Game::Tutorial
