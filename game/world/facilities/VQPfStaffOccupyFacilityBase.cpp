#include "game/world/facilities/VQPfStaffOccupyFacilityBase.h"

#include <type_traits>

// Placeholder bodies; the class's own source replaces this file.
#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace cafe {

auto VQPfStaffOccupyFacilityBase::IsServiceAvailableForCustomer() const -> bool {
    return {};
}

auto VQPfStaffOccupyFacilityBase::IsOccupiedByPlayer() const -> bool {
    return {};
}

auto VQPfStaffOccupyFacilityBase::IsOccupiedByStaff() const -> bool {
    return {};
}

auto VQPfStaffOccupyFacilityBase::IsOccupied() const -> bool {
    return {};
}

auto VQPfStaffOccupyFacilityBase::CanOccupy() const -> bool {
    return {};
}

auto VQPfStaffOccupyFacilityBase::Occupy(IVQPfCharacterPlayer* player) -> bool {
    return {};
}

auto VQPfStaffOccupyFacilityBase::Occupy(IVQPfNPCStaffBase* staff) -> bool {
    return {};
}

auto VQPfStaffOccupyFacilityBase::Unoccupy() -> bool {
    return {};
}

void VQPfStaffOccupyFacilityBase::UnoccupyStaff(bool yieldToPlayer) {}

auto VQPfStaffOccupyFacilityBase::GetStaffWorkingPosition() -> eng::Vector3 {
    return {};
}

auto VQPfStaffOccupyFacilityBase::GetStaffReadyPosition() -> eng::Vector3 {
    return {};
}

auto VQPfStaffOccupyFacilityBase::GetStaffWorkingPoint() const -> eng::Transform* {
    return {};
}

auto VQPfStaffOccupyFacilityBase::GetStaffReadyPoint() const -> eng::Transform* {
    return {};
}

auto VQPfStaffOccupyFacilityBase::GetStaffWorkingDirection() const -> eng::Vector3 {
    return {};
}

auto VQPfStaffOccupyFacilityBase::GetStaffReadyDirection() const -> eng::Vector3 {
    return {};
}

auto VQPfStaffOccupyFacilityBase::GetVirtualCameraForPlayer() const -> eng::FreeLookCamera* {
    return {};
}

auto VQPfStaffOccupyFacilityBase::OccupiedPlayer() const -> IVQPfCharacterPlayer* {
    return {};
}

auto VQPfStaffOccupyFacilityBase::OccupiedStaff() const -> IVQPfNPCStaffBase* {
    return {};
}

void VQPfStaffOccupyFacilityBase::_OnAwake() {}

void VQPfStaffOccupyFacilityBase::Cleanup() {}

auto VQPfStaffOccupyFacilityBase::_ReadPoint(eng::Transform* point) -> eng::Vector3 {
    return {};
}

}  // namespace cafe
