#include "gameplay/field/FieldController.h"

#include <array>
#include <utility>

#include "data/settings/SettingsProvider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ServiceScope.h"
#include "game/field/FieldModel.h"
#include "services/native/NativeUtil.h"

namespace Game::Field {

FieldController::FieldController(FieldView& view, const FieldView::Settings& viewSettings,
                                 Data::SettingsProvider& settingsProvider)
    : _settingsProvider(settingsProvider), _viewSettings(viewSettings), _view(&view) {}

// In a destructor the virtual call runs this class's Uninitialize; an override in a derived class
// is not reached from here.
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
    _win = _model->win.Subscribe([this] { OnWin(); });
    FieldView& view = *_view;  // NullReferenceException when the view is gone
    _viewListeners.clear();
    _viewListeners.push_back(view.onCellClick.Subscribe([this](int index) { OnCellClick(index); }));
    _viewListeners.push_back(view.onCellLongPress.Subscribe([this](int index) { OnCellLongPress(index); }));
    _viewListeners.push_back(view.onCellMarkGray.Subscribe([this](int index) { OnCellMarkGray(index); }));
    _viewListeners.push_back(view.onStrokeBegin.Subscribe([this](int index, FieldStroke kind) { OnStrokeBegin(index, kind); }));
    _viewListeners.push_back(view.onStrokeCell.Subscribe([this](int index) { OnStrokeCell(index); }));
    _viewListeners.push_back(view.onStrokeEnd.Subscribe([this] { _stroke.active = false; }));
    // The view subscribes to the model's mistakes in here, so the check below has to come after
    // it.
    view.Initialize(_viewSettings, *_model);
    // A continued game shows its mistakes at once.
    if (_settingsProvider.HighlightMistakes()) _model->CheckWin(true);
}

void FieldController::DetachView() {
    _viewListeners.clear();
    _stroke.active = false;
}

void FieldController::Uninitialize() {
    // Once disposed the view may already serve another game's controller: leave it alone.
    if (!_model) return;
    DetachView();
    // The view keeps a plain pointer to the model, so it must let go before the model is released.
    if (FieldView* view = _view.Get()) view->Uninitialize();
    _win.Reset();
    _model.reset();
}

bool FieldController::CheckWin() { return _model && _model->CheckWin(_settingsProvider.HighlightMistakes()); }

void FieldController::Vibrate() {
    if (!_settingsProvider.Vibration()) return;
    // The native bridges are where the field sits, in the interface root's scope.
    FieldView* view = _view.Get();
    auto* native = view ? Engine::ServiceScope::Find<Tovera::NativeUtils::NativeUtil>(view->GetGameObject()) : nullptr;
    if (native) native->Application().Vibrate(VibrationMilliseconds);
}

void FieldController::OnCellClick(int index) {
    // A paused game's numbers are hidden: its cells take no moves.
    if (!_model || _paused || _model->IsHintCell(index)) return;
    // Set before CheckWin, because a win starts its wave from this cell.
    _lastChangedCell = index;
    // Read before the toggle overwrites it, since the click count depends on the old state.
    const CellState before = _model->GetCell(index);
    _model->TakeHistorySnapshot();
    _model->ToggleCell(index);
    // Turning a Black cell Gray only confirms it: no click.
    if (before != CellState::Black) _model->AddClicks(1);
    CheckWin();
    Vibrate();
}

void FieldController::OnCellLongPress(int index) {
    if (!_model || _paused || _model->IsHintCell(index)) return;
    _lastChangedCell = index;
    _model->TakeHistorySnapshot();
    _model->AddClicks(ShadeAndSurround(index));
    CheckWin();
    Vibrate();
}

// The result is charged as clicks: a White cell with four neighbours, one of them Gray already,
// gives 1 + 3 = 4. Black neighbours turn Gray too, and negative entries are skipped.
int FieldController::ShadeAndSurround(int index) {
    int changes = 0;
    if (_model->GetCell(index) != CellState::Black) {
        _model->SetCell(index, CellState::Black);
        ++changes;
    }
    for (int neighbour : _model->Neighbours(index)) {
        if (neighbour < 0 || _model->GetCell(neighbour) == CellState::Gray) continue;
        _model->SetCell(neighbour, CellState::Gray);
        // A stroke that reaches this neighbour later must leave it Gray. Dragging over cells 0, 1
        // and 2 shades 0 and 2 when 1 is the only one of them next to 0.
        if (_stroke.active) _stroke.done[static_cast<std::size_t>(neighbour)] = true;
        ++changes;
    }
    return changes;
}

namespace {

// Gray for the right button, but a Gray cell goes back to White.
CellState GrayMarkOf(CellState state) { return state == CellState::Gray ? CellState::White : CellState::Gray; }

CellState TapOf(CellState state) {
    switch (state) {
        case CellState::White:
            return CellState::Black;
        case CellState::Black:
            return CellState::Gray;
        default:
            return CellState::White;
    }
}

// As for taps: confirming a Black cell as Gray costs no click.
int ClicksFor(CellState before, CellState after) { return before == CellState::Black && after == CellState::Gray ? 0 : 1; }

}  // namespace

void FieldController::OnCellMarkGray(int index) {
    if (!_model || _paused || _model->IsHintCell(index)) return;
    _lastChangedCell = index;
    const CellState before = _model->GetCell(index);
    _model->TakeHistorySnapshot();
    _model->SetCell(index, GrayMarkOf(before));
    _model->AddClicks(ClicksFor(before, GrayMarkOf(before)));
    CheckWin();
    Vibrate();
}

void FieldController::PlayCell(int index, FieldStroke kind) {
    if (!_model || index < 0 || index >= _model->CellCount()) return;
    switch (kind) {
        case FieldStroke::Tap:
            OnCellClick(index);
            break;
        case FieldStroke::MarkGray:
            OnCellMarkGray(index);
            break;
        case FieldStroke::LongPress:
            OnCellLongPress(index);
            break;
    }
}

void FieldController::OnStrokeBegin(int index, FieldStroke kind) {
    // Cleared before the checks, so that a refused start also turns away the cells that follow it.
    _stroke.active = false;
    if (!_model || _paused || _model->IsHintCell(index)) return;
    const CellState first = _model->GetCell(index);
    _stroke.active = true;
    _stroke.kind = kind;
    // Fixed once from the first cell: a tap stroke begun on Black paints Gray, and crossing a
    // Black, a White and a Gray cell costs 0 + 1 + 0 clicks. A long-press stroke does not use it.
    _stroke.target = kind == FieldStroke::MarkGray ? GrayMarkOf(first) : TapOf(first);
    _stroke.done.assign(static_cast<std::size_t>(_model->CellCount()), false);
    // The whole stroke is one move: one snapshot before its first change.
    _model->TakeHistorySnapshot();
    StrokeOne(index);
    Vibrate();
}

void FieldController::OnStrokeCell(int index) {
    if (!_stroke.active || !_model || _paused || index < 0 || index >= _model->CellCount()) return;
    if (_stroke.done[static_cast<std::size_t>(index)]) return;
    StrokeOne(index);
}

void FieldController::StrokeOne(int index) {
    _stroke.done[static_cast<std::size_t>(index)] = true;
    if (_model->IsHintCell(index)) return;
    _lastChangedCell = index;
    if (_stroke.kind == FieldStroke::LongPress) {
        _model->AddClicks(ShadeAndSurround(index));
    } else {
        const CellState before = _model->GetCell(index);
        if (before == _stroke.target) return;
        _model->SetCell(index, _stroke.target);
        _model->AddClicks(ClicksFor(before, _stroke.target));
    }
    CheckWin();
}

void FieldController::SetPaused(bool value) {
    if (value == _paused) return;
    if (_model) {
        if (value) _model->PauseTimeTracker();
        else _model->StartTimeTracker();
    }
    if (FieldView* view = _view.Get()) view->SetValuesHidden(value);
    _paused = value;
}

void FieldController::OnWin() {
    // Detached first, so taps during the wave no longer reach the finished model.
    DetachView();
    if (FieldView* view = _view.Get()) view->PlayWinAnimation(_lastChangedCell);
}

}  // namespace Game::Field
