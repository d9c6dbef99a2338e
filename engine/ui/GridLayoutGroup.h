#pragma once
// Children in a grid of equal cells, filled row by row (or column by column) from a start
// corner, with a fixed column count, a fixed row count, or as many columns as fit.
#include "engine/core/Math.h"
#include "engine/ui/LayoutGroup.h"

namespace eng {

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    Vector2 cellSize() const { return _cellSize; }
    void SetCellSize(Vector2 s);
    Vector2 spacing() const { return _spacing; }
    void SetSpacing(Vector2 s);
    Corner startCorner() const { return _startCorner; }
    void SetStartCorner(Corner c);
    Axis startAxis() const { return _startAxis; }
    void SetStartAxis(Axis a);
    Constraint constraint() const { return _constraint; }
    void SetConstraint(Constraint c);
    int constraintCount() const { return _constraintCount; }
    void SetConstraintCount(int n);

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override { SetCellsAlongAxis(0); }
    void SetLayoutVertical() override { SetCellsAlongAxis(1); }

private:
    void SetCellsAlongAxis(int axis);
    Vector2 _cellSize{100, 100};
    Vector2 _spacing{0, 0};
    Corner _startCorner = Corner::UpperLeft;
    Axis _startAxis = Axis::Horizontal;
    Constraint _constraint = Constraint::Flexible;
    int _constraintCount = 2;
};

}  // namespace eng
