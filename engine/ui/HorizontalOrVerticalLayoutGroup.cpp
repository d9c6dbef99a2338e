/*
 * Lays children out in a line, with isVertical choosing the direction. CalcAlongAxis sums child
 * sizes along the line, or takes the largest across it, and stores the totals.
 * SetChildrenAlongAxis later reads those totals to share out the real size, so the calculation for
 * an axis must come first. Both get child sizes from GetChildSizes, so they work from the same
 * rules.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace eng {

void HorizontalOrVerticalLayoutGroup::SetSpacing(float s) {
    _spacing = s;
    SetDirty();
}
void HorizontalOrVerticalLayoutGroup::SetChildControlWidth(bool v) {
    _controlWidth = v;
    SetDirty();
}
void HorizontalOrVerticalLayoutGroup::SetChildControlHeight(bool v) {
    _controlHeight = v;
    SetDirty();
}
void HorizontalOrVerticalLayoutGroup::SetChildForceExpandWidth(bool v) {
    _expandWidth = v;
    SetDirty();
}
void HorizontalOrVerticalLayoutGroup::SetChildForceExpandHeight(bool v) {
    _expandHeight = v;
    SetDirty();
}
void HorizontalOrVerticalLayoutGroup::SetReverseArrangement(bool v) {
    _reverse = v;
    SetDirty();
}

// An uncontrolled child counts with its current size as both minimum and preferred. Expanding
// raises flex to at least 1 even then, so its cell can grow although the child does not.
void HorizontalOrVerticalLayoutGroup::GetChildSizes(RectTransform* child, int axis, bool control, bool expand,
                                                    float& min, float& pref, float& flex) const {
    if (!control) {
        min = child->sizeDelta()[axis];
        pref = min;
        flex = 0.f;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        pref = LayoutUtility::GetPreferredSize(child, axis);
        flex = LayoutUtility::GetFlexibleSize(child, axis);
    }
    if (expand) flex = std::max(flex, 1.f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    const float combinedPadding = axis == 0 ? padding().horizontal() : padding().vertical();
    const bool control = axis == 0 ? _controlWidth : _controlHeight;
    const bool expand = axis == 0 ? _expandWidth : _expandHeight;
    float totalMin = combinedPadding, totalPreferred = combinedPadding, totalFlexible = 0.f;
    // True when the axis runs across the line, such as heights in a horizontal group.
    const bool alongOtherAxis = isVertical != (axis == 1);
    const auto& kids = rectChildren();
    for (RectTransform* child : kids) {
        float min, pref, flex;
        GetChildSizes(child, axis, control, expand, min, pref, flex);
        if (alongOtherAxis) {
            totalMin = std::max(min + combinedPadding, totalMin);
            totalPreferred = std::max(pref + combinedPadding, totalPreferred);
            totalFlexible = std::max(flex, totalFlexible);
        } else {
            totalMin += min + _spacing;
            totalPreferred += pref + _spacing;
            totalFlexible += flex;
        }
    }
    // Takes off the spacing added after the last child: widths 50 and 70, spacing 10 and padding
    // 20 give 20 + 60 + 80 - 10 = 150. An empty group keeps just its padding.
    if (!alongOtherAxis && !kids.empty()) {
        totalMin -= _spacing;
        totalPreferred -= _spacing;
    }
    // A child's preferred size may be below its minimum, so the total is raised to match.
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    const RectTransform* rt = rectTransform();
    if (!rt) return;
    const float size = rt->rect().size()[axis];
    const bool control = axis == 0 ? _controlWidth : _controlHeight;
    const bool expand = axis == 0 ? _expandWidth : _expandHeight;
    const float alignment = GetAlignmentOnAxis(axis);
    const bool alongOtherAxis = isVertical != (axis == 1);
    const auto& kids = rectChildren();
    const int n = int(kids.size());
    if (alongOtherAxis) {
        const float innerSize = size - (axis == 0 ? padding().horizontal() : padding().vertical());
        for (int i = 0; i < n; ++i) {
            RectTransform* child = kids[size_t(i)];
            float min, pref, flex;
            GetChildSizes(child, axis, control, expand, min, pref, flex);
            // With 180 inside the padding, minimum 50 and preferred 100, a child gets 100, or 180
            // if it is flexible. A minimum above the inner size wins and overflows.
            const float required = Math::Clamp(innerSize, min, flex > 0.f ? size : pref);
            const float start = GetStartOffset(axis, required);
            if (control) {
                SetChildAlongAxis(child, axis, start, required);
            } else {
                const float offsetInCell = (required - child->sizeDelta()[axis]) * alignment;
                SetChildAlongAxis(child, axis, start + offsetInCell);
            }
        }
        return;
    }
    float pos = axis == 0 ? padding().left : padding().top;
    float flexibleMultiplier = 0.f;
    const float surplus = size - GetTotalPreferredSize(axis);
    if (surplus > 0.f) {
        // With nothing flexible, the children are aligned as one block, measured without padding.
        // Otherwise the surplus is split by weight: 150 over a total flex of 2 gives 75 per unit.
        if (GetTotalFlexibleSize(axis) == 0.f)
            pos = GetStartOffset(axis, GetTotalPreferredSize(axis) -
                                           (axis == 0 ? padding().horizontal() : padding().vertical()));
        else
            flexibleMultiplier = surplus / GetTotalFlexibleSize(axis);
    }
    float minMaxLerp = 0.f;
    // Between minimum and preferred, all children grow by the same fraction: totals 100 and 200 at
    // size 150 give 0.5, so a child of 20 to 60 gets 40. Equal totals skip the division by zero,
    // and a size below the minimum leaves children at their minimum.
    if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis))
        minMaxLerp = Math::Clamp01((size - GetTotalMinSize(axis)) /
                                   (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)));
    for (int k = 0; k < n; ++k) {
        // Reversing changes only the order of placement; the child list stays as it is.
        RectTransform* child = kids[size_t(_reverse ? n - 1 - k : k)];
        float min, pref, flex;
        GetChildSizes(child, axis, control, expand, min, pref, flex);
        const float childSize = Math::LerpUnclamped(min, pref, minMaxLerp) + flex * flexibleMultiplier;
        if (control) {
            SetChildAlongAxis(child, axis, pos, childSize);
        } else {
            // The child keeps its size and is aligned inside its cell: 50 in a cell of 125 at
            // alignment 0.5 moves by 37.5.
            const float offsetInCell = (childSize - child->sizeDelta()[axis]) * alignment;
            SetChildAlongAxis(child, axis, pos + offsetInCell);
        }
        // Advances by the cell, not the child's own size, so uncontrolled children keep their
        // share of the space.
        pos += childSize + _spacing;
    }
}

}  // namespace eng
