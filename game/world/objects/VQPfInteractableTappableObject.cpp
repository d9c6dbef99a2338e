/*
 * Finds the click detector on its own object at awake and turns that detector's clicks into calls
 * of the _OnTapObject hook. SetInteractable switches the detector along with the base state, so
 * both must go through it.
 */
#include "game/world/objects/VQPfInteractableTappableObject.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/world/links/IVQInputHandler3DClick.h"

namespace cafe {

IVQInputHandler3DClick* VQPfInteractableTappableObject::InputHandler() const {
    return _inputHandler3DClick.Get();
}

void VQPfInteractableTappableObject::_OnAwake() {
    IVQInputHandler3DClick* detector = GetComponent<IVQInputHandler3DClick>();
    _inputHandler3DClick = detector;
    if (!detector) return;
    // The callback holds a Ref and tests it, so a click arriving after this object is gone does
    // nothing.
    eng::Ref<VQPfInteractableTappableObject> self(this);
    detector->OnClickObject() = [self](eng::Collider* collider) {
        if (self) self->_OnClickObject(collider);
    };
}

void VQPfInteractableTappableObject::_OnClickObject(eng::Collider* collider) {
    if (!collider || collider != GetInteractableCollider()) return;
    _OnTapObject();
}

void VQPfInteractableTappableObject::SetInteractable(bool interactable) {
    VQPfInteractableObjectBase::SetInteractable(interactable);
    if (IVQInputHandler3DClick* detector = _inputHandler3DClick.Get()) detector->SetEnabled(interactable);
}

}  // namespace cafe
