/*
 * Works out how many columns and rows the children need, reports the resulting size, then places
 * each child by its index. The setters store a value and mark the layout dirty. Widths must be
 * laid out before the vertical input is calculated, because a flexible grid derives its row count
 * from the current width.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace eng {

void GridLayoutGroup::SetCellSize(Vector2 s) {
    _cellSize = s;
    SetDirty();
}
void GridLayoutGroup::SetSpacing(Vector2 s) {
    _spacing = s;
    SetDirty();
}
void GridLayoutGroup::SetStartCorner(Corner c) {
    _startCorner = c;
    SetDirty();
}
void GridLayoutGroup::SetStartAxis(Axis a) {
    _startAxis = a;
    SetDirty();
}
void GridLayoutGroup::SetConstraint(Constraint c) {
    _constraint = c;
    SetDirty();
}
void GridLayoutGroup::SetConstraintCount(int n) {
    // At least 1, since the count is used as a divisor below.
    _constraintCount = std::max(1, n);
    SetDirty();
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int n = int(rectChildren().size());
    int minColumns = 0, preferredColumns = 0;
    if (_constraint == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = _constraintCount;
    } else if (_constraint == Constraint::FixedRowCount) {
        // Integer division rounded up: 7 children in 3 rows need (7 + 2) / 3 = 3 columns.
        minColumns = preferredColumns = (n + _constraintCount - 1) / _constraintCount;
    } else {
        minColumns = 1;
        // Prefers a roughly square grid: 7 children ask for 3 columns.
        preferredColumns = int(std::ceil(std::sqrt(double(n))));
    }
    const float pad = padding().horizontal();
    // Each column counts a cell and a gap, and the gap after the last one is taken off: 3 cells of
    // 100 with spacing 10 give 330 - 10 = 320, plus padding.
    SetLayoutInputForAxis(pad + (_cellSize.x + _spacing.x) * minColumns - _spacing.x,
                          pad + (_cellSize.x + _spacing.x) * preferredColumns - _spacing.x, -1.f, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int n = int(rectChildren().size());
    int minRows = 0;
    if (_constraint == Constraint::FixedColumnCount) {
        minRows = (n + _constraintCount - 1) / _constraintCount;
    } else if (_constraint == Constraint::FixedRowCount) {
        minRows = _constraintCount;
    } else {
        const float width = rectTransform() ? rectTransform()->rect().width : 0.f;
        // Adding one spacing makes up for the last column having no gap: width 320 without padding
        // gives 330.001 / 110, so 3 columns. The 0.001 keeps rounding error from losing a column
        // that fits exactly.
        const int cellCountX =
            std::max(1, int(std::floor((width - padding().horizontal() + _spacing.x + 0.001f) /
                                       (_cellSize.x + _spacing.x))));
        minRows = (n + cellCountX - 1) / cellCountX;
    }
    const float minSpace = padding().vertical() + (_cellSize.y + _spacing.y) * minRows - _spacing.y;
    SetLayoutInputForAxis(minSpace, minSpace, -1.f, 1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    const auto& kids = rectChildren();
    const int n = int(kids.size());
    if (axis == 0) {
        // Sizes first; positions need both axes and are set in the vertical pass.
        for (RectTransform* c : kids) {
            c->SetAnchors({0, 1}, {0, 1});
            c->SetSizeDelta(_cellSize);
        }
        return;
    }
    const RectTransform* rt = rectTransform();
    // The clamps below also rely on n being at least 1, or their upper bound would fall under the
    // lower.
    if (!rt || n == 0) return;
    const Vector2 size = rt->rect().size();
    int cellCountX = 1, cellCountY = 1;
    if (_constraint == Constraint::FixedColumnCount) {
        cellCountX = _constraintCount;
        cellCountY = n > cellCountX ? (n + cellCountX - 1) / cellCountX : 1;
    } else if (_constraint == Constraint::FixedRowCount) {
        cellCountY = _constraintCount;
        cellCountX = n > cellCountY ? (n + cellCountY - 1) / cellCountY : 1;
    } else {
        // A cell plus spacing of zero or less cannot be divided by, so the count stays at 1.
        if (_cellSize.x + _spacing.x > 0.f)
            cellCountX = std::max(1, int(std::floor((size.x - padding().horizontal() + _spacing.x + 0.001f) /
                                                    (_cellSize.x + _spacing.x))));
        if (_cellSize.y + _spacing.y > 0.f)
            cellCountY = std::max(1, int(std::floor((size.y - padding().vertical() + _spacing.y + 0.001f) /
                                                    (_cellSize.y + _spacing.y))));
    }
    // The corner's value splits into right (1) and lower (2): LowerRight is 3, giving cornerX 1
    // and cornerY 1.
    const int cornerX = int(_startCorner) % 2;
    const int cornerY = int(_startCorner) / 2;
    int cellsPerMainAxis, actualX, actualY;
    if (_startAxis == Axis::Horizontal) {
        cellsPerMainAxis = cellCountX;
        // Limits the measured block to cells the children can fill, so 2 children in 5 columns are
        // aligned as a block 2 wide.
        actualX = std::clamp(cellCountX, 1, n);
        actualY = std::clamp(cellCountY, 1, (n + cellsPerMainAxis - 1) / cellsPerMainAxis);
    } else {
        cellsPerMainAxis = cellCountY;
        actualY = std::clamp(cellCountY, 1, n);
        actualX = std::clamp(cellCountX, 1, (n + cellsPerMainAxis - 1) / cellsPerMainAxis);
    }
    const Vector2 required{actualX * _cellSize.x + (actualX - 1) * _spacing.x,
                           actualY * _cellSize.y + (actualY - 1) * _spacing.y};
    const Vector2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
    for (int i = 0; i < n; ++i) {
        int px, py;
        if (_startAxis == Axis::Horizontal) {
            // With 3 cells per row, child 4 goes to column 1, row 1.
            px = i % cellsPerMainAxis;
            py = i / cellsPerMainAxis;
        } else {
            px = i / cellsPerMainAxis;
            py = i % cellsPerMainAxis;
        }
        // Mirrors within the block: of 3 columns, column 0 becomes 2.
        if (cornerX == 1) px = actualX - 1 - px;
        if (cornerY == 1) py = actualY - 1 - py;
        SetChildAlongAxis(kids[size_t(i)], 0, start.x + (_cellSize.x + _spacing.x) * px, _cellSize.x);
        SetChildAlongAxis(kids[size_t(i)], 1, start.y + (_cellSize.y + _spacing.y) * py, _cellSize.y);
    }
}

}  // namespace eng
