#pragma once
// Reads the layout sizes of an object from all its layout elements (texts, images, groups,
// layout element overrides): per property the highest-priority element with an opinion wins.
#include <vector>

namespace eng {

class RectTransform;

class LayoutUtility {
public:
    static float GetMinSize(const RectTransform* rt, int axis);
    static float GetPreferredSize(const RectTransform* rt, int axis);  // at least the minimum
    static float GetFlexibleSize(const RectTransform* rt, int axis);
    static float GetMinWidth(const RectTransform* rt) { return GetMinSize(rt, 0); }
    static float GetMinHeight(const RectTransform* rt) { return GetMinSize(rt, 1); }
    static float GetPreferredWidth(const RectTransform* rt) { return GetPreferredSize(rt, 0); }
    static float GetPreferredHeight(const RectTransform* rt) { return GetPreferredSize(rt, 1); }
    // A layout element on the object asks to be left out of its parent's layout.
    static bool IgnoresLayout(const RectTransform* rt);
    // Active rect-transform children that take part in layout (no ignoreLayout element).
    static void GetLayoutChildren(const RectTransform* rt, std::vector<RectTransform*>& out);
};

}  // namespace eng
