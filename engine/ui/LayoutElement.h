/*
 * Holds per-object size overrides and hands them to layout through the ILayoutElement getters. The
 * size setters share Set, which stores the value and marks the object's rect transform for
 * rebuild. A field left negative gives no opinion, so one size can be overridden while the others
 * come from other components.
 */
#pragma once
// Designer overrides of the sizes layout reads for this object (negative: no override), or
// leaving the object out of its parent's layout altogether.
#include "engine/core/Component.h"
#include "engine/ui/ILayoutElement.h"

namespace eng {

class LayoutElement : public Component, public ILayoutElement {
public:
    bool ignoreLayout() const { return _ignore; }
    void SetIgnoreLayout(bool v);
    void SetMinWidth(float v) { Set(_minWidth, v); }
    void SetMinHeight(float v) { Set(_minHeight, v); }
    void SetPreferredWidth(float v) { Set(_prefWidth, v); }
    void SetPreferredHeight(float v) { Set(_prefHeight, v); }
    void SetFlexibleWidth(float v) { Set(_flexWidth, v); }
    void SetFlexibleHeight(float v) { Set(_flexHeight, v); }
    void SetLayoutPriority(int p) { _priority = p; }

    float minWidth() const override { return _minWidth; }
    float preferredWidth() const override { return _prefWidth; }
    float flexibleWidth() const override { return _flexWidth; }
    float minHeight() const override { return _minHeight; }
    float preferredHeight() const override { return _prefHeight; }
    float flexibleHeight() const override { return _flexHeight; }
    int layoutPriority() const override { return _priority; }

protected:
    // Enabling or disabling marks layout too, since it can change whether these overrides count.
    void OnEnable() override { MarkDirty(); }
    void OnDisable() override { MarkDirty(); }

private:
    void Set(float& field, float v);
    void MarkDirty();
    bool _ignore = false;
    float _minWidth = -1, _minHeight = -1, _prefWidth = -1, _prefHeight = -1, _flexWidth = -1,
          _flexHeight = -1;
    // One above the interface's default of 0, so an override set here wins over components that
    // keep that default.
    int _priority = 1;
};

}  // namespace eng
