#pragma once

// The field controller of the tutorial level. While a task step is open it holds the
// task's target field (the stencil) and keeps the player's moves heading for it: a tap on
// a cell that already has its target state blinks the cell as wrong and changes nothing,
// a long press on a cell whose target is not Black blinks it and its neighbours; a move
// that reaches a cell's target blinks it as right. Each blink is also raised (RightMove,
// RefusedMove) for the tutorial to say what it means. After every handled move it raises
// AfterAllCellsHandled, so the task counts the move's cells together. A win plays no wave
// here (the task step plays it once the task is done).
//
//     TutorialV2FieldController field(*view, viewSettings, settings);
//     field.Initialize(hintConfig, tutorialLevel, -1);
//     field.SetStencil(target);                  // the open task's target
//     Engine::Subscription onMove = field.AfterAllCellsHandled.Subscribe([&] { ... });

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/tween/Sequence.h"
#include "gameplay/field/FieldController.h"
#include "puzzle/solution/CellState.h"

namespace Game::Tutorial {

class TutorialV2FieldController final : public Field::FieldController {
public:
    using Field::FieldController::FieldController;

    const std::optional<std::vector<CellState>>& Stencil() const { return _stencil; }
    void SetStencil(std::optional<std::vector<CellState>> stencil) { _stencil = std::move(stencil); }
    void NotifyAllCellsHandled() { AfterAllCellsHandled.Raise(); }
    // While blocked, taps and long presses (from the pointer or the keyboard) do nothing.
    void SetInputBlocked(bool value) { _inputBlocked = value; }
    bool InputBlocked() const { return _inputBlocked; }
    // The field view's win wave from that cell; onFinish when it ends. Completing the
    // returned sequence (the way to cancel it) ends it at once and also calls onFinish.
    // Null, with onFinish called at once, when the view is gone.
    Engine::SequencePtr PlayWinAnimation(int lastCellClicked, std::function<void()> onFinish);

    // Public for the tests that drive the field as the view would.
    void OnCellClick(int index) override;
    void OnCellLongPress(int index) override;
    void OnCellMarkGray(int index) override;
    // A drag acts on each cell it passes as a single move of its kind, under the same checks.
    void OnStrokeBegin(int index, Field::FieldStroke kind) override;
    void OnStrokeCell(int index) override;

    Engine::Event<> AfterAllCellsHandled;
    // A move reached its cell's target (the cell blinked as right).
    Engine::Event<> RightMove;
    // A move on a cell the open task leaves as it is was refused (it blinked as wrong).
    Engine::Event<int> RefusedMove;

protected:
    void OnWin() override;

private:
    void Refuse(int index);
    void ConfirmRight(int index);

    std::optional<std::vector<CellState>> _stencil;
    bool _inputBlocked = false;
    bool _stroking = false;
    Field::FieldStroke _strokeKind = Field::FieldStroke::Tap;
};

}  // namespace Game::Tutorial
