#include "engine/ui/GridLayoutGroup.h"
#include "engine/scene/LayoutVersion.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Exceptions.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

void GridLayoutGroup::SetConstraint(Constraint constraint, int count) {
    if (count < 1) throw ArgumentOutOfRangeException("count", "A grid needs at least one column or row.");
    _constraint = constraint;
    _constraintCount = count;
    LayoutVersion::Bump();
}

int GridLayoutGroup::ColumnCount(int n) const {
    if (n <= 0) return 0;
    switch (_constraint) {
        case Constraint::FixedColumnCount:
            return std::min(_constraintCount, n);
        case Constraint::FixedRowCount:
            return (n + _constraintCount - 1) / _constraintCount;
        case Constraint::Flexible:
            break;
    }
    float width = RectTransform::Of(GetGameObject()).GetRect().width - GetPadding().Horizontal();
    int fit = static_cast<int>(std::floor((width + _spacing.x + 0.001f) / (_cellSize.x + _spacing.x)));
    return std::clamp(fit, 1, n);
}

int GridLayoutGroup::RowCount(int n) const {
    int columns = ColumnCount(n);
    return columns == 0 ? 0 : (n + columns - 1) / columns;
}

void GridLayoutGroup::ArrangeChildren() {
    auto children = LayoutChildren();
    int n = static_cast<int>(children.size());
    if (n == 0) return;
    int columns = ColumnCount(n);
    int rows = RowCount(n);
    Rect rect = RectTransform::Of(GetGameObject()).GetRect();
    float requiredW = columns * _cellSize.x + (columns - 1) * _spacing.x;
    float requiredH = rows * _cellSize.y + (rows - 1) * _spacing.y;
    float startX = StartOffset(true, rect.width, requiredW);
    float startY = StartOffset(false, rect.height, requiredH);
    for (int i = 0; i < n; ++i) {
        int column = i % columns;
        int row = i / columns;
        RectTransform& child = *children[i];
        // With cells of 40 and spacing 1, column 2 starts 82 units after startX.
        child.SetInsetAndSizeFromParentEdge(RectEdge::Left, startX + column * (_cellSize.x + _spacing.x), _cellSize.x);
        child.SetInsetAndSizeFromParentEdge(RectEdge::Top, startY + row * (_cellSize.y + _spacing.y), _cellSize.y);
    }
}

Vector2 GridLayoutGroup::PreferredSize() const {
    int n = static_cast<int>(LayoutChildren().size());
    int columns = ColumnCount(n);
    int rows = RowCount(n);
    float w = columns > 0 ? columns * _cellSize.x + (columns - 1) * _spacing.x : 0;
    float h = rows > 0 ? rows * _cellSize.y + (rows - 1) * _spacing.y : 0;
    return {w + GetPadding().Horizontal(), h + GetPadding().Vertical()};
}

}  // namespace Engine::UI
