/*
 * Places active children in cells, row by row from the top left. RefreshLayout gathers the
 * children, derives the block's size from their count and the cell size, picks the block's corner
 * from the alignments and then sets each cell. _layoutSize is filled by that run, so owners read
 * it afterwards.
 */
#include "game/ui/layout/VQUILayoutGrid.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"

namespace cafe {

void VQUILayoutGrid::RefreshLayout() {
    std::vector<eng::RectTransform*> items;
    for (eng::Transform* child : transform()->children())
        if (child->gameObject()->activeSelf())
            if (eng::RectTransform* rt = eng::RectTransform::Of(child)) items.push_back(rt);
    if (items.empty()) return;
    const int n = int(items.size());
    const int p = std::max(1, _countPerLine);  // a count below 1 is a template slip
    // Eight items at six per line give 6 columns and 7 / 6 + 1 = 2 rows; with 128 cells and 16
    // gaps the block is 848 by 272.
    const int cols = std::min(n, p), rows = (n - 1) / p + 1;
    const float w = _sizeOfItem.x, h = _sizeOfItem.y;
    const float bw = w * cols + _gapX * (cols - 1), bh = h * rows + _gapY * (rows - 1);
    _layoutSize = {bw, bh};
    // sy is the block's top edge: Top hangs the block below the pivot, Center straddles it and
    // Bottom stands it above.
    float sy = 0;
    if (_verticalAlignment == _VQLayoutVerticalAlign::Center)
        sy = bh * 0.5f;
    else if (_verticalAlignment == _VQLayoutVerticalAlign::Bottom)
        sy = bh;
    float sx = -bw * 0.5f;
    if (const eng::RectTransform* own = _rectLayout.Get()) {
        const float rw = own->rect().width;
        // Right mirrors Left: the block's right edge half the rectangle's width right of the pivot.
        if (_horizontlAlignment == _VQLayoutHorizontalAlign::Left)
            sx = -rw * 0.5f;
        else if (_horizontlAlignment == _VQLayoutHorizontalAlign::Right)
            sx = rw * 0.5f - bw;
    }
    for (int k = 0; k < n; ++k) {
        const int row = k / p, col = k % p;
        items[size_t(k)]->SetSizeDelta({w, h});
        items[size_t(k)]->SetLocalPosition(
            {sx + col * (w + _gapX) + w * 0.5f, sy - row * (h + _gapY) - h * 0.5f, 0});
    }
}

}  // namespace cafe
