#include "game/world/managers/VQGameManagerDelivery.h"

#include <type_traits>

// Placeholder bodies; the class's own source replaces this file.
#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace cafe {

void VQGameManagerDelivery::RegisterCity(VQPfCity* city) {}

auto VQGameManagerDelivery::City() const -> VQPfCity* {
    return {};
}

auto VQGameManagerDelivery::IsCafeOpened() const -> bool {
    return {};
}

void VQGameManagerDelivery::RemoveDelinveryMan(IVQPfNPCDeliveryMan* deliveryMan) {}

void VQGameManagerDelivery::_OnUpdate() {}

void VQGameManagerDelivery::_OnStartGame() {}

void VQGameManagerDelivery::_OnStopGame() {}

void VQGameManagerDelivery::Cleanup() {}

void VQGameManagerDelivery::_TryToSpawn() {}

auto VQGameManagerDelivery::_SpawnDeliveryMan(eng::Transform* spawnPoint, eng::Transform* homePoint) -> bool {
    return {};
}

auto VQGameManagerDelivery::_RandomInterval() const -> float {
    return {};
}

}  // namespace cafe
