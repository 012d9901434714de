#include "gameplay/field/FieldController.h"

#include <array>
#include <utility>

#include "game/field/FieldModel.h"
#include "services/native/NativeUtil.h"
#include "settings/SettingsProvider.h"

namespace Game::Field {

FieldController::FieldController(FieldView& view, const FieldView::Settings& viewSettings,
                                 UI::Windows::SettingsProvider& settingsProvider)
    : _settingsProvider(settingsProvider), _viewSettings(viewSettings), _view(&view) {}

FieldController::~FieldController() { Uninitialize(); }

void FieldController::Initialize(const Hints::HintConfig& hintConfig, const Levels::LevelConfig& config,
                                 Levels::LevelData levelData) {
    InitializeInternal(std::make_shared<FieldModel>(hintConfig, config, std::move(levelData)));
}

void FieldController::Initialize(const Hints::HintConfig& hintConfig, const Levels::LevelConfig& config, int hintsAtStart) {
    InitializeInternal(std::make_shared<FieldModel>(hintConfig, config, hintsAtStart));
}

void FieldController::InitializeInternal(std::shared_ptr<FieldModel> model) {
    if (_model) Uninitialize();
    _model = std::move(model);
    _lastChangedCell = 0;
    _winHandle = _model->win.Add([this] { OnWin(); });
    FieldView& view = *_view;  // NullReferenceException when the view is gone
    _clickHandle = view.onCellClick.Add([this](int index) { OnCellClick(index); });
    _longPressHandle = view.onCellLongPress.Add([this](int index) { OnCellLongPress(index); });
    view.Initialize(_viewSettings, *_model);
    // A continued game shows its mistakes at once.
    if (_settingsProvider.HighlightMistakes()) _model->CheckWin(true);
}

void FieldController::DetachView() {
    if (FieldView* view = _view.Get()) {
        view->onCellClick.Remove(_clickHandle);
        view->onCellLongPress.Remove(_longPressHandle);
    }
    _clickHandle = _longPressHandle = 0;
}

void FieldController::Uninitialize() {
    // Once disposed the view may already serve another game's controller: leave it alone.
    if (!_model) return;
    DetachView();
    if (FieldView* view = _view.Get()) view->Uninitialize();
    if (_model) _model->win.Remove(_winHandle);
    _winHandle = 0;
    _model.reset();
}

bool FieldController::CheckWin() { return _model && _model->CheckWin(_settingsProvider.HighlightMistakes()); }

void FieldController::Vibrate() {
    if (_settingsProvider.Vibration()) Tovera::NativeUtils::NativeUtil::Application().Vibrate(VibrationMilliseconds);
}

void FieldController::OnCellClick(int index) {
    if (!_model || _model->IsHintCell(index)) return;
    _lastChangedCell = index;
    const CellState before = _model->GetCell(index);
    _model->TakeHistorySnapshot();
    _model->ToggleCell(index);
    // Turning a Black cell Gray only confirms it: no click.
    if (before != CellState::Black) _model->AddClicks(1);
    CheckWin();
    Vibrate();
}

void FieldController::OnCellLongPress(int index) {
    if (!_model || _model->IsHintCell(index)) return;
    _lastChangedCell = index;
    _model->TakeHistorySnapshot();
    int changes = 0;
    if (_model->GetCell(index) != CellState::Black) {
        _model->SetCell(index, CellState::Black);
        ++changes;
    }
    for (int neighbour : _model->Neighbours(index)) {
        if (neighbour < 0 || _model->GetCell(neighbour) == CellState::Gray) continue;
        _model->SetCell(neighbour, CellState::Gray);
        ++changes;
    }
    _model->AddClicks(changes);
    CheckWin();
    Vibrate();
}

void FieldController::SetPaused(bool value) {
    if (value == _paused) return;
    if (_model) {
        if (value)
            _model->PauseTimeTracker();
        else
            _model->StartTimeTracker();
    }
    if (FieldView* view = _view.Get()) view->SetValuesHidden(value);
    _paused = value;
}

void FieldController::OnWin() {
    DetachView();
    if (FieldView* view = _view.Get()) view->PlayWinAnimation(_lastChangedCell);
}

}  // namespace Game::Field
