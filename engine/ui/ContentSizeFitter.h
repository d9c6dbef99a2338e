#pragma once
// Sizes its own rectangle to the minimum or preferred size of its layout content (a text, a
// layout group) along each axis, keeping the anchors.
#include "engine/core/Component.h"
#include "engine/ui/ILayoutController.h"

namespace eng {

class RectTransform;

class ContentSizeFitter : public Component, public ILayoutSelfController {
public:
    enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

    FitMode horizontalFit() const { return _horizontal; }
    void SetHorizontalFit(FitMode m);
    FitMode verticalFit() const { return _vertical; }
    void SetVerticalFit(FitMode m);

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }

protected:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }

private:
    void Fit(int axis);
    void SetDirty();
    FitMode _horizontal = FitMode::Unconstrained;
    FitMode _vertical = FitMode::Unconstrained;
};

}  // namespace eng
