#include "game/world/managers/VQGameManagerStaff.h"

#include <type_traits>

// Placeholder bodies; the class's own source replaces this file.
#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace cafe {

auto VQGameManagerStaff::CreateStaffAt(VQStaffType staffType, eng::Transform* spawnPoint,
                                       eng::Transform* readyPoint) -> IVQPfNPCStaffBase* {
    return {};
}

auto VQGameManagerStaff::FindStaff(VQStaffType staffType) const -> IVQPfNPCStaffBase* {
    return {};
}

auto VQGameManagerStaff::AddStaff(IVQPfNPCStaffBase* staff) -> bool {
    return {};
}

void VQGameManagerStaff::RemoveStaff(IVQPfNPCStaffBase* staff) {}

void VQGameManagerStaff::NotifyStaffUpgraded(VQStaffType staffType) {}

auto VQGameManagerStaff::IsJobSeekerBaristaInMap() const -> bool {
    return {};
}

auto VQGameManagerStaff::IsJobSeekerStockClerkInMap() const -> bool {
    return {};
}

auto VQGameManagerStaff::IsJobSeekerBusserInMap() const -> bool {
    return {};
}

void VQGameManagerStaff::RegisterOutdoorTrashCan(const std::vector<VQPfTrashCanBase*>& trashCans) {}

void VQGameManagerStaff::RegisterIndoorTrashCan(VQPfTrashCanBase* trashCan) {}

void VQGameManagerStaff::RegisterIndoorTrashCan(const std::vector<VQPfTrashCanBase*>& trashCans) {}

auto VQGameManagerStaff::FindNearestTrashCan(eng::Vector3 position, bool includeOutdoor,
                                             bool includeIndoor) const -> VQPfTrashCanBase* {
    return {};
}

void VQGameManagerStaff::_OnUpdate() {}

void VQGameManagerStaff::Cleanup() {}

void VQGameManagerStaff::_CheckTemporaryHires() {}

}  // namespace cafe
