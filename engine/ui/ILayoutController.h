#pragma once
// Components that set rectangles during a layout rebuild: groups place their children, self
// controllers (size fitters) size their own object. Horizontal runs before vertical, so heights
// may depend on widths (wrapped text).
namespace eng {

class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

class ILayoutGroup : public ILayoutController {};
class ILayoutSelfController : public ILayoutController {};

}  // namespace eng
