/*
 * Gives layout groups their child list, reported totals and placement helpers. The horizontal
 * input pass collects the children, a derived group stores its totals with SetLayoutInputForAxis,
 * and the size getters return them. Placement then takes a start from GetStartOffset and positions
 * children with SetChildAlongAxis. Arrays are indexed by axis: 0 is horizontal, 1 vertical.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace eng {

RectTransform* LayoutGroup::rectTransform() const {
    return RectTransform::Of(transform());
}

void LayoutGroup::SetPadding(RectOffset p) {
    _padding = p;
    SetDirty();
}

void LayoutGroup::SetChildAlignment(TextAnchor a) {
    _childAlignment = a;
    SetDirty();
}

void LayoutGroup::SetDirty() {
    if (RectTransform* rt = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(rt);
}

void LayoutGroup::OnEnable() {
    SetDirty();
}

void LayoutGroup::OnDisable() {
    SetDirty();
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
    // Refills the child list for this rebuild; an override has to call this before it reads
    // rectChildren.
    LayoutUtility::GetLayoutChildren(rectTransform(), _rectChildren);
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
    _totalMin[axis] = totalMin;
    _totalPreferred[axis] = totalPreferred;
    _totalFlexible[axis] = totalFlexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    return axis == 0 ? HorizontalFraction(_childAlignment) : VerticalFractionFromTop(_childAlignment);
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float required =
        requiredSpaceWithoutPadding + (axis == 0 ? _padding.horizontal() : _padding.vertical());
    const RectTransform* rt = rectTransform();
    const float available = rt ? rt->rect().size()[axis] : 0.f;
    // With 300 available, padding 10 on both sides and content of 180, the surplus is 100;
    // fraction 0.5 starts the content at 60. Content that is too large makes the surplus negative,
    // so a centred group overflows on both sides.
    const float surplus = available - required;
    return (axis == 0 ? _padding.left : _padding.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos) const {
    if (!child) return;
    // Without a given size, the child's current sizeDelta is passed on as its size.
    SetChildAlongAxis(child, axis, pos, child->sizeDelta()[axis]);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) const {
    if (!child) return;
    child->SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top,
                                         pos, size);
}

}  // namespace eng
