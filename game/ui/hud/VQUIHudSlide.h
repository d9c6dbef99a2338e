#pragma once
// The slide the HUD's stacked panels share: in from the left with an overshoot, out to the left
// with the reverse ease, the content deactivated once it is out. Game time.
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/RectTransform.h"

namespace cafe {

struct VQUIHudSlide {
    eng::Ref<eng::GameObject> pivot;  // the content, off while hidden
    eng::Ref<eng::RectTransform> rect;
    eng::Vector3 posShow{0};
    eng::Vector3 posHide{0};
    float duration = 0.75f;
    bool isShow = false;

    // Show and hide positions for a panel that hides by sliding its own width left.
    void SetWidth(float width);
    // Binds the slide to a panel: `rectTransform` (taken from the panel's own transform when
    // unset), the content `pivot`, the duration and the width. False without a rectangle.
    bool Setup(eng::Transform* panel, eng::Ref<eng::RectTransform>& rectTransform, eng::Transform* pivot,
               float durationShowHide, float width);
    // Needs the pivot, the rectangle and a hidden panel.
    void Show(bool withEffect);
    // Needs the pivot, the rectangle and a shown panel unless forced.
    void Hide(bool withEffect, bool forceHide);
    void Kill();
};

}  // namespace cafe
