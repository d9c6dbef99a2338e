/*
 * Keeps the staff characters of the scene from creation to removal: one is taken from the object
 * pool, placed, given its points, status and speed, and entered in a map that every later lookup
 * by type reads. Hire state is kept apart from that map, in the current city's staff record, so a
 * type can be hired while its character is not here. Once a second while the game runs, the update
 * compares the worked time of each temporary hire with its saved duration and ends those that have
 * run out. The trash cans sit in two separate sets that one nearest-can search can combine.
 */
#include "game/world/managers/VQGameManagerStaff.h"

#include "engine/core/Component.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/core/hub/Managers.h"
#include "game/data/archive/cafe/ArchiveCityDataWrapper.h"
#include "game/data/static/VQStaticData.h"
#include "game/data/static/VQStaticDataStaffInfo.h"
#include "game/world/links/IVQPfNPCStaffBase.h"
#include "game/world/managers/VQGameManager.h"
#include "game/world/managers/VQGameManagerDayAndNight.h"
#include "game/world/trash/VQPfTrashCanBase.h"

namespace cafe {

namespace {
using VQHiringStatus = IVQPfNPCStaffBase::VQHiringStatus;
using VQStaffStatus = IVQPfNPCStaffBase::VQStaffStatus;

// The staff table's speed for the type's saved level; 1 without a table.
float ActionSpeedOf(DescriptorElement::VQStaffType type, ArchiveCityDataWrapper& cafe) {
    const VQStaticDataStaffInfo* info = VQStaticData::HasInstance() ? VQStaticData::Instance()->StaffInfo() : nullptr;
    return info ? info->GetActionSpeedOf(type, cafe.Staff().GetStaffLevel(type)) : 1.f;
}
}  // namespace

// The checks all come before the pool is asked for a character, so a refusal leaves nothing to
// hand back. Null covers a missing service or point as well as a type that is already present, so
// a caller that wants the existing character must use FindStaff.
IVQPfNPCStaffBase* VQGameManagerStaff::CreateStaffAt(VQStaffType staffType, eng::Transform* spawnPoint,
                                                     eng::Transform* readyPoint) {
    if (!spawnPoint) return nullptr;
    // A barista may be created without a ready point; any other type needs one.
    if (!readyPoint && !DescriptorElement::Staff_IsTypeBarista(staffType)) return nullptr;
    if (!Managers::HasInstance() || !VQStaticData::HasInstance()) return nullptr;
    ArchiveCityDataWrapper* cafe = VQGameManager::CurrentCityData();
    ObjectPoolManager* pool = Managers::Instance()->ObjectPool();
    if (!cafe || !pool) return nullptr;
    // An entry whose reference yields null counts as absent, so that type can be created again and
    // the new character replaces the dead entry.
    if (FindStaff(staffType)) return nullptr;
    auto* staff = pool->PopupStaff<IVQPfNPCStaffBase>(staffType, _rootStaff.Get());
    if (!staff) return nullptr;
    staff->SetPosition(spawnPoint->position());
    // The rotation goes through the component's transform; a character that is not a component
    // keeps the rotation it had.
    if (auto* component = dynamic_cast<eng::Component*>(staff)) {
        component->transform()->SetRotation(spawnPoint->rotation());
    }
    // The points are handed over before the status, because the status of a hired type already
    // sends the character to its ready point.
    staff->SetPointInfo(spawnPoint, readyPoint);
    staff->SetStaffStatus(cafe->Staff().IsStaffHired(staffType) ? VQStaffStatus::Common_MoveToReadyPoint
                                                                 : VQStaffStatus::Common_Ready);
    staff->SetActionSpeed(ActionSpeedOf(staffType, *cafe));
    _allStaffs.Set(staffType, eng::Ref<IVQPfNPCStaffBase>(staff));
    return staff;
}

// Null stands both for a type with no entry and for an entry whose reference yields null, so
// callers need just one check.
IVQPfNPCStaffBase* VQGameManagerStaff::FindStaff(VQStaffType staffType) const {
    const eng::Ref<IVQPfNPCStaffBase>* staff = _allStaffs.Find(staffType);
    return staff ? staff->Get() : nullptr;
}

// Accepts a character made elsewhere and starts its work; points, status and speed are not set
// here. It returns false, without starting work, when the type is taken, which includes a
// character already in the map.
bool VQGameManagerStaff::AddStaff(IVQPfNPCStaffBase* staff) {
    if (!staff || FindStaff(staff->StaffType())) return false;
    _allStaffs.Set(staff->StaffType(), eng::Ref<IVQPfNPCStaffBase>(staff));
    staff->StartWork();
    return true;
}

// The entry is dropped only when it holds this very character, so removing an unregistered one of
// the same type leaves the registered one in place. The character is destroyed in both cases, and
// the saved hire is not touched.
void VQGameManagerStaff::RemoveStaff(IVQPfNPCStaffBase* staff) {
    if (!staff) return;
    if (FindStaff(staff->StaffType()) == staff) _allStaffs.Remove(staff->StaffType());
    staff->DestroySelf(0.f, 0.f);
}

// The level is read again from the city's record, so the new level must be saved before this call.
// A type with no character needs nothing, since CreateStaffAt reads the level itself.
void VQGameManagerStaff::NotifyStaffUpgraded(VQStaffType staffType) {
    IVQPfNPCStaffBase* staff = FindStaff(staffType);
    if (!staff) return;
    ArchiveCityDataWrapper* cafe = VQGameManager::CurrentCityData();
    staff->SetActionSpeed(cafe ? ActionSpeedOf(staffType, *cafe) : 1.f);
}

namespace {
template <class Pred>
bool AnyJobSeeker(const eng::OrderedMap<DescriptorElement::VQStaffType, eng::Ref<IVQPfNPCStaffBase>>& staffs,
                  Pred inGroup) {
    for (const auto& [type, ref] : staffs) {
        const IVQPfNPCStaffBase* staff = ref.Get();
        if (staff && inGroup(type) && staff->HiringStatus() == VQHiringStatus::JobSeeking) return true;
    }
    return false;
}
}  // namespace

bool VQGameManagerStaff::IsJobSeekerBaristaInMap() const {
    return AnyJobSeeker(_allStaffs, DescriptorElement::Staff_IsTypeBarista);
}

bool VQGameManagerStaff::IsJobSeekerStockClerkInMap() const {
    return AnyJobSeeker(_allStaffs, DescriptorElement::Staff_IsTypeStockClerk);
}

bool VQGameManagerStaff::IsJobSeekerBusserInMap() const {
    return AnyJobSeeker(_allStaffs, DescriptorElement::Staff_IsTypeBusser);
}

// Null entries are dropped here because FindNearestTrashCan dereferences each can its sets return.
void VQGameManagerStaff::RegisterOutdoorTrashCan(const std::vector<VQPfTrashCanBase*>& trashCans) {
    for (VQPfTrashCanBase* can : trashCans) {
        if (can) _trashCanOutdoor.Add(can);
    }
}

void VQGameManagerStaff::RegisterIndoorTrashCan(VQPfTrashCanBase* trashCan) {
    if (trashCan) _trashCanIndoor.Add(trashCan);
}

void VQGameManagerStaff::RegisterIndoorTrashCan(const std::vector<VQPfTrashCanBase*>& trashCans) {
    for (VQPfTrashCanBase* can : trashCans) RegisterIndoorTrashCan(can);
}

// Both scans share one running best, so the result is the nearest over the chosen sets, and null
// when both flags are false. Outdoor cans go first and win ties: with outdoor cans at 4 and 2 and
// an indoor can at 2, the outdoor can at 2 is returned.
VQPfTrashCanBase* VQGameManagerStaff::FindNearestTrashCan(eng::Vector3 position, bool includeOutdoor,
                                                          bool includeIndoor) const {
    VQPfTrashCanBase* nearest = nullptr;
    float nearestDistance = 0;
    const auto scan = [&](const WeakSet<VQPfTrashCanBase>& cans) {
        for (VQPfTrashCanBase* can : cans.ToList()) {
            const float distance = eng::Math::Distance(position, can->transform()->position());
            // Strictly nearer only, so ties keep the can met first.
            if (!nearest || distance < nearestDistance) {
                nearest = can;
                nearestDistance = distance;
            }
        }
    };
    if (includeOutdoor) scan(_trashCanOutdoor);
    if (includeIndoor) scan(_trashCanIndoor);
    return nearest;
}

void VQGameManagerStaff::_OnUpdate() {
    if (!_gameStarted || !Managers::HasInstance()) return;
    _elapsedFromLastCheck += eng::Time::deltaTime();
    if (_elapsedFromLastCheck < _TempStaffCheckPeriod) return;
    // The timer restarts from zero instead of keeping the excess: 0.98 plus a frame of 0.05 gives
    // one check and then 0, not 0.03. A long frame therefore causes one check, not several.
    _elapsedFromLastCheck = 0;
    _CheckTemporaryHires();
}

void VQGameManagerStaff::_CheckTemporaryHires() {
    ArchiveCityDataWrapper* cafe = VQGameManager::CurrentCityData();
    if (!cafe || !VQGameManager::HasInstance()) return;
    const VQGameManagerDayAndNight* clock = VQGameManager::Instance()->DayAndNight();
    if (!clock) return;
    ArchiveCityDataStaff& record = cafe->Staff();
    for (VQStaffType type : record.GetAllHiredStaff(false, true)) {
        const float worked =
            clock->ElapsedSecondsForWorkingHour(record.GetHiredStartDay(type), record.GetHiredStartSeconds(type));
        const float duration = record.GetTemporarilyStaffHiredDuration(type);
        // A duration of zero or less ends at the first check. With a duration of 600, worked time
        // of 599 keeps the hire and 600 ends it.
        if (duration > 0 && duration > worked) continue;
        // The record keeps the hire until its character is here to walk out.
        IVQPfNPCStaffBase* staff = FindStaff(type);
        if (!staff) continue;
        // The record loses the hire before the character is told. Nothing in this method takes the
        // character out of the map, so its type stays occupied until RemoveStaff or Cleanup.
        record.RemoveStaff(type, true);
        staff->SetHiringStatus(VQHiringStatus::HiredTerminated);
    }
}

// Characters are destroyed directly, not through RemoveStaff, which would erase entries from the
// map being walked. Trash cans are only forgotten, not destroyed, and saved hires stay in the
// record.
void VQGameManagerStaff::Cleanup() {
    for (const auto& [type, ref] : _allStaffs) {
        if (IVQPfNPCStaffBase* staff = ref.Get()) staff->DestroySelf(0.f, 0.f);
    }
    _allStaffs.Clear();
    _trashCanIndoor.Clear();
    _trashCanOutdoor.Clear();
}

}  // namespace cafe
