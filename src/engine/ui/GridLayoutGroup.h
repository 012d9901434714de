#pragma once

// Places children in a grid of equal cells, row by row from the upper-left corner: a
// fixed column count (or row count), cell size and spacing in layout units. The block
// of cells is placed in the group's rectangle by ChildAlignment. The puzzle field is one.
//
//     auto* grid = field->AddComponent<Engine::UI::GridLayoutGroup>();
//     grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount, 9);
//     grid->SetCellSize({40, 40});  grid->SetSpacing({1, 1});

#include "engine/scene/LayoutVersion.h"
#include "engine/ui/LayoutGroup.h"

namespace Engine::UI {

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 CellSize() const { return _cellSize; }
    void SetCellSize(Vector2 size) {
        _cellSize = size;
        LayoutVersion::Bump();
    }
    Vector2 Spacing() const { return _spacing; }
    void SetSpacing(Vector2 spacing) {
        _spacing = spacing;
        LayoutVersion::Bump();
    }
    Constraint GetConstraint() const { return _constraint; }
    int ConstraintCount() const { return _constraintCount; }
    // Throws ArgumentOutOfRangeException for a count below 1.
    void SetConstraint(Constraint constraint, int count = 1);

    // Columns and rows for n children in the current rectangle.
    int ColumnCount(int n) const;
    int RowCount(int n) const;

    void ArrangeChildren() override;
    Vector2 PreferredSize() const override;

private:
    Vector2 _cellSize{100, 100};
    Vector2 _spacing;
    Constraint _constraint = Constraint::Flexible;
    int _constraintCount = 2;
};

}  // namespace Engine::UI
