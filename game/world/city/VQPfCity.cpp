#include "game/world/city/VQPfCity.h"

#include <type_traits>

// Placeholder bodies; the class's own source replaces this file.
#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace cafe {

auto VQPfCity::Cafe() const -> VQPfCafe* {
    return {};
}

auto VQPfCity::CustomerSpawnPoints() const -> IVQNPCSpawnPoints* {
    return {};
}

auto VQPfCity::GetDeliveryManSpawnPoint() const -> eng::Transform* {
    return {};
}

auto VQPfCity::GetDeliveryManHomePoint() const -> eng::Transform* {
    return {};
}

auto VQPfCity::GetOutdoorTrashCans() const -> std::vector<VQPfTrashCanBase*> {
    return {};
}

auto VQPfCity::GetADContainerBoxSpawnPoint() const -> eng::Transform* {
    return {};
}

auto VQPfCity::GetStartingPosition() const -> eng::Vector3 {
    return {};
}

auto VQPfCity::GetDeliveryPoint() const -> eng::Vector3 {
    return {};
}

auto VQPfCity::GetDeliveryBoxRotation() const -> eng::Quaternion {
    return {};
}

void VQPfCity::RegisterEventTrashed(const VQPfTrashCanBase::ThrowAwayHandler& handler) {}

void VQPfCity::DestroySelf() {}

void VQPfCity::Awake() {}

}  // namespace cafe
