#include "game/world/managers/VQGameManagerCustomer.h"

#include <type_traits>

// Placeholder bodies; the class's own source replaces this file.
#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace cafe {

void VQGameManagerCustomer::RegisterCity(VQPfCity* city) {}

auto VQGameManagerCustomer::City() const -> VQPfCity* {
    return {};
}

auto VQGameManagerCustomer::IsCafeOpened() const -> bool {
    return {};
}

auto VQGameManagerCustomer::CanSpawnCustomer() const -> bool {
    return {};
}

auto VQGameManagerCustomer::IsCafeFull() const -> bool {
    return {};
}

auto VQGameManagerCustomer::GetCustomerCountInCafe() const -> int {
    return {};
}

auto VQGameManagerCustomer::GetCustomerCarCountInDriveThruDesk() const -> int {
    return {};
}

void VQGameManagerCustomer::NotifyCustomerEnterCafe(IVQPfNPCCustomer* customer) {}

void VQGameManagerCustomer::NotifyCustomerLeaveCafe(IVQPfNPCCustomer* customer) {}

void VQGameManagerCustomer::NotifyCustomerCarEnterDriveThru(IVQPfNPCCustomer* car) {}

void VQGameManagerCustomer::NotifyCustomerCarLeaveDriveThru(IVQPfNPCCustomer* car) {}

void VQGameManagerCustomer::RemoveCustomer(IVQPfNPCCustomer* customer) {}

void VQGameManagerCustomer::RemoveCustomerCar(IVQPfNPCCustomerCar* car) {}

auto VQGameManagerCustomer::GetCafeFrontDoor() const -> eng::Transform* {
    return {};
}

auto VQGameManagerCustomer::GetTipOnCashierDeak(float totalPrice) const -> float {
    return {};
}

auto VQGameManagerCustomer::GetTipOnTable(float totalPrice) const -> float {
    return {};
}

void VQGameManagerCustomer::NotifyCustomerPurchasableItemAdded() {}

auto VQGameManagerCustomer::AllCustomers() const -> std::vector<IVQPfNPCCustomer*> {
    return {};
}

auto VQGameManagerCustomer::AllCars() const -> std::vector<IVQPfNPCCustomerCar*> {
    return {};
}

void VQGameManagerCustomer::_OnUpdate() {}

void VQGameManagerCustomer::_OnStartGame() {}

void VQGameManagerCustomer::_OnStopGame() {}

void VQGameManagerCustomer::Cleanup() {}

void VQGameManagerCustomer::_UpdateCustomer(float dt) {}

void VQGameManagerCustomer::_UpdateCar(float dt) {}

auto VQGameManagerCustomer::_SpawnCustomer(eng::Transform* spawnPoint, eng::Transform* exitPoint) -> bool {
    return {};
}

auto VQGameManagerCustomer::_SpawnCar(eng::SplinePath* path, float stoppingDistance) -> bool {
    return {};
}

auto VQGameManagerCustomer::_NextCustomerType() -> DescriptorElement::VQCustomerType {
    return {};
}

auto VQGameManagerCustomer::_NextCarType() -> DescriptorElement::VQCustomerType {
    return {};
}

auto VQGameManagerCustomer::_RandomInterval(eng::Vector2 range) const -> float {
    return {};
}

}  // namespace cafe
