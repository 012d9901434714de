#include "tutorial/TutorialV2FieldController.h"

#include <array>
#include <utility>

#include "game/field/FieldModel.h"

namespace Game::Tutorial {

void TutorialV2FieldController::OnCellClick(int index) {
    auto* field = model();
    if (_inputBlocked || !field || field->IsHintCell(index)) return;
    const auto stencilState = [&] { return (*_stencil)[static_cast<std::size_t>(index)]; };
    if (_stencil && field->GetCell(index) == stencilState()) {
        Refuse(index);
        return;
    }
    FieldController::OnCellClick(index);
    if (_stencil && field->GetCell(index) == stencilState()) ConfirmRight(index);
    AfterAllCellsHandled.Raise();
}

void TutorialV2FieldController::OnCellLongPress(int index) {
    auto* field = model();
    if (_inputBlocked || !field || field->IsHintCell(index)) return;
    auto* view = View();
    if (_stencil && (*_stencil)[static_cast<std::size_t>(index)] != CellState::Black) {
        Refuse(index);
        if (!view) return;
        const int width = field->Width();
        const int column = index % width;
        const int row = index / width;
        const std::array<std::pair<bool, int>, 4> neighbours{{{row > 0, index - width},
                                                              {column > 0, index - 1},
                                                              {row < field->Height() - 1, index + width},
                                                              {column < width - 1, index + 1}}};
        for (auto [exists, neighbour] : neighbours)
            if (exists) view->PlayErrorBlink(neighbour);
        return;
    }
    FieldController::OnCellLongPress(index);
    if (_stencil && field->GetCell(index) == (*_stencil)[static_cast<std::size_t>(index)]) ConfirmRight(index);
    AfterAllCellsHandled.Raise();
}

void TutorialV2FieldController::OnCellMarkGray(int index) {
    auto* field = model();
    if (_inputBlocked || !field || field->IsHintCell(index)) return;
    if (_stencil && field->GetCell(index) == (*_stencil)[static_cast<std::size_t>(index)]) {
        Refuse(index);
        return;
    }
    FieldController::OnCellMarkGray(index);
    if (_stencil && field->GetCell(index) == (*_stencil)[static_cast<std::size_t>(index)]) ConfirmRight(index);
    AfterAllCellsHandled.Raise();
}

void TutorialV2FieldController::Refuse(int index) {
    if (auto* view = View()) view->PlayErrorBlink(index);
    RefusedMove.Raise(index);
}

void TutorialV2FieldController::ConfirmRight(int index) {
    if (auto* view = View()) view->PlayRightBlink(index);
    RightMove.Raise();
}

void TutorialV2FieldController::OnStrokeBegin(int index, Field::FieldStroke kind) {
    // Decided once per stroke, so a stroke begun while input is blocked stays dead even if the
    // block lifts midway.
    _stroking = !_inputBlocked;
    _strokeKind = kind;
    OnStrokeCell(index);
}

void TutorialV2FieldController::OnStrokeCell(int index) {
    if (!_stroking || _inputBlocked) return;
    switch (_strokeKind) {
        case Field::FieldStroke::Tap:
            OnCellClick(index);
            break;
        case Field::FieldStroke::MarkGray:
            OnCellMarkGray(index);
            break;
        case Field::FieldStroke::LongPress:
            OnCellLongPress(index);
            break;
    }
}

void TutorialV2FieldController::OnWin() { DetachView(); }

Engine::SequencePtr TutorialV2FieldController::PlayWinAnimation(int lastCellClicked, std::function<void()> onFinish) {
    auto* view = View();
    Engine::SequencePtr wave = view ? view->PlayWinAnimation(lastCellClicked) : nullptr;
    // Covers both a missing view and a view that returns no sequence.
    if (!wave) {
        if (onFinish) onFinish();
        return nullptr;
    }
    // Once only, whether the wave ends or is completed early.
    auto pending = std::make_shared<std::function<void()>>(std::move(onFinish));
    // Both handlers share one stored function. It is emptied before being called, so a kill after
    // completion, or from inside the callback, finds nothing left to run.
    wave->OnComplete([pending] {
        if (auto callback = std::exchange(*pending, nullptr)) callback();
    });
    wave->OnKill([pending] {
        if (auto callback = std::exchange(*pending, nullptr)) callback();
    });
    return wave;
}

}  // namespace Game::Tutorial
