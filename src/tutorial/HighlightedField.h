#pragma once

// The tutorial's highlight layer, laid exactly over the puzzle's cells: it outlines
// rectangles of whole cells in given colours and shows a pointer (the finger) where a
// demonstration taps. Rectangles are pooled: made only when the pool is empty, never
// destroyed while the layer lives.
//
//     auto* layer = HighlightedField::Create(fieldObject);   // stretched over the grid
//     layer->Init({6, 6});  layer->SetSpacing(grid.Spacing().x);
//     layer->AddHighlight({0, 2, 6, 1}, color);                // the third row
//     finger.SetAnchoredPosition(layer->GetCellPosition(14, {0.5f, 0.5f}));
//
// Geometry (layer W x H, C columns, R rows, spacing s): a cell is c = (W - s(C - 1)) / C
// wide and r = (H - s(R - 1)) / R high; rectangle (x, y, w, h) sits at ((s + c)x, -(s + r)y)
// from the layer's top-left corner and measures (cw + s(w - 1), rh + s(h - 1)), so it never
// takes in the trailing spacing. The rectangles and the finger follow the layer when a
// resize lays the field out again.

#include <vector>

#include "engine/render/Color.h"
#include "engine/render/Vector2.h"
#include "engine/ui/LayoutSelfController.h"
#include "tutorial/CellRect.h"
#include "tutorial/HighlightedFieldData.h"

namespace Engine {
class GameObject;
}
namespace Engine::UI {
class CanvasGroup;
class RectTransform;
}  // namespace Engine::UI

namespace Game::Tutorial {

class HighlightedRect;

class HighlightedField final : public Engine::UI::LayoutSelfController {
public:
    struct FieldSize {
        int columns = 0;
        int rows = 0;
    };

    static constexpr float FingerSize = 0.55f;  // of a cell's height

    // Builds the layer under parent, stretched over it, ignoring the parent's layout group.
    static HighlightedField* Create(Engine::GameObject& parent);

    void Init(FieldSize fieldSize) { _fieldSize = fieldSize; }
    void SetSpacing(float spacing) { _spacing = spacing; }
    FieldSize GetFieldSize() const { return _fieldSize; }

    void AddHighlight(const CellRect& rect, const Engine::Color& color);
    void AddHighlight(const HighlightedFieldData& data) { AddHighlight(data.Rect, data.Color); }
    void Clear();
    bool IsEmpty() const { return _rectUsed.empty(); }
    Engine::UI::CanvasGroup& CanvasGroup() const { return *m_canvasGroup; }
    Engine::GameObject& FingerObject() const { return *m_finger; }
    // Places the finger over a cell (centre) and sizes it to the cell.
    void PlaceFinger(int cellIndex);

    // A point of a cell in layer units from the top-left corner; pivot (0.5, 0.5) is the
    // cell's centre.
    Engine::Vector2 GetCellPosition(int cellIndex, Engine::Vector2 pivotInCell) const;
    Engine::Vector2 GetCellPosition(int column, int row, Engine::Vector2 pivotInCell) const;
    // The layer-unit rectangle (top-left position, size) of a cell rectangle.
    Engine::Vector2 RectPosition(const CellRect& rect) const;
    Engine::Vector2 RectSize(const CellRect& rect) const;

    const std::vector<HighlightedRect*>& UsedRects() const { return _rectUsed; }
    std::size_t PoolSize() const { return _rectPool.size(); }

    // Places the rectangles and the finger again when the layer's size changed.
    void Apply() override;

    Engine::UI::CanvasGroup* m_canvasGroup = nullptr;
    Engine::GameObject* m_finger = nullptr;

private:
    Engine::Vector2 CellSize() const;
    void Place(HighlightedRect& highlight, const CellRect& rect) const;

    Engine::UI::RectTransform* _rectTransform = nullptr;
    std::vector<HighlightedRect*> _rectPool;
    std::vector<HighlightedRect*> _rectUsed;
    std::vector<CellRect> _cellRects;  // of the used rectangles, in order
    int _fingerCell = -1;
    Engine::Vector2 _placedSize;
    FieldSize _fieldSize;
    float _spacing = 0.0f;
};

}  // namespace Game::Tutorial
