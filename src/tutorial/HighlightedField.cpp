#include "tutorial/HighlightedField.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "themes/ColorKeys.h"
#include "themes/ThemedGraphic.h"
#include "tutorial/HighlightedRect.h"
#include "ui/framework/views/ViewNames.h"

namespace Game::Tutorial {

using namespace ::Tovera::UI::Views::Names;

HighlightedField* HighlightedField::Create(GameObject& parent) {
    auto* object = GameObject::Create("HighlightedField", &parent);
    RectTransform::Of(*object).Set(AnchorPreset::StretchAll);
    object->AddComponent<Engine::UI::LayoutElement>()->SetIgnoreLayout(true);
    auto* layer = object->AddComponent<HighlightedField>();
    layer->_rectTransform = &RectTransform::Of(*object);
    layer->m_canvasGroup = object->AddComponent<Engine::UI::CanvasGroup>();
    // The cells under the layer keep their taps.
    layer->m_canvasGroup->SetBlocksRaycasts(false);
    layer->m_canvasGroup->SetInteractable(false);

    layer->m_finger = GameObject::Create("Finger", object);
    auto& finger = RectTransform::Of(*layer->m_finger);
    finger.Set(AnchorPreset::TopLeft);
    auto* dot = layer->m_finger->AddComponent<Engine::UI::Image>();
    dot->SetRaycastTarget(false);
    layer->m_finger->AddComponent<ColorThemes::ThemedGraphic>(std::string(::ColorThemes::ColorKeys::TutorialPointer));
    layer->m_finger->SetActive(false);
    return layer;
}

// A count of zero or less is taken as one, which avoids a division by zero before Init. A layer
// 310 wide with 6 columns and spacing 2 gives (310 - 10) / 6 = 50.
Engine::Vector2 HighlightedField::CellSize() const {
    const Engine::Vector2 size = _rectTransform ? _rectTransform->Size() : Engine::Vector2{};
    const float columns = static_cast<float>(_fieldSize.columns > 0 ? _fieldSize.columns : 1);
    const float rows = static_cast<float>(_fieldSize.rows > 0 ? _fieldSize.rows : 1);
    return {(size.x - _spacing * (columns - 1)) / columns, (size.y - _spacing * (rows - 1)) / rows};
}

// Rows count downwards but positions grow upwards, hence the minus. With cells of 50 by 50 and
// spacing 2, column 1, row 2 lands at (52, -104).
Engine::Vector2 HighlightedField::RectPosition(const CellRect& rect) const {
    const Engine::Vector2 cell = CellSize();
    return {(_spacing + cell.x) * static_cast<float>(rect.x), -(_spacing + cell.y) * static_cast<float>(rect.y)};
}

// Counts one gap fewer than cells: 3 cells of 50 with spacing 2 measure 150 + 4 = 154. A width of
// 0 would come out as minus the spacing, so a rectangle needs at least one cell each way.
Engine::Vector2 HighlightedField::RectSize(const CellRect& rect) const {
    const Engine::Vector2 cell = CellSize();
    return {cell.x * static_cast<float>(rect.width) + _spacing * static_cast<float>(rect.width - 1),
            cell.y * static_cast<float>(rect.height) + _spacing * static_cast<float>(rect.height - 1)};
}

// pivotInCell.y runs down from the cell's top edge, so 0 is the top and 1 the bottom.
Engine::Vector2 HighlightedField::GetCellPosition(int column, int row, Engine::Vector2 pivotInCell) const {
    const Engine::Vector2 cell = CellSize();
    return {pivotInCell.x * cell.x + (_spacing + cell.x) * static_cast<float>(column),
            -(_spacing + cell.y) * static_cast<float>(row) - pivotInCell.y * cell.y};
}

// Indices run row by row: with 6 columns, 14 is column 2, row 2.
Engine::Vector2 HighlightedField::GetCellPosition(int cellIndex, Engine::Vector2 pivotInCell) const {
    const int columns = _fieldSize.columns > 0 ? _fieldSize.columns : 1;
    return GetCellPosition(cellIndex % columns, cellIndex / columns, pivotInCell);
}

// Remembers the cell so that Apply can repeat the placement after a resize. A radius of half the
// side makes the square image round: cells 50 high give a side of 27.5 and a radius of 13.75. The
// finger is not activated here, and Create leaves it hidden, so showing it is up to the caller.
void HighlightedField::PlaceFinger(int cellIndex) {
    _fingerCell = cellIndex;
    auto& finger = RectTransform::Of(*m_finger);
    const float size = CellSize().y * FingerSize;
    finger.SetSizeDelta({size, size});
    finger.SetAnchoredPosition(GetCellPosition(cellIndex, {0.5f, 0.5f}));
    if (auto* dot = m_finger->GetComponent<Engine::UI::Image>()) dot->SetRadius(size / 2);
}

void HighlightedField::AddHighlight(const CellRect& rect, const Engine::Color& color) {
    HighlightedRect* highlight;
    if (!_rectPool.empty()) {
        highlight = _rectPool.back();
        _rectPool.pop_back();
    } else {
        highlight = HighlightedRect::Create(GetGameObject());
    }
    // A pooled rectangle still has its former colour and place, so both are set before it is
    // shown.
    highlight->SetColor(color);
    Place(*highlight, rect);
    // Just before the last child, so the finger stays on top.
    auto& object = highlight->GetGameObject();
    // With children A, finger and a new rectangle, last is 2 and the rectangle moves to index 1,
    // leaving the finger at the end. The check that follows covers any other order.
    const std::size_t last = GetGameObject().ChildCount() - 1;
    object.SetSiblingIndex(last > 0 ? last - 1 : 0);
    if (GetGameObject().GetChild(GetGameObject().ChildCount() - 1) != m_finger) m_finger->SetAsLastSibling();
    object.SetActive(true);
    _rectUsed.push_back(highlight);
    _cellRects.push_back(rect);
}

void HighlightedField::Place(HighlightedRect& highlight, const CellRect& rect) const {
    auto& transform = highlight.Rect();
    transform.SetAnchoredPosition(RectPosition(rect));
    transform.SetSizeDelta(RectSize(rect));
}

void HighlightedField::Apply() {
    const Engine::Vector2 size = _rectTransform ? _rectTransform->Size() : Engine::Vector2{};
    // Only a changed size leads to work, so repeated layout passes cost little.
    if (size == _placedSize) return;
    _placedSize = size;
    for (std::size_t i = 0; i < _rectUsed.size(); ++i) Place(*_rectUsed[i], _cellRects[i]);
    // The cell is -1 until the finger is first placed. Clear does not reset it, so the finger
    // follows resizes even with no highlights.
    if (_fingerCell >= 0) PlaceFinger(_fingerCell);
}

void HighlightedField::Clear() {
    for (auto* highlight : _rectUsed) {
        highlight->GetGameObject().SetActive(false);
        _rectPool.push_back(highlight);
    }
    _rectUsed.clear();
    _cellRects.clear();
}

}  // namespace Game::Tutorial
