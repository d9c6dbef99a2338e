#include "game/world/city/VQPfCafe.h"

#include <type_traits>

// Placeholder bodies; the class's own source replaces this file.
#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace cafe {

auto VQPfCafe::OpenSign() const -> VQPfSignBoardOpen* {
    return {};
}

auto VQPfCafe::FrontDesk() const -> VQPfFrontDesk* {
    return {};
}

auto VQPfCafe::DriveThruDesk() const -> VQPfDriveThruDesk* {
    return {};
}

auto VQPfCafe::DeliveryDesk() const -> VQPfDeliveryDesk* {
    return {};
}

auto VQPfCafe::DriveThruDrivingPath() const -> eng::SplinePath* {
    return {};
}

auto VQPfCafe::GetFrontDoorRoot() const -> eng::Transform* {
    return {};
}

auto VQPfCafe::GetCandidatePointForFurniture() const -> eng::Transform* {
    return {};
}

auto VQPfCafe::DefaultBeverageMachine() const -> std::vector<VQPfBeverageMachineBase*> {
    return {};
}

void VQPfCafe::SetSection(int sectionLevel) {}

auto VQPfCafe::GetCurrentCafeSection() const -> VQPfCafeSection* {
    return {};
}

auto VQPfCafe::GetCashierDeskOfSection(int sectionLevel) -> VQPfCashierDeskBase* {
    return {};
}

auto VQPfCafe::GetIndoorTrashCanOfSection(int sectionLevel) -> VQPfTrashCanBase* {
    return {};
}

auto VQPfCafe::CafeService_Open(VQCafeServiceType serviceType, bool open) -> bool {
    return {};
}

auto VQPfCafe::CafeService_IsOpened(VQCafeServiceType serviceType) const -> bool {
    return {};
}

auto VQPfCafe::GetAllDefaultInventories() -> std::vector<VQPfInventoryItemBase*> {
    return {};
}

auto VQPfCafe::GetAllDefaultBeverageMachines() -> std::vector<VQPfBeverageMachineBase*> {
    return {};
}

auto VQPfCafe::GetStaffSpawnPoint(VQStaffType staffType) -> eng::Transform* {
    return {};
}

auto VQPfCafe::GetStaffReadyPoint(VQStaffType staffType) -> eng::Transform* {
    return {};
}

void VQPfCafe::Awake() {}

void VQPfCafe::Start() {}

void VQPfCafe::_RefreshSection() {}

void VQPfCafe::_CollectDefaultInventories() {}

void VQPfCafe::_BuildStaffPoints() {}

void VQPfCafe::_BuildSectionContents() {}

auto VQPfCafe::_IsConfigured() const -> bool {
    return {};
}

}  // namespace cafe
