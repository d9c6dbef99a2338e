/*
 * Sizes a rectangle to its content one axis at a time; changing a mode does not resize it directly
 * but marks the layout for rebuild.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace eng {

void ContentSizeFitter::SetHorizontalFit(FitMode m) {
    _horizontal = m;
    SetDirty();
}

void ContentSizeFitter::SetVerticalFit(FitMode m) {
    _vertical = m;
    SetDirty();
}

void ContentSizeFitter::SetDirty() {
    if (auto* rt = RectTransform::Of(transform())) LayoutRebuilder::MarkLayoutForRebuild(rt);
}

void ContentSizeFitter::Fit(int axis) {
    const FitMode mode = axis == 0 ? _horizontal : _vertical;
    auto* rt = RectTransform::Of(transform());
    // An unconstrained axis keeps its current size, so a fitter can drive the height and leave the
    // width alone.
    if (!rt || mode == FitMode::Unconstrained) return;
    const float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis)
                                                : LayoutUtility::GetPreferredSize(rt, axis);
    rt->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical,
                                  size);
}

}  // namespace eng
