#pragma once
// Lays children out in a row or a column: spacing, whether the group sets the children's sizes,
// whether they expand into spare room, and reversed order.
#include "engine/ui/LayoutGroup.h"

namespace eng {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing() const { return _spacing; }
    void SetSpacing(float s);
    bool childControlWidth() const { return _controlWidth; }
    bool childControlHeight() const { return _controlHeight; }
    void SetChildControlWidth(bool v);
    void SetChildControlHeight(bool v);
    bool childForceExpandWidth() const { return _expandWidth; }
    bool childForceExpandHeight() const { return _expandHeight; }
    void SetChildForceExpandWidth(bool v);
    void SetChildForceExpandHeight(bool v);
    bool reverseArrangement() const { return _reverse; }
    void SetReverseArrangement(bool v);

protected:
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    void GetChildSizes(RectTransform* child, int axis, bool control, bool expand, float& min, float& pref,
                       float& flex) const;
    float _spacing = 0.f;
    bool _controlWidth = true, _controlHeight = true;
    bool _expandWidth = true, _expandHeight = true;
    bool _reverse = false;
};

}  // namespace eng
