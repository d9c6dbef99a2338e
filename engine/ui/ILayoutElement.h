#pragma once
// Sizes a component reports to layout: minimum, preferred and flexible per axis (a negative
// value means "no opinion"). The element with the highest priority that has an opinion wins.
namespace eng {

class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    // Called child-first before sizes are read, once per axis and rebuild.
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float minWidth() const { return -1.f; }
    virtual float preferredWidth() const { return -1.f; }
    virtual float flexibleWidth() const { return -1.f; }
    virtual float minHeight() const { return -1.f; }
    virtual float preferredHeight() const { return -1.f; }
    virtual float flexibleHeight() const { return -1.f; }
    virtual int layoutPriority() const { return 0; }
};

}  // namespace eng
