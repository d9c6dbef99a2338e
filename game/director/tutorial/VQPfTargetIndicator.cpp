/*
 * Places the marker at its target's position plus an offset on each update, and shows or hides it
 * through a pivot when there is one.
 */
#include "game/director/tutorial/VQPfTargetIndicator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/director/tutorial/VQPoolReturn.h"

namespace cafe {

void VQPfTargetIndicator::Update() {
    if (eng::Transform* target = _target.Get()) transform()->SetPosition(target->position() + _targetOffset);
}

// Switching the pivot's object rather than this one lets Update go on following the target while
// the marker is hidden.
void VQPfTargetIndicator::ShowObject(bool bShow, bool withEffect) {
    eng::Transform* pivot = _pivot.Get();
    if (!pivot) {
        VQObjectPoolItemBase::ShowObject(bShow, withEffect);
        return;
    }
    if (pivot->gameObject()->activeSelf() != bShow) pivot->gameObject()->SetActive(bShow);
}

bool VQPfTargetIndicator::IsVisible() const {
    eng::Transform* pivot = _pivot.Get();
    return pivot ? pivot->gameObject()->activeSelf() : VQObjectPoolItemBase::IsVisible();
}

void VQPfTargetIndicator::CleanupObjectPool() {
    _target = nullptr;
    _targetOffset = eng::Vector3{0};
    // Shown again so that the next user does not get a hidden marker.
    ShowObject(true, false);
}

void VQPfTargetIndicator::DestroySelf(float /*delay*/, float /*durationEffect*/) {
    VQPoolReturn::ReturnOrDestroy(this);
}

}  // namespace cafe
