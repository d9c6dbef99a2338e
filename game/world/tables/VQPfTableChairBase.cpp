#include "game/world/tables/VQPfTableChairBase.h"

#include <type_traits>

// Placeholder bodies; the class's own source replaces this file.
#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace cafe {

auto VQPfTableChairBase::GetSittingPoint() const -> eng::Transform* {
    return {};
}

auto VQPfTableChairBase::GetCleaningPoint() const -> eng::Transform* {
    return {};
}

void VQPfTableChairBase::SetInteractable(bool interactable) {}

void VQPfTableChairBase::TurnOfAllNavMeshObstacles(bool turnOn) {}

void VQPfTableChairBase::Awake() {}

void VQPfTableChairBase::_VerifyAwake() {}

}  // namespace cafe
