/*
 * Waits for one particular box to touch the can and then reports it to the throw-away handler. The
 * caller sets the handler and the acceptable object beforehand; without the latter, every contact
 * is ignored.
 */
#include "game/world/trash/VQPfTrashCanBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/tween/Tween.h"
#include "game/core/util/UtilComponentFinder.h"
#include "game/world/objects/VQPfContainerBox.h"

namespace cafe {

void VQPfTrashCanBase::SetAcceptableObject(VQPfInteractableObjectBase* object) {
    _acceptableObject = object;
}

VQPfInteractableObjectBase* VQPfTrashCanBase::AcceptableObject() const {
    return _acceptableObject.Get();
}

void VQPfTrashCanBase::_OnAwake() {
    VQPfStaffOccupyFacilityBase::_OnAwake();
    // A virtual call, so a derived can runs its own closing code here, before the rest of its own
    // _OnAwake.
    CloseTrashCan(false);
}

void VQPfTrashCanBase::_OnDestroy() {
    VQPfStaffOccupyFacilityBase::_OnDestroy();
    _KillTween();
}

void VQPfTrashCanBase::OnTriggerEnter(eng::Collider* other) {
    _OnSomethingEntered(other);
}

void VQPfTrashCanBase::OnCollisionEnter(const eng::Collision& collision) {
    _OnSomethingEntered(collision.collider());
}

void VQPfTrashCanBase::_OnSomethingEntered(eng::Collider* other) {
    VQPfInteractableObjectBase* accepted = _acceptableObject.Get();
    if (!other || !accepted) return;
    auto* box = UtilComponentFinder::FindComponent<VQPfContainerBox>(other->gameObject());
    // Only the box being thrown counts, and only once: the pool may hand that object to a new
    // delivery later.
    if (!box || box != accepted) return;
    // Cleared before the handler runs, so a second contact finds nothing to accept, and an object
    // the handler sets for the next throw is not wiped afterwards.
    _acceptableObject = nullptr;
    _OnHandleThrowAway(this, accepted);
}

}  // namespace cafe
