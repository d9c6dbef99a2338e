/*
 * Lays out children along one axis by weight and across it by ratio. The first pass centres pivots
 * and anchors and totals the weights; the second walks a cursor from the top left inner corner,
 * placing and sizing each child. _previousSize is written only when that second pass reaches its
 * end.
 */
#include "game/ui/layout/VQUILayoutFit.h"

namespace cafe {

void VQUILayoutFit::ForceLayout() {
    eng::RectTransform* rect = _myRect.Get();
    if (_layoutOptions.empty() || !rect) return;
    rect->SetPivot({0.5f, 0.5f});
    float sum = 0;
    for (const _VQLayoutOption& o : _layoutOptions) {
        eng::RectTransform* child = o.ChildRectTransform.Get();
        if (!child) continue;
        child->SetPivot({0.5f, 0.5f});
        child->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        sum += o.OccupyValue;
    }
    if (sum <= 0) return;
    const eng::Vector2 size = rect->rect().size();
    const float iw = size.x - _spaceLeft - _spaceRight, ih = size.y - _spaceTop - _spaceBottom;
    const float gaps = _gap * float(_layoutOptions.size() - 1);
    const bool horizontal = _direction == _VQLayoutDirection::Horizontal;
    // Gaps come off before the split: 320 wide with a gap of 20 and weights 1 and 3 leaves 300,
    // shared as 75 and 225.
    const float shared = (horizontal ? iw : ih) - gaps;
    // Coordinates run from the rectangle's centre: width 100 and left space 10 give 5 - 45 = -40,
    // ten in from the left edge at -50.
    float x = (_spaceLeft - _spaceRight) * 0.5f - iw * 0.5f;
    float y = (_spaceBottom - _spaceTop) * 0.5f + ih * 0.5f;
    for (const _VQLayoutOption& o : _layoutOptions) {
        eng::RectTransform* child = o.ChildRectTransform.Get();
        if (!child) return;  // the size is not recorded
        const float share = shared * o.OccupyValue / sum;
        const float w = horizontal ? share : iw * o.RatioOfTheOtherDirection;
        const float h = horizontal ? ih * o.RatioOfTheOtherDirection : share;
        child->SetLocalPosition({x + w * 0.5f, y - h * 0.5f, 0});
        child->SetSizeDelta({w, h});
        if (horizontal)
            x += w + _gap;
        else
            y -= h + _gap;
    }
    _previousSize = size;
}

}  // namespace cafe
