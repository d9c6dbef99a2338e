#pragma once
// Placing an effect's image root on the screen overlay: hidden at once, shown at its point on the
// next frame, once the layout of the frame the effect was taken in has run.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

namespace cafe::ScreenPlacement {

// At a point of the screen overlay (pixels), run by `owner`.
void PlaceAtScreenPoint(eng::Component& owner, const eng::Ref<eng::RectTransform>& root, eng::Vector3 screen);
// At the screen point of a world point; a point behind the camera has no place on the screen, so
// the root stays hidden for the run.
void PlaceAtWorldPoint(eng::Component& owner, const eng::Ref<eng::RectTransform>& root, eng::Vector3 world);

}  // namespace cafe::ScreenPlacement
