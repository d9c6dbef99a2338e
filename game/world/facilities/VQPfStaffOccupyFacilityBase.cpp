/*
 * Keeps track of who is working at a facility, with one slot for the player and one for a staff
 * member, and tells staff where to stand and which way to face. Callers ask CanOccupy, then
 * Occupy, and later Unoccupy or UnoccupyStaff. Derived classes react through the _On... hooks,
 * which run before the slots change, so a hook still sees the earlier state. Cleanup empties both
 * slots without calling the hooks.
 */
#include "game/world/facilities/VQPfStaffOccupyFacilityBase.h"

#include "engine/camera/FreeLookCamera.h"
#include "engine/core/Transform.h"
#include "game/world/links/IVQPfCharacterPlayer.h"
#include "game/world/links/IVQPfNPCStaffBase.h"

namespace cafe {

namespace {

// Stand points are meant to sit on the floor at 0. Anything else is taken for an authoring slip
// and pinned just above the floor for good, so staff never walk to a point under the floor.
constexpr float kSnappedStandHeight = 0.2f;

}  // namespace

bool VQPfStaffOccupyFacilityBase::IsServiceAvailableForCustomer() const {
    // Customers are served as soon as either the player or a staff member is in place.
    return IsOccupied();
}

bool VQPfStaffOccupyFacilityBase::IsOccupiedByPlayer() const {
    return _occupiedPlayer.Get() != nullptr;
}

bool VQPfStaffOccupyFacilityBase::IsOccupiedByStaff() const {
    return _occupiedStaff.Get() != nullptr;
}

bool VQPfStaffOccupyFacilityBase::IsOccupied() const {
    return IsOccupiedByPlayer() || IsOccupiedByStaff();
}

bool VQPfStaffOccupyFacilityBase::CanOccupy() const {
    return !IsOccupied();
}

// Does not ask CanOccupy itself: the player's slot is filled even while a staff member holds the
// other one. False only for a null player.
bool VQPfStaffOccupyFacilityBase::Occupy(IVQPfCharacterPlayer* player) {
    if (!player) return false;
    _OnOccupyingByPlayer(player);
    _occupiedPlayer = player;
    return true;
}

bool VQPfStaffOccupyFacilityBase::Occupy(IVQPfNPCStaffBase* staff) {
    if (!staff) return false;
    _OnOccupyingByStaff(staff);
    _occupiedStaff = staff;
    return true;
}

bool VQPfStaffOccupyFacilityBase::Unoccupy() {
    IVQPfCharacterPlayer* player = _occupiedPlayer.Get();
    IVQPfNPCStaffBase* staff = _occupiedStaff.Get();
    if (!player && !staff) return false;
    if (player) _OnUnoccupyingByPlayer(player);
    // Read again because the player's hook may already have released the staff member; the earlier
    // pointer could then be out of date.
    if (IVQPfNPCStaffBase* s = _occupiedStaff.Get()) _OnUnoccupyingByStaff(s);
    // Cleared after both hooks, so each can still look up the occupants.
    _occupiedPlayer = nullptr;
    _occupiedStaff = nullptr;
    return true;
}

// Leaves the player's slot alone, so the player can take over or stay while the staff member goes.
void VQPfStaffOccupyFacilityBase::UnoccupyStaff(bool yieldToPlayer) {
    IVQPfNPCStaffBase* staff = _occupiedStaff.Get();
    if (!staff) return;
    _OnUnoccupyingByStaff(staff);
    // The hook may have released the staff member already.
    if (yieldToPlayer)
        if (IVQPfNPCStaffBase* s = _occupiedStaff.Get()) s->YieldToPlayer();
    _occupiedStaff = nullptr;
}

// Reads a stand point and corrects its height if the check is on: a point at -0.3 is moved to 0.2,
// and one at exactly 0 stays. At 0.2 it is set to 0.2 again on later reads, so the result does not
// drift. Without a point the answer is the origin, which looks like a real position to the caller.
eng::Vector3 VQPfStaffOccupyFacilityBase::_ReadPoint(eng::Transform* point) {
    if (!point) return eng::Vector3{0.f};
    eng::Vector3 p = point->position();
    // A lasting change of the scene point on purpose: once snapped it reads the same from then on.
    if (_validatePosStaffAtGround && p.y != 0.f) {
        p.y = kSnappedStandHeight;
        point->SetPosition(p);
    }
    return point->position();
}

eng::Vector3 VQPfStaffOccupyFacilityBase::GetStaffWorkingPosition() {
    return _ReadPoint(_posStaffWorking.Get());
}

eng::Vector3 VQPfStaffOccupyFacilityBase::GetStaffReadyPosition() {
    return _ReadPoint(_posStaffReady.Get());
}

// Returns the point as it stands, without the height correction that GetStaffWorkingPosition
// applies.
eng::Transform* VQPfStaffOccupyFacilityBase::GetStaffWorkingPoint() const {
    return _posStaffWorking.Get();
}

eng::Transform* VQPfStaffOccupyFacilityBase::GetStaffReadyPoint() const {
    return _posStaffReady.Get();
}

eng::Vector3 VQPfStaffOccupyFacilityBase::GetStaffWorkingDirection() const {
    eng::Transform* point = _posStaffWorking.Get();
    // A zero vector means there is no point, so check it before turning it into a rotation.
    return point ? point->forward() : eng::Vector3{0.f};
}

eng::Vector3 VQPfStaffOccupyFacilityBase::GetStaffReadyDirection() const {
    eng::Transform* point = _posStaffReady.Get();
    return point ? point->forward() : eng::Vector3{0.f};
}

eng::FreeLookCamera* VQPfStaffOccupyFacilityBase::GetVirtualCameraForPlayer() const {
    return _cmFreeLookForPlayer.Get();
}

IVQPfCharacterPlayer* VQPfStaffOccupyFacilityBase::OccupiedPlayer() const {
    return _occupiedPlayer.Get();
}

IVQPfNPCStaffBase* VQPfStaffOccupyFacilityBase::OccupiedStaff() const {
    return _occupiedStaff.Get();
}

void VQPfStaffOccupyFacilityBase::_OnAwake() {
    VQPfInventoryItemBase::_OnAwake();
}

void VQPfStaffOccupyFacilityBase::Cleanup() {
    VQPfInventoryItemBase::Cleanup();
    // Puts the player camera back to priority 1, whatever it was raised to during the visit.
    if (eng::FreeLookCamera* cam = _cmFreeLookForPlayer.Get()) cam->SetPriority(1);
    // Dropped without the unoccupying hooks; call Unoccupy first where those have to run.
    _occupiedPlayer = nullptr;
    _occupiedStaff = nullptr;
}

}  // namespace cafe
