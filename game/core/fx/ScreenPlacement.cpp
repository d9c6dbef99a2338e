/*
 * Both entry points hide the root and hand the rest to one routine, which waits a frame, then
 * moves the root and shows it. The routine runs on the owner, so stopping the owner's routines in
 * that frame leaves the root hidden.
 */
#include "game/core/fx/ScreenPlacement.h"

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "game/core/helpers/MyHelper.h"

namespace cafe::ScreenPlacement {
namespace {

eng::Routine ShowNextFrame(eng::Ref<eng::RectTransform> root, eng::Vector3 screen) {
    co_await eng::NextFrame{};
    // Resolved again after the wait, since the root may have been destroyed meanwhile.
    if (eng::RectTransform* r = root.Get()) {
        r->SetPosition(eng::Vector3{screen.x, screen.y, 0});
        r->gameObject()->SetActive(true);
    }
}

}  // namespace

void PlaceAtScreenPoint(eng::Component& owner, const eng::Ref<eng::RectTransform>& root, eng::Vector3 screen) {
    eng::RectTransform* r = root.Get();
    if (!r) return;
    r->gameObject()->SetActive(false);
    owner.StartRoutine(ShowNextFrame(root, screen));
}

void PlaceAtWorldPoint(eng::Component& owner, const eng::Ref<eng::RectTransform>& root, eng::Vector3 world) {
    eng::RectTransform* r = root.Get();
    if (!r) return;
    r->gameObject()->SetActive(false);
    const eng::Vector3 screen = MyHelper::WorldToScreenPoint(world);
    if (screen.z <= 0) return;
    owner.StartRoutine(ShowNextFrame(root, screen));
}

}  // namespace cafe::ScreenPlacement
