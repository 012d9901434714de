#include "gameplay/field/FieldView.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "data/settings/SettingsProvider.h"
#include "engine/core/Exceptions.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/field/FieldModel.h"
#include "themes/ColorKeys.h"
#include "themes/QuendaThemeConfig.h"
#include "themes/QuendaThemesManager.h"
#include "themes/ThemedGraphic.h"

namespace Game::Field {

using Engine::UI::GridLayoutGroup;
using Engine::UI::RectTransform;

void FieldView::EnsureContainer() {
    if (m_cellsContainer) return;
    m_cellsContainer = GetComponent<GridLayoutGroup>();
    if (!m_cellsContainer) m_cellsContainer = GetGameObject().AddComponent<GridLayoutGroup>();
}

void FieldView::OnDestroy() {
    Uninitialize();
    onCellClick.Clear();
    // The markers are held weakly, so one that has already gone with its cell comes back null
    // here.
    for (auto* marker : {_hoverMarker.Get(), _cursorMarker.Get()})
        if (marker) marker->GetGameObject().Destroy();
}

void FieldView::SetServices(Data::SettingsProvider* settingsProvider, ColorThemes::QuendaThemesManager* themesManager) {
    _settingsProvider = settingsProvider;
    _themesManager = themesManager;
}

FieldCell* FieldView::Cell(int index) const {
    if (index < 0 || index >= static_cast<int>(_cells.size())) throw Engine::IndexOutOfRangeException();
    return _cells[static_cast<std::size_t>(index)];
}

// A linear search that answers -1 for a cell outside the current field, where Cell throws for a
// bad index. The event handlers rely on the -1 to drop such cells.
int FieldView::IndexOf(const FieldCell* cell) const {
    auto it = std::find(_cells.begin(), _cells.end(), cell);
    return it == _cells.end() ? -1 : static_cast<int>(it - _cells.begin());
}

void FieldView::Initialize(const Settings& settings, FieldModel& model) {
    if (!_settingsProvider) throw Engine::InvalidOperationException("The field view has no settings provider");
    Uninitialize();
    EnsureContainer();
    // Only the addresses are kept, so settings and model must stay alive while the field is shown.
    // GenerateField reads both, so they are set before it.
    _settings = &settings;
    _model = &model;
    _cellChanged = model.onCellChanged.Subscribe([this](int index) { UpdateCell(index); });
    if (_settingsProvider->HighlightMistakes()) _mistakes = model.mistakesChanged.Subscribe([this] { OnMistakesChanged(); });

    GenerateField();

    const bool longTap = _settingsProvider->LongTapMarking();
    _cellHandles.reserve(_cells.size() * 2);
    _cellListeners.reserve(_cells.size() * 3);
    for (std::size_t i = 0; i < _cells.size(); ++i) {
        FieldCell* cell = _cells[i];
        const int index = static_cast<int>(i);
        // A reused cell may still carry the hidden flag, an overlay or a hint star from the last
        // field. The batch resets them all with a single redraw and no animation.
        cell->BeginBatch()
            .SetHidden(false)
            .SetAdditionalState(CellAdditionalState::None, false)
            .SetState(model.GetCell(index), false)
            .SetIsHint(model.IsHintCell(index))
            .EndBatch(false);
        _cellHandles.push_back(cell->onClick.Subscribe([this](FieldCell* c) { OnCellClicked(c); }));
        _cellHandles.push_back(cell->onLongPress.Subscribe([this](FieldCell* c) { OnCellLongPressed(c); }));
        _cellListeners.push_back(cell->onMarkGray.Subscribe([this](FieldCell* c) {
            if (int i = IndexOf(c); i >= 0) onCellMarkGray.Raise(i);
        }));
        _cellListeners.push_back(cell->onAlternateClick.Subscribe([this](FieldCell* c) { OnCellAlternateClick(c); }));
        _cellListeners.push_back(cell->onHover.Subscribe([this](FieldCell* c, bool entered) { OnCellHover(c, entered); }));
        cell->SetLongPressEnabled(longTap);
    }
    _longTap = _settingsProvider->LongTapMarkingChanged.Subscribe([this](bool enabled) { ApplyLongTapMarking(enabled); });
    _highlightChanged =
        _settingsProvider->HighlightMistakesChanged.Subscribe([this](bool enabled) { ApplyHighlightMistakes(enabled); });
}

void FieldView::Uninitialize() {
    // The wave runs on the cells, so it is stopped before they are uninitialised and given to
    // another field.
    if (_winAnimation) {
        if (_winAnimation->IsActive()) _winAnimation->Kill();
        _winAnimation.reset();
    }
    _cellChanged.Reset();
    _mistakes.Reset();
    _longTap.Reset();
    _highlightChanged.Reset();
    _cellHandles.clear();
    _cellListeners.clear();
    _stroking = false;
    _hovered = -1;
    _cursor = 0;
    _cursorShown = false;
    // With no hovered cell and the cursor hidden, this switches both markers off.
    RefreshMarkers();
    for (FieldCell* cell : _cells) cell->Uninitialize();
    _lastMistakes.clear();
    _model = nullptr;
}

// Rounds the cell size down to whole units and then shrinks the field to fit the cells exactly. A
// width of 1000 with 5 columns and spacing 4 gives (1000 - 16) / 5 = 196.8, so cells of 196 and a
// field of 200 * 5 - 4 = 996. Columns and rows must not be zero, and too little space gives zero
// or negative cells.
FieldView::GridMetrics FieldView::Measure(float width, float height, int columns, int rows, float spacing) {
    GridMetrics m{};
    m.cellWidth = std::floor((width - spacing * static_cast<float>(columns - 1)) / static_cast<float>(columns));
    m.cellHeight = std::floor((height - spacing * static_cast<float>(rows - 1)) / static_cast<float>(rows));
    m.fieldWidth = (m.cellWidth + spacing) * static_cast<float>(columns) - spacing;
    m.fieldHeight = (m.cellHeight + spacing) * static_cast<float>(rows) - spacing;
    return m;
}

FieldCell* FieldView::CreateCell(Engine::GameObject& grid) { return FieldCell::Create(&grid); }

void FieldView::GenerateField() {
    for (auto it = _cells.rbegin(); it != _cells.rend(); ++it) {
        _cellsPool.push(*it);
        (*it)->Uninitialize();
    }
    _cells.clear();

    GridLayoutGroup& grid = *m_cellsContainer;
    auto& rect = RectTransform::Of(grid.GetGameObject());
    const int width = _model->Width();
    const int height = _model->Height();
    const float spacing = GetSpacing();
    const Engine::Vector2 size = rect.Size();
    const GridMetrics m = Measure(size.x, size.y, width, height, spacing);
    grid.SetCellSize({m.cellWidth, m.cellHeight});
    grid.SetSpacing({spacing, spacing});
    grid.SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount, width);
    rect.SetSizeWithCurrentAnchors(Engine::UI::Axis::Horizontal, m.fieldWidth);
    rect.SetSizeWithCurrentAnchors(Engine::UI::Axis::Vertical, m.fieldHeight);

    const auto& numbers = _model->levelConfig.fieldData;
    _cells.reserve(static_cast<std::size_t>(width) * height);
    for (int index = 0; index < width * height; ++index) {
        FieldCell* cell;
        if (!_cellsPool.empty()) {
            cell = _cellsPool.top();
            _cellsPool.pop();
            cell->GetGameObject().SetActive(true);
        } else {
            cell = CreateCell(grid.GetGameObject());
        }
        // The grid places its children in sibling order, which must be the cell order.
        if (cell->GetGameObject().GetSiblingIndex() != static_cast<std::size_t>(index))
            cell->GetGameObject().SetSiblingIndex(static_cast<std::size_t>(index));
        cell->Initialize(numbers[static_cast<std::size_t>(index)], _settings->m_cellSettings, _themesManager);
        cell->SetCellHeight(m.cellHeight);
        _cells.push_back(cell);
    }
    _cellWidth = m.cellWidth;
    _cellHeight = m.cellHeight;
    // The pool is a stack over a vector: its cells are the leftovers.
    std::vector<FieldCell*> left;
    while (!_cellsPool.empty()) {
        left.push_back(_cellsPool.top());
        _cellsPool.pop();
    }
    for (auto it = left.rbegin(); it != left.rend(); ++it) {
        (*it)->GetGameObject().SetActive(false);
        _cellsPool.push(*it);
    }
}

void FieldView::FitCells() {
    if (!m_cellsContainer) return;
    FitCells(RectTransform::Of(m_cellsContainer->GetGameObject()).Size());
}

void FieldView::FitCells(Engine::Vector2 size) {
    if (!_model || !m_cellsContainer) return;
    auto& rect = RectTransform::Of(m_cellsContainer->GetGameObject());
    if (!(size.x > 0) || !(size.y > 0)) return;
    const GridMetrics m = Measure(size.x, size.y, _model->Width(), _model->Height(), GetSpacing());
    if (m.cellWidth <= 0 || m.cellHeight <= 0) return;
    rect.SetSizeWithCurrentAnchors(Engine::UI::Axis::Horizontal, m.fieldWidth);
    rect.SetSizeWithCurrentAnchors(Engine::UI::Axis::Vertical, m.fieldHeight);
    if (m.cellWidth == _cellWidth && m.cellHeight == _cellHeight) return;
    m_cellsContainer->SetCellSize({m.cellWidth, m.cellHeight});
    for (FieldCell* cell : _cells) cell->SetCellHeight(m.cellHeight);
    _cellWidth = m.cellWidth;
    _cellHeight = m.cellHeight;
}

void FieldView::UpdateCell(int index) {
    if (!_model) return;
    Cell(index)->BeginBatch().SetState(_model->GetCell(index), true).SetIsHint(_model->IsHintCell(index)).EndBatch(true);
}

// Changes only the picture, not the model. The next UpdateCell for this cell, or showing the
// values again, replaces it with the model's state.
void FieldView::SetCellState(int index, CellState state, bool isHint, bool animate) {
    Cell(index)->BeginBatch().SetState(state, animate).SetIsHint(isHint).EndBatch(animate);
}

// Switched in the options while a game is open: marks come and go with the setting.
void FieldView::ApplyHighlightMistakes(bool enabled) {
    if (!_model) return;
    if (enabled && !_mistakes.Active()) {
        _mistakes = _model->mistakesChanged.Subscribe([this] { OnMistakesChanged(); });
        // Shows the mistakes the model holds now, without waiting for its next change.
        OnMistakesChanged();
    } else if (!enabled && _mistakes.Active()) {
        _mistakes.Reset();
        for (int index : _lastMistakes) Cell(index)->SetAdditionalState(CellAdditionalState::None, true);
        _lastMistakes.clear();
    }
}

// Marks the current mistakes and unmarks the ones that are gone, using _lastMistakes as the record
// of marked cells. With 2 and 5 marked and 5 and 7 now wrong, 5 is struck from the record, 5 and 7
// get Error, the remaining 2 is cleared, and the record becomes 5 and 7. A null list counts as no
// mistakes and clears every recorded mark.
void FieldView::OnMistakesChanged() {
    if (!_model) return;
    if (const auto* mistakes = _model->Mistakes()) {
        for (int index : *mistakes) {
            auto it = std::find(_lastMistakes.begin(), _lastMistakes.end(), index);
            if (it != _lastMistakes.end()) _lastMistakes.erase(it);
            Cell(index)->SetAdditionalState(CellAdditionalState::Error, true);
        }
    }
    for (int index : _lastMistakes) Cell(index)->SetAdditionalState(CellAdditionalState::None, true);
    _lastMistakes.clear();
    if (const auto* mistakes = _model->Mistakes())
        for (int index : *mistakes) _lastMistakes.push_back(index);
}

void FieldView::SetValuesHidden(bool hidden) {
    for (std::size_t i = 0; i < _cells.size(); ++i) {
        FieldCell* cell = _cells[i];
        if (hidden || !_model) {
            cell->SetHidden(hidden);
            continue;
        }
        const int index = static_cast<int>(i);
        cell->BeginBatch()
            .SetHidden(false)
            .SetState(_model->GetCell(index), false)
            .SetIsHint(_model->IsHintCell(index))
            .EndBatch(false);
    }
}

// Seconds before a cell joins the wave, growing with the larger of its row and column distances,
// so the wave spreads in square rings. On a field 9 wide, from cell 0 to cell 40 (row 4, column 4)
// the distance is 4 and the delay 4 / 9 * 1.1 - 0.165, about 0.32. Distance 1 would come out
// negative and is raised to 0, so the direct neighbours start together with the last cell.
float FieldView::WinDelay(int cell, int lastCellClicked, int width) {
    const int d = std::max(std::abs(cell / width - lastCellClicked / width), std::abs(cell % width - lastCellClicked % width));
    return std::max(0.0f, static_cast<float>(d) / 9.0f * 1.1f - 0.165f);
}

Engine::SequencePtr FieldView::PlayWinAnimation(int lastCellClicked) {
    if (!_model || !_settings) throw Engine::InvalidOperationException("The field view has no field to animate");
    // The tint stays White when there is no themes manager or no current theme.
    Engine::Color tint = Engine::Color::White();
    if (_themesManager && _themesManager->CurrentTheme()) tint = _themesManager->GetColor(_settings->winAnimationColorKey());
    if (_winAnimation && _winAnimation->IsActive()) _winAnimation->Kill();
    auto sequence = GetRuntime().GetTweens().CreateSequence();
    const int width = _model->Width();
    for (std::size_t i = 0; i < _cells.size(); ++i) {
        const int index = static_cast<int>(i);
        // Black cells take no part, so the wave runs over the White and Gray ones only.
        if (_model->GetCell(index) == CellState::Black) continue;
        sequence->Insert(WinDelay(index, lastCellClicked, width), _cells[i]->PlayWinAnimation(tint, WIN_CELL_DURATION));
    }
    sequence->SetLink(&GetGameObject());
    // Kept so that Uninitialize or a second call can stop the wave.
    _winAnimation = sequence;
    return sequence;
}

void FieldView::PlayErrorBlink(int index) { Cell(index)->PlayErrorBlink(); }

void FieldView::PlayRightBlink(int index) { Cell(index)->PlayRightBlink(); }

void FieldView::ApplyLongTapMarking(bool enabled) {
    for (FieldCell* cell : _cells) cell->SetLongPressEnabled(enabled);
}

void FieldView::OnCellClicked(FieldCell* cell) {
    if (int index = IndexOf(cell); index >= 0) onCellClick.Raise(index);
}

void FieldView::OnCellLongPressed(FieldCell* cell) {
    if (int index = IndexOf(cell); index >= 0) onCellLongPress.Raise(index);
}

bool FieldView::LongPressMarking() const { return _settingsProvider && _settingsProvider->LongTapMarking(); }

void FieldView::OnCellAlternateClick(FieldCell* cell) {
    const int index = IndexOf(cell);
    if (index < 0) return;
    // Without long-press marking the other button still does something the player can
    // see: it keeps the cell, as the right button does, rather than nothing at all.
    if (LongPressMarking()) onCellLongPress.Raise(index);
    else onCellMarkGray.Raise(index);
}

void FieldView::OnCellHover(FieldCell* cell, bool entered) {
    const int index = IndexOf(cell);
    if (entered) {
        if (index < 0) return;
        _hovered = index;
        // The mouse is in use: the keyboard's cursor steps aside.
        _cursorShown = false;
    } else if (index == _hovered) {
        // Only the cell still recorded may clear the hover. If the mouse enters cell 6 before cell
        // 5 reports its exit, the late exit leaves 6 marked.
        _hovered = -1;
    }
    RefreshMarkers();
}

void FieldView::MoveCursor(int columns, int rows) {
    if (!_model) return;
    // While the cursor is hidden, the first key press only shows it where it last was; later
    // presses move it.
    if (_cursorShown) {
        const int width = _model->Width();
        // The cursor stops at the edges instead of wrapping: on a field 5 wide, a step right from
        // cell 4 stays on 4 and does not run on to 5 in the next row.
        const int column = std::clamp(_cursor % width + columns, 0, width - 1);
        const int row = std::clamp(_cursor / width + rows, 0, _model->Height() - 1);
        _cursor = row * width + column;
    }
    _cursorShown = true;
    _hovered = -1;
    RefreshMarkers();
}

void FieldView::HideCursor() {
    _cursorShown = false;
    RefreshMarkers();
}

void FieldView::RefreshMarkers() {
    const bool live = _model != nullptr;
    PlaceMarker(_hoverMarker, "Hover", ::ColorThemes::ColorKeys::CellHover, HoverWidth, live ? _hovered : -1);
    PlaceMarker(_cursorMarker, "Cursor", ::ColorThemes::ColorKeys::CellCursor, CursorWidth, live && _cursorShown ? _cursor : -1);
}

void FieldView::PlaceMarker(Engine::WeakRef<Engine::UI::Image>& marker, const char* name, std::string_view key, float width,
                            int index) {
    Engine::UI::Image* image = marker.Get();
    if (index < 0 || index >= static_cast<int>(_cells.size())) {
        if (image) image->GetGameObject().SetActive(false);
        return;
    }
    FieldCell* cell = _cells[static_cast<std::size_t>(index)];
    if (!image || image->GetGameObject().IsDestroyRequested()) {
        // Made in the field's tree, where its themed paint finds the themes.
        auto* object = Engine::GameObject::Create(name, &cell->GetGameObject());
        RectTransform::Of(*object);
        image = object->AddComponent<Engine::UI::Image>();
        image->SetRaycastTarget(false);
        image->SetOutlineWidth(width);
        image->SetRadius(MarkerRadius);
        object->AddComponent<ColorThemes::ThemedGraphic>(std::string(key));
        marker = image;
    }
    auto& object = image->GetGameObject();
    // A child of its cell, drawn over the number; the grid lays out cells only.
    if (object.Parent() != &cell->GetGameObject()) object.SetParent(&cell->GetGameObject());
    object.SetAsLastSibling();
    RectTransform::Of(object).Set(Engine::UI::AnchorPreset::StretchAll);
    object.SetActive(true);
}

// Climbs from the topmost object under the point to the nearest cell, so hitting a cell's number
// or star counts as the cell. Gives -1 without a UI system, off the cells, or on a cell that is
// not part of this field.
int FieldView::IndexAt(Engine::Vector2 screenPoint) const {
    auto* ui = Engine::UI::UiSystem::CurrentOrNull();
    if (!ui) return -1;
    for (Engine::GameObject* o = ui->RaycastTop(screenPoint); o; o = o->Parent())
        if (auto* cell = o->GetComponent<FieldCell>()) return IndexOf(cell);
    return -1;
}

void FieldView::StrokeAlong(Engine::Vector2 from, Engine::Vector2 to) {
    // Steps of a few pixels, so a quick stroke skips no cell it crossed.
    const float length = (to - from).Length();
    // With a step of 4, say, a move of 10 pixels is sampled at 1/3, 2/3 and the end. The minimum
    // of 1 avoids dividing by zero when the pointer has not moved.
    const int steps = std::max(1, static_cast<int>(std::ceil(length / StrokeStepPixels)));
    for (int i = 1; i <= steps; ++i) {
        const int index = IndexAt(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
        // Samples in the same cell raise the event once, and gaps between cells are passed over.
        // Coming back to an earlier cell raises it again; the controller ignores cells it has
        // already stroked.
        if (index < 0 || index == _lastStrokeCell) continue;
        _lastStrokeCell = index;
        onStrokeCell.Raise(index);
    }
}

void FieldView::OnBeginDrag(Engine::PointerEventData& eventData) {
    if (!_model) return;
    const int first = IndexAt(eventData.pressScreenPosition);
    if (first < 0) return;
    FieldStroke kind = FieldStroke::Tap;
    if (eventData.button == Engine::PointerButton::Secondary) kind = FieldStroke::MarkGray;
    else if (eventData.button == Engine::PointerButton::Middle || eventData.modifiers.shift) kind = FieldStroke::LongPress;
    if (kind == FieldStroke::LongPress && !LongPressMarking()) kind = FieldStroke::MarkGray;
    _stroking = true;
    _lastStrokeCell = first;
    _lastStrokePoint = eventData.screenPosition;
    onStrokeBegin.Raise(first, kind);
    StrokeAlong(eventData.pressScreenPosition, eventData.screenPosition);
}

void FieldView::OnDrag(Engine::PointerEventData& eventData) {
    if (!_stroking) return;
    StrokeAlong(_lastStrokePoint, eventData.screenPosition);
    _lastStrokePoint = eventData.screenPosition;
}

void FieldView::OnEndDrag(Engine::PointerEventData&) {
    // Also false when Uninitialize ran during the drag, so no end is raised for a stroke of the
    // previous field.
    if (!_stroking) return;
    _stroking = false;
    onStrokeEnd.Raise();
}

}  // namespace Game::Field
