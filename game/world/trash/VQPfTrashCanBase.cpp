#include "game/world/trash/VQPfTrashCanBase.h"

#include <type_traits>

// Placeholder bodies; the class's own source replaces this file.
#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace cafe {

void VQPfTrashCanBase::SetAcceptableObject(VQPfInteractableObjectBase* object) {}

auto VQPfTrashCanBase::AcceptableObject() const -> VQPfInteractableObjectBase* {
    return {};
}

void VQPfTrashCanBase::_OnAwake() {}

void VQPfTrashCanBase::_OnDestroy() {}

void VQPfTrashCanBase::OnTriggerEnter(eng::Collider* other) {}

void VQPfTrashCanBase::OnCollisionEnter(const eng::Collision& collision) {}

void VQPfTrashCanBase::_OnSomethingEntered(eng::Collider* other) {}

}  // namespace cafe
