// Staff: dropping ending temporary hires, reloading hired staff and job seekers, hiring, and
// moving baristas between cashier desks.
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/core/helpers/AfxGlobal.h"
#include "game/core/hub/Managers.h"
#include "game/data/archive/cafe/ArchiveCityDataWrapper.h"
#include "game/data/archive/framework/ArchiveManager.h"
#include "game/data/static/VQStaticData.h"
#include "game/data/static/VQStaticDataStaffInfo.h"
#include "game/director/main/VQTaskMyGameMain.h"
#include "game/world/city/VQPfCafe.h"
#include "game/world/city/VQPfCity.h"
#include "game/world/links/IVQPfNPCStaffBase.h"
#include "game/world/managers/VQGameManager.h"
#include "game/world/managers/VQGameManagerDayAndNight.h"
#include "game/world/managers/VQGameManagerStaff.h"

namespace cafe {

namespace {

using VQStaffType = DescriptorElement::VQStaffType;
using Hiring = IVQPfNPCStaffBase::VQHiringStatus;

// An NPC that never found the mesh is moved onto the nearest mesh point within this distance.
constexpr float kOffMeshWarpRadius = 5.f;

// Null when no manager instance exists, which is why each use in this code tests the pointer or
// chains it through another null check.
VQGameManager* World() {
    return VQGameManager::HasInstance() ? VQGameManager::Instance() : nullptr;
}
// Returns null if the manager is missing. Callers read a null roster as "nobody is on the map" and
// carry on, except _CreateStaff, which gives up.
VQGameManagerStaff* Roster() {
    return World() ? World()->Staff() : nullptr;
}

// Seconds of the hire's working time still to come; positive infinity for a hire without duration.
float RemainingSeconds(const ArchiveCityDataStaff& staff, VQStaffType type,
                       const VQGameManagerDayAndNight* clock) {
    const float duration = staff.GetTemporarilyStaffHiredDuration(type);
    // Infinity lets one comparison serve both callers: it is never below the removal threshold and
    // is always above zero, so a hire without a duration is neither dropped nor held back from the
    // reload.
    if (duration <= 0) return std::numeric_limits<float>::infinity();
    // Only working-hour seconds count against the hire. Without a clock nothing counts as worked,
    // so the full duration remains and the hire is kept.
    const float worked = clock ? clock->ElapsedSecondsForWorkingHour(staff.GetHiredStartDay(type),
                                                                     staff.GetHiredStartSeconds(type))
                               : 0;
    return duration - worked;
}

// Accepts null because a barista can have a desk in the records while no NPC for it is on the map.
void Restart(IVQPfNPCStaffBase* npc) {
    if (!npc) return;
    // StartWork restarts the behaviour tree from its root: the stop and start in one call.
    npc->StartWork();
}

}  // namespace

void VQTaskMyGameMain::_TryToRemoveTemporaryHiredStaff() {
    ArchiveCityDataWrapper* records = VQGameManager::CurrentCityData();
    if (!records) return;
    VQGameManagerDayAndNight* clock = World() ? World()->DayAndNight() : nullptr;
    ArchiveCityDataStaff& staff = records->Staff();
    bool removed = false;
    for (VQStaffType type : staff.GetAllHiredStaff(false, true)) {
        if (staff.GetTemporarilyStaffHiredDuration(type) <= 0) continue;
        // The comparison is strict. With the five-minute limit, a 1800 s hire that has worked 1550
        // s has 250 s left and goes, while one with exactly 300 s left stays.
        if (RemainingSeconds(staff, type, clock) < kMinRemainingTemporaryHireSeconds) {
            // The desk is released before the hire is removed, so no desk stays assigned to
            // somebody who is no longer on the staff. The call is made for every type, not just
            // baristas.
            staff.Barista_RemoveWorkingCashierDesk(type, false);
            // RemoveStaff stands on the left of the || so that it still runs once removed is true;
            // the other way round, only the first ending hire would be removed.
            removed = staff.RemoveStaff(type, false) || removed;
        }
    }
    // One save covers all removals of the pass, and a pass that removes nothing writes nothing.
    if (removed) staff.Save();
}

void VQTaskMyGameMain::_TryToLoadAllHiredStaff() {
    StartRoutine(_CoroutineTryToLoadAllHiredStaff(kStaffReloadDelay));
}

void VQTaskMyGameMain::TryToLoadJobSeekerStaff() {
    StartRoutine(_CoroutineTryToLoadJobSeekerStaff(kStaffReloadDelay));
}

// Polls until the point can be spawned on. When the checks run out it logs a warning and finishes
// normally, so callers spawn anyway and _CreateStaff moves the NPC onto the mesh. The point is
// taken by value, so the waits don't depend on the spawn transform staying alive.
eng::Routine VQTaskMyGameMain::_CoroutineWaitForSpawnPoint(eng::Vector3 point, float radius) {
    for (int check = 1; check <= kSpawnCheckCount; ++check) {
        if (AfxGlobal::NavMesh_CanSpawnAt(point, radius)) co_return;
        co_await eng::WaitForSeconds{kSpawnCheckInterval};
    }
    eng::Log::Warning("[ VQTaskMyGameMain ] a staff spawn point lies off the navigation mesh");
}

// Returns null when the cafe, the roster or a required point is missing, or when the roster
// creates nothing. Hiring status and StartWork are left to the caller, since hires and job seekers
// need different ones.
IVQPfNPCStaffBase* VQTaskMyGameMain::_CreateStaff(VQStaffType type, bool needsReadyPoint) {
    VQPfCity* city = _city.Get();
    VQPfCafe* cafe = city ? city->Cafe() : nullptr;
    VQGameManagerStaff* roster = Roster();
    if (!cafe || !roster) return nullptr;
    eng::Transform* spawn = cafe->GetStaffSpawnPoint(type);
    eng::Transform* ready = cafe->GetStaffReadyPoint(type);
    // A missing ready point is fatal only if the caller asks for it; otherwise a null ready is
    // passed on to the roster.
    if (!spawn || (needsReadyPoint && !ready)) return nullptr;
    IVQPfNPCStaffBase* npc = roster->CreateStaffAt(type, spawn, ready);
    if (npc) npc->SetParentTask(this);
    // The mesh is tested again here because _CoroutineWaitForSpawnPoint may have run out of
    // checks, and the two Notify methods create staff without waiting at all.
    if (npc && !AfxGlobal::NavMesh_CanSpawnAt(spawn->position(), kJobSeekerSpawnRadius)) {
        AfxGlobal::NavMesh_SetAgentPosition(dynamic_cast<eng::Component*>(npc), spawn->position(),
                                            kOffMeshWarpRadius);
    }
    return npc;
}

eng::Routine VQTaskMyGameMain::_CoroutineTryToLoadAllHiredStaff(float delay) {
    if (delay > 0) co_await eng::WaitForSeconds{delay};
    VQGameManager* world = World();
    ArchiveCityDataWrapper* records = VQGameManager::CurrentCityData();
    if (!world || !Managers::HasInstance() || !records) co_return;
    // A missing clock counts as open, so the reload goes ahead.
    if (VQGameManagerDayAndNight* clock = world->DayAndNight(); clock && clock->IsTimeCafeClosed()) co_return;
    // The list is held by value because the loop suspends between entries, and hires may change in
    // the archive meanwhile.
    const std::vector<VQStaffType> hired = records->Staff().GetAllHiredStaff(true, true);
    for (VQStaffType type : hired) {
        if (type == VQStaffType::None) continue;
        // Records, clock, city and cafe are fetched again on each pass. The previous pass
        // suspended at least once, so pointers from before it may be stale; the staff reference
        // below is likewise used only before the next wait.
        ArchiveCityDataWrapper* cafeRecords = VQGameManager::CurrentCityData();
        if (!cafeRecords) co_return;
        ArchiveCityDataStaff& staff = cafeRecords->Staff();
        const bool permanent = staff.IsStaffHiredPermanantly(type);
        const bool temporary = !permanent;  // the list holds only the two kinds of hire
        VQGameManagerDayAndNight* clock = World() ? World()->DayAndNight() : nullptr;
        // Hires with under five minutes left were dropped at load; the clock has run since then
        // (the reload waits), so a survivor only needs time left, or a 300 s hire would never return.
        const bool qualifies = permanent || (temporary && RemainingSeconds(staff, type, clock) > 0);
        if (!qualifies) continue;
        VQPfCity* city = _city.Get();
        VQPfCafe* cafe = city ? city->Cafe() : nullptr;
        eng::Transform* spawn = cafe ? cafe->GetStaffSpawnPoint(type) : nullptr;
        const bool barista = DescriptorElement::Staff_IsTypeBarista(type);
        // Checked before the wait so that a type that cannot be placed costs no polling time.
        // Baristas may load without a ready point; the other roles are skipped without one.
        if (!spawn || (!barista && !cafe->GetStaffReadyPoint(type))) continue;
        co_await _CoroutineWaitForSpawnPoint(spawn->position(), kHiredSpawnRadius);
        if (IVQPfNPCStaffBase* npc = _CreateStaff(type, !barista)) {
            npc->StartWork();
            npc->SetHiringStatus(permanent ? Hiring::HiredPermanantly
                                           : (temporary ? Hiring::HiredTemporary : Hiring::JobSeeking));
        }
        // Spaces out the spawns so that staff do not all appear at the same moment.
        co_await eng::WaitForSeconds{kSpawnCheckInterval};
    }
}

// Yields at most one type, the first candidate that passes every test, so the order of the list is
// the priority. At cafe level 3, with the first barista on the map, the second hired and the third
// unlocking at 4, a fourth that unlocks at 3 is returned.
std::vector<VQStaffType> VQTaskMyGameMain::_FindToJobSeekerToLoad(
    ArchiveCityDataWrapper* cafe, const std::vector<VQStaffType>& candidates) const {
    if (!cafe) return {};
    const VQStaticData* tables = VQStaticData::HasInstance() ? VQStaticData::Instance() : nullptr;
    const VQStaticDataStaffInfo* info = tables ? tables->StaffInfo() : nullptr;
    VQGameManagerStaff* roster = Roster();
    const int cafeLevel = cafe->GlobalData().CafeLevel_GetCurrentLevel();
    for (VQStaffType type : candidates) {
        if (roster && roster->FindStaff(type)) continue;
        // Without the static table every candidate counts as unlocked from level 1.
        const int unlock = info ? info->UnlockCafeLevelOf(type) : 1;
        if (unlock > cafeLevel) continue;
        if (cafe->Staff().IsStaffHired(type)) continue;
        return {type};
    }
    return {};
}

eng::Routine VQTaskMyGameMain::_CoroutineTryToLoadJobSeekerStaff(float delay) {
    if (delay > 0) co_await eng::WaitForSeconds{delay};
    ArchiveCityDataWrapper* records = VQGameManager::CurrentCityData();
    if (!Managers::HasInstance() || !records) co_return;
    if (!records->ExpansionPack().IsExpansionPackPurchased(
            DescriptorElement::VQOrderAppServiceType::StaffPack)) {
        co_return;
    }
    VQGameManagerStaff* roster = Roster();
    using S = VQStaffType;
    // All choices are made before the first spawn wait, so records is not used after it. The list
    // ends up with at most one barista, one stock clerk and one busser.
    std::vector<S> toLoad;
    auto add = [&toLoad](const std::vector<S>& found) {
        toLoad.insert(toLoad.end(), found.begin(), found.end());
    };
    const int baristas = records->Staff().Barista_GetBaristaCount(true, true);
    // A barista seeker appears only while open desks outnumber hired baristas: 2 baristas and 3
    // open desks bring one, 3 and 3 bring none. Clerks and bussers have no such limit.
    if (baristas < records->GlobalData().CashierDesk_GetOpenedCount() &&
        !(roster && roster->IsJobSeekerBaristaInMap())) {
        add(_FindToJobSeekerToLoad(records,
                                   {S::Barista1, S::Barista2, S::Barista3, S::Barista4, S::Barista5}));
    }
    if (!(roster && roster->IsJobSeekerStockClerkInMap())) {
        add(_FindToJobSeekerToLoad(records, {S::StockClerk1, S::StockClerk2, S::StockClerk3}));
    }
    if (!(roster && roster->IsJobSeekerBusserInMap())) {
        add(_FindToJobSeekerToLoad(records, {S::Busser1, S::Busser2, S::Busser3}));
    }
    for (S type : toLoad) {
        VQPfCity* city = _city.Get();
        VQPfCafe* cafe = city ? city->Cafe() : nullptr;
        eng::Transform* spawn = cafe ? cafe->GetStaffSpawnPoint(type) : nullptr;
        if (!spawn) continue;
        co_await _CoroutineWaitForSpawnPoint(spawn->position(), kJobSeekerSpawnRadius);
        if (IVQPfNPCStaffBase* npc = _CreateStaff(type, false)) {
            // Unlike a reloaded hire, a seeker gets no StartWork here; that call comes from the
            // Notify methods once the player hires it.
            npc->SetStaffStatus(IVQPfNPCStaffBase::VQStaffStatus::Common_Ready);
            npc->SetHiringStatus(Hiring::JobSeeking);
        }
        co_await eng::WaitForSeconds{kSpawnCheckInterval};
    }
}

// An NPC not on the map is created and started. One present but not hired is sent to the ready
// point. One already hired just changes status, so a temporary hire made permanent keeps working
// undisturbed.
void VQTaskMyGameMain::NotifyStaffHiredPermanantly(VQStaffType type) {
    VQPfCity* city = _city.Get();
    if (type == VQStaffType::None || !city || !city->Cafe()) return;
    VQGameManagerStaff* roster = Roster();
    IVQPfNPCStaffBase* npc = roster ? roster->FindStaff(type) : nullptr;
    if (!npc) {
        npc = _CreateStaff(type, false);
        if (!npc) return;
        // A non-barista whose status is HiredTerminated is not restarted; it carries on with what
        // it is doing and only its hiring status changes.
        npc->StartWork();
    } else if (!IVQPfNPCStaffBase::IsHired(npc->HiringStatus()) &&
               (DescriptorElement::Staff_IsTypeBarista(type) ||
                npc->HiringStatus() != Hiring::HiredTerminated)) {
        // Set before StartWork so that the restarted behaviour tree begins with this status in
        // place.
        npc->SetStaffStatus(IVQPfNPCStaffBase::VQStaffStatus::Common_MoveToReadyPoint);
        npc->StartWork();
    }
    npc->SetHiringStatus(Hiring::HiredPermanantly);
    // Reached only when an NPC exists; a failed creation returns earlier, leaving the task
    // incomplete and no expense booked.
    UserTask_ProcessComplete(VQTaskType::VQTask::Task_HireStaffPermanantly, VQType::None, VQRecipeType::None,
                             type, DescriptorElement::VQOrderAppServiceType::None, -1);
    _DailyReport_AddExpenseForHireStaff(type);
}

void VQTaskMyGameMain::NotifyStaffHiredTemporarily(VQStaffType type) {
    VQPfCity* city = _city.Get();
    if (type == VQStaffType::None || !city || !city->Cafe()) return;
    VQGameManagerStaff* roster = Roster();
    IVQPfNPCStaffBase* npc = roster ? roster->FindStaff(type) : nullptr;
    if (npc) {
        // A permanent hire is never turned into a temporary one.
        if (npc->HiringStatus() != Hiring::HiredPermanantly) {
            if (!IVQPfNPCStaffBase::IsHired(npc->HiringStatus()) &&
                (DescriptorElement::Staff_IsTypeBarista(type) ||
                 npc->HiringStatus() != Hiring::HiredTerminated)) {
                npc->SetStaffStatus(IVQPfNPCStaffBase::VQStaffStatus::Common_MoveToReadyPoint);
                npc->StartWork();
            }
            npc->SetHiringStatus(Hiring::HiredTemporary);
        }
    } else {
        npc = _CreateStaff(type, false);
        if (!npc) return;
        npc->SetHiringStatus(Hiring::HiredTemporary);
        npc->StartWork();
    }
    // Also runs when the NPC was already permanent and kept that status.
    UserTask_ProcessComplete(VQTaskType::VQTask::Task_HireStaffTemporarily, VQType::None, VQRecipeType::None,
                             type, DescriptorElement::VQOrderAppServiceType::None, -1);
}

// Returns true if the barista ends up on the desk, and false for a wrong type, a closed desk or
// missing records.
bool VQTaskMyGameMain::ProcessAssignBaristaWorkstation(VQStaffType barista, VQType desk) {
    ArchiveCityDataWrapper* records = VQGameManager::CurrentCityData();
    if (!DescriptorElement::Staff_IsTypeBarista(barista) ||
        !VQInteractableType::IsInteractableKindCashierDesk(desk) || !Managers::HasInstance() || !records) {
        return false;
    }
    ArchiveCityDataStaff& staff = records->Staff();
    // Already there: nothing is saved, and the barista's current work is not interrupted.
    if (staff.Barista_GetWorkingCashierDesk(barista) == desk) return true;
    if (!records->GlobalData().CashierDesk_IsOpened(desk)) return false;
    const VQStaffType other = staff.Barista_FindBaristaWorkingOnDesk(desk);
    if (other != VQStaffType::None && other != barista) {
        staff.Barista_RemoveWorkingCashierDesk(other, false);
        staff.Barista_SetWorkingCashierDesk(barista, desk, false);
        // Looked up only after the barista has taken the desk, so the search sees the new
        // assignment. If no desk is free, the displaced barista stays without one.
        const VQType free = staff.Barista_GetEmptyCashierDesk(other);
        if (free != VQType::None) staff.Barista_SetWorkingCashierDesk(other, free, false);
    } else {
        staff.Barista_SetWorkingCashierDesk(barista, desk, false);
    }
    staff.Save();
    VQGameManagerStaff* roster = Roster();
    if (roster) {
        // Both baristas restart after the records are final, so their behaviour starts over
        // against the new desks.
        Restart(roster->FindStaff(barista));
        if (other != VQStaffType::None && other != barista) Restart(roster->FindStaff(other));
    }
    return true;
}

}  // namespace cafe
