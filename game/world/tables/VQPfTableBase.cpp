#include "game/world/tables/VQPfTableBase.h"

#include <type_traits>

// Placeholder bodies; the class's own source replaces this file.
#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace cafe {

auto VQPfTableBase::TryOccupyTableForCustomer(IVQPfNPCCustomer* customer, int& outChairIndex) -> bool {
    return {};
}

void VQPfTableBase::UnOccupyCustomer(int chairIndex, IVQPfNPCCustomer* customer) {}

auto VQPfTableBase::IsChairOccupiedByCustomer(int chairIndex) const -> bool {
    return {};
}

auto VQPfTableBase::GetOccupiedChairCountByCustomer() const -> int {
    return {};
}

auto VQPfTableBase::GetChairAt(int chairIndex) const -> VQPfTableChairBase* {
    return {};
}

auto VQPfTableBase::GetCustomerSittingPoint(int chairIndex) const -> eng::Transform* {
    return {};
}

auto VQPfTableBase::PushTrayOn(VQPfCustomerTray* tray, int chairIndex) -> bool {
    return {};
}

auto VQPfTableBase::PopupFoodFromTray(int chairIndex) -> VQPfInteractableObjectBase* {
    return {};
}

void VQPfTableBase::PushFoodIntoTray(int chairIndex, VQPfInteractableObjectBase* food) {}

auto VQPfTableBase::ChangeTrayToTrash(int chairIndex, float cashTip, bool updateArchive) -> bool {
    return {};
}

auto VQPfTableBase::CreateTrashTrayAt(int chairIndex, const ArchiveCityDataTrashData* trashInfo) -> bool {
    return {};
}

auto VQPfTableBase::HasTrayTrash(int chairIndex) const -> bool {
    return {};
}

auto VQPfTableBase::PeekTrayTrash(int chairIndex) const -> VQPfCustomerTrayTrash* {
    return {};
}

auto VQPfTableBase::RemoveTrayTrash(int chairIndex) -> bool {
    return {};
}

auto VQPfTableBase::PopupTrayTrash(int chairIndex) -> VQPfCustomerTrayTrash* {
    return {};
}

auto VQPfTableBase::GetChairIndexToClean() const -> int {
    return {};
}

auto VQPfTableBase::ReserveTableToClean(int chairIndex) -> bool {
    return {};
}

auto VQPfTableBase::UnreserveTableToClean(int chairIndex) -> bool {
    return {};
}

auto VQPfTableBase::Staff_CanOccupy(int chairIndex) const -> bool {
    return {};
}

auto VQPfTableBase::Staff_Occupy(IVQPfNPCStaffBase* staff, int chairIndex) -> bool {
    return {};
}

auto VQPfTableBase::Staff_Unoccupy(IVQPfNPCStaffBase* staff) -> bool {
    return {};
}

auto VQPfTableBase::Staff_IsOccupying() const -> bool {
    return {};
}

void VQPfTableBase::_OnAwake() {}

void VQPfTableBase::_TurnOnAllNavMeshObstacles(bool turnOn) {}

void VQPfTableBase::Cleanup() {}

void VQPfTableBase::SetInteractable(bool interactable) {}

void VQPfTableBase::_ReturnEntry(_VQOccupiedTray& entry) {}

}  // namespace cafe
