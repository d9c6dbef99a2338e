#include "game/world/shelves/VQPfPlateContainer.h"

#include <type_traits>

// Placeholder bodies; the class's own source replaces this file.
#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace cafe {

auto VQPfPlateContainer::GetPlateOf(int index) const -> VQPfPlateBase* {
    return {};
}

auto VQPfPlateContainer::StaffPlacePoint() const -> eng::Transform* {
    return {};
}

void VQPfPlateContainer::ShowAllPlates(bool bShow) {}

void VQPfPlateContainer::SetInteractable(bool interactable) {}

void VQPfPlateContainer::Cleanup() {}

void VQPfPlateContainer::_OnAwake() {}

}  // namespace cafe
