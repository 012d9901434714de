/*
 * Builds one pass of the long press demonstration as a tween sequence: the finger shrinks, the
 * cells change while it is held, it grows back, and the field is restored. The base class repeats
 * the sequence and kills it.
 */
#include "tutorial/StepControllerLongtap.h"

#include "engine/runtime/Runtime.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "game/field/FieldModel.h"
#include "tutorial/StepControllerCommon.h"

namespace Game::Tutorial {

Engine::SequencePtr StepControllerLongtap::Play(Field::FieldModel& field, Engine::UI::RectTransform& finger) {
    auto& tweens = Engine::Runtime::Current().GetTweens();
    auto* fingerRect = &finger;
    auto scaleTo = [&tweens, fingerRect](float scale) {
        return tweens.To<Engine::Vector2>([fingerRect] { return fingerRect->LocalScale(); },
                                          [fingerRect](const Engine::Vector2& s) { fingerRect->SetLocalScale(s); },
                                          {scale, scale}, 0.25f);
    };
    // The callbacks run after Play has returned, so the model, step and finger they point to must
    // outlive the loop.
    auto* model = &field;
    const int cell = _step->ClickCell;
    const TutorialV2Config::Step* step = _step;

    auto tween = tweens.CreateSequence();
    tween->AppendInterval(1.0f);
    tween->Append(scaleTo(0.85f));
    tween->AppendInterval(0.5f);
    tween->AppendCallback([model, cell] {
        model->SetCell(cell, CellState::Black);
        // Negative entries are not cell indices and are skipped.
        for (int neighbour : model->Neighbours(cell))
            if (neighbour >= 0) model->SetCell(neighbour, CellState::Gray);
    });
    tween->AppendInterval(0.5f);
    tween->Append(scaleTo(1.0f));
    tween->AppendInterval(1.0f);
    // Restoring the start here lets the next pass begin from the same field.
    tween->AppendCallback([model, step] { StepControllerCommon::ApplyStepToField(*model, *step); });
    return tween;
}

}  // namespace Game::Tutorial
