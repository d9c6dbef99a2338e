#include "game/world/objects/VQPfInteractableTappableObject.h"

#include <type_traits>

// Placeholder bodies; the class's own source replaces this file.
#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace cafe {

void VQPfInteractableTappableObject::_OnAwake() {}

void VQPfInteractableTappableObject::SetInteractable(bool interactable) {}

auto VQPfInteractableTappableObject::InputHandler() const -> IVQInputHandler3DClick* {
    return {};
}

void VQPfInteractableTappableObject::_OnClickObject(eng::Collider* collider) {}

}  // namespace cafe
