/*
 * Keeps one record per hired staff member and, beside it, hire counters and a barista-to-desk map.
 * Hiring fills the record and then tries to seat a barista at a free cashier desk; removal drops
 * the record and the desk but leaves the counters. A temporary hire is not ended by a timer here:
 * IsStaffHiredTemporarily compares the world clock with the stored start on each query. The clock,
 * the static tables and the current city come from ArchiveLinks and may be null, so the methods
 * that use them have an answer for that case.
 */
#include "game/data/archive/cafe/ArchiveCityDataStaff.h"

#include "engine/io/OrderedSet.h"
#include "game/data/archive/cafe/ArchiveCityDataWrapper.h"
#include "game/data/archive/framework/ArchiveCodec.h"
#include "game/data/archive/framework/ArchiveLinks.h"

namespace cafe {

using Status = ArchiveCityDataStaff::_VQStaffHiredStatus;

bool ArchiveCityDataStaff::_VQStaffInfoData::_OnLoad(eng::BinaryReader& r) {
    // The field order is the file format and has to match _OnSave below. The short-circuit stops
    // at the first failed read, leaving later fields at their former values.
    return r.ReadEnum(HiringStatus) && r.ReadInt32(HiredStartDay) && r.ReadFloat(HiredStartSecond) &&
           r.ReadFloat(HiredDuration) && r.ReadInt32(StaffLevel) && ArchiveCodec::GetAll(r, _reserved);
}

bool ArchiveCityDataStaff::_VQStaffInfoData::_OnSave(eng::BinaryWriter& w) const {
    w.WriteEnum(HiringStatus);
    w.WriteInt32(HiredStartDay);
    w.WriteFloat(HiredStartSecond);
    w.WriteFloat(HiredDuration);
    w.WriteInt32(StaffLevel);
    ArchiveCodec::PutAll(w, _reserved);
    return true;
}

bool ArchiveCityDataStaff::IsStaffHiredPermanantly(VQStaffType staff) const {
    const _VQStaffInfoData* info = _retainedStaffs.Find(staff);
    return info && info->HiringStatus == Status::HiredPermanantly;
}

bool ArchiveCityDataStaff::IsStaffHiredTemporarily(VQStaffType staff) const {
    const _VQStaffInfoData* info = _retainedStaffs.Find(staff);
    // The negated comparison refuses a NaN duration too, along with zero and negative ones.
    if (!info || info->HiringStatus != Status::HiredTemporarily || !(info->HiredDuration > 0)) return false;
    const IArchiveWorldClock* clock = ArchiveLinks::WorldClock();
    if (!clock) return false;
    // With a duration of 600, 599 elapsed seconds still count as hired and 600 do not.
    return clock->ElapsedSecondsForWorkingHour(info->HiredStartDay, info->HiredStartSecond) <
           info->HiredDuration;
}

std::vector<DescriptorElement::VQStaffType> ArchiveCityDataStaff::GetAllHiredStaff(
    bool getPermanantStaff, bool getTemporaryStaff) const {
    std::vector<VQStaffType> out;
    for (const auto& [staff, info] : _retainedStaffs) {
        // Goes by the stored status alone, so a temporary hire whose time has run out is still
        // listed until its record is removed or changed.
        if ((getPermanantStaff && info.HiringStatus == Status::HiredPermanantly) ||
            (getTemporaryStaff && info.HiringStatus == Status::HiredTemporarily)) {
            out.push_back(staff);
        }
    }
    return out;
}

int ArchiveCityDataStaff::GetHiredStartDay(VQStaffType staff) const {
    const _VQStaffInfoData* info = _retainedStaffs.Find(staff);
    // -1 marks a missing record, since 0 is a start day a record can hold.
    return info ? info->HiredStartDay : -1;
}

float ArchiveCityDataStaff::GetHiredStartSeconds(VQStaffType staff) const {
    const _VQStaffInfoData* info = _retainedStaffs.Find(staff);
    return info ? info->HiredStartSecond : 0.f;
}

float ArchiveCityDataStaff::GetTemporarilyStaffHiredDuration(VQStaffType staff) const {
    const _VQStaffInfoData* info = _retainedStaffs.Find(staff);
    return info && info->HiringStatus == Status::HiredTemporarily ? info->HiredDuration : 0.f;
}

void ArchiveCityDataStaff::AssignFreeDeskIfBarista(VQStaffType staff) {
    // A barista who already has a desk keeps it, so hiring the same one again does not move it.
    if (!DescriptorElement::Staff_IsTypeBarista(staff) || _baristaWorkingDesk.Contains(staff)) return;
    const VQType desk = Barista_GetEmptyCashierDesk(staff);
    if (desk != VQType::None) _baristaWorkingDesk.Set(staff, desk);
}

void ArchiveCityDataStaff::HireStaffPermanantly(VQStaffType staff, bool updateArchive) {
    // Creates the record if missing and otherwise reuses it, so a temporary hire made permanent
    // keeps its level and its old start time.
    _VQStaffInfoData& info = _retainedStaffs[staff];
    info.HiredDuration = 0;
    info.HiringStatus = Status::HiredPermanantly;
    AssignFreeDeskIfBarista(staff);
    if (updateArchive) Save();
}

void ArchiveCityDataStaff::HireStaffTemporariy(VQStaffType staff, float duration, bool isFreeHiring,
                                               bool updateArchive) {
    // A permanent hire is left as it is, and the counters do not move either.
    if (IsStaffHiredPermanantly(staff)) return;
    const IArchiveWorldClock* clock = ArchiveLinks::WorldClock();
    _VQStaffInfoData& info = _retainedStaffs[staff];
    info.HiringStatus = Status::HiredTemporarily;
    if (clock) {
        info.HiredStartDay = clock->CurrentDay();
        info.HiredStartSecond = clock->ElapsedSeconds();
    } else if (ArchiveCityDataWrapper* city = ArchiveLinks::CurrentCityData()) {
        // No running cafe: the saved clock is where the next day resumes, so the hire starts there.
        info.HiredStartDay = city->DayAndNight().GetCurrentDay();
        info.HiredStartSecond = city->DayAndNight().GetElapsedSeconds();
    } else {
        info.HiredStartDay = 0;
        info.HiredStartSecond = 0.f;
    }
    // Rehiring replaces the start and the duration and adds nothing up: 300 seconds left and a new
    // hire of 600 give 600 from now.
    info.HiredDuration = duration;
    _totalTemporaryHiredCount.Set(staff, _totalTemporaryHiredCount.GetOr(staff, 0) + 1);
    // A free hire counts in both maps: after two paid hires and one free one the total is 3 and
    // the free count 1.
    if (isFreeHiring) _freeHiredCount.Set(staff, _freeHiredCount.GetOr(staff, 0) + 1);
    AssignFreeDeskIfBarista(staff);
    if (updateArchive) Save();
}

bool ArchiveCityDataStaff::RemoveStaff(VQStaffType staff, bool updateArchive) {
    if (!_retainedStaffs.Remove(staff)) return false;
    // Frees the desk for the next barista. The level goes with the record, so a later hire starts
    // again at level 1, while the hire counters stay.
    _baristaWorkingDesk.Remove(staff);
    if (updateArchive) Save();
    return true;
}

int ArchiveCityDataStaff::GetStaffLevel(VQStaffType type) const {
    const _VQStaffInfoData* info = _retainedStaffs.Find(type);
    return info && info->StaffLevel > 0 ? info->StaffLevel : 0;
}

int ArchiveCityDataStaff::UpgradeStaffLevelOf(VQStaffType type, bool updateArchive) {
    const IArchiveStaticLookup* tables = ArchiveLinks::StaticLookup();
    if (!tables) return 0;
    const int max = tables->GetMaxUpgradeLevelOf(type);
    _VQStaffInfoData* info = _retainedStaffs.Find(type);
    if (max <= 0 || !info) return 0;
    // At the maximum it reports that level without saving. With a maximum of 5, level 4 becomes 5
    // and is saved if asked; the next call returns 5 and changes nothing. A return of 0 means no
    // tables, no levels for the type or no record.
    if (info->StaffLevel >= max) return max;
    ++info->StaffLevel;
    if (updateArchive) Save();
    return info->StaffLevel;
}

bool ArchiveCityDataStaff::IsStaffLevelMax(VQStaffType type) const {
    const IArchiveStaticLookup* tables = ArchiveLinks::StaticLookup();
    if (!tables) return false;
    const int max = tables->GetMaxUpgradeLevelOf(type);
    const _VQStaffInfoData* info = _retainedStaffs.Find(type);
    return max > 0 && info && info->StaffLevel >= max;
}

void ArchiveCityDataStaff::Barista_SetWorkingCashierDesk(VQStaffType barista, VQType cashierDesk,
                                                         bool updateArchive) {
    // Replaces the barista's desk without asking whether another barista has it;
    // Barista_GetEmptyCashierDesk makes that check.
    _baristaWorkingDesk.Set(barista, cashierDesk);
    if (updateArchive) Save();
}

void ArchiveCityDataStaff::Barista_RemoveWorkingCashierDesk(VQStaffType barista, bool updateArchive) {
    if (_baristaWorkingDesk.Remove(barista) && updateArchive) Save();
}

VQInteractableType::VQType ArchiveCityDataStaff::Barista_GetEmptyCashierDesk(VQStaffType barista) const {
    // Needs a running world clock, so a hire made without one gets no desk here.
    if (!ArchiveLinks::WorldClock() || !DescriptorElement::Staff_IsTypeBarista(barista) ||
        _baristaWorkingDesk.Contains(barista)) {
        return VQType::None;
    }
    eng::OrderedSet<VQType> taken;
    for (const auto& [staff, desk] : _baristaWorkingDesk)
        taken.Add(desk);
    const ArchiveCityDataWrapper* city = ArchiveLinks::CurrentCityData();
    for (VQType desk : VQInteractableType::GetAllCashierDeskTypes()) {
        // Without a current city the opened test is skipped and the first untaken desk in list
        // order wins.
        if (city && !city->GlobalData().CashierDesk_IsOpened(desk)) continue;
        if (taken.Contains(desk)) continue;
        return desk;
    }
    return VQType::None;
}

DescriptorElement::VQStaffType ArchiveCityDataStaff::Barista_FindBaristaWorkingOnDesk(
    VQType cashierDesk) const {
    if (_baristaWorkingDesk.Empty() || !VQInteractableType::IsInteractableKindCashierDesk(cashierDesk)) {
        return VQStaffType::None;
    }
    for (const auto& [staff, desk] : _baristaWorkingDesk) {
        if (desk == cashierDesk && DescriptorElement::Staff_IsTypeBarista(staff)) return staff;
    }
    return VQStaffType::None;
}

int ArchiveCityDataStaff::Barista_GetBaristaCount(bool includePermanant, bool includeTemporary) const {
    int n = 0;
    for (const auto& [staff, info] : _retainedStaffs) {
        if (!DescriptorElement::Staff_IsTypeBarista(staff)) continue;
        if ((includePermanant && info.HiringStatus == Status::HiredPermanantly) ||
            (includeTemporary && info.HiringStatus == Status::HiredTemporarily)) {
            ++n;
        }
    }
    return n;
}

void ArchiveCityDataStaff::_OnClear() {
    _retainedStaffs.Clear();
    _freeHiredCount.Clear();
    _totalTemporaryHiredCount.Clear();
    _baristaWorkingDesk.Clear();
}

bool ArchiveCityDataStaff::_OnLoad(eng::BinaryReader& r) {
    if (!ReadHeader(r, _signature, _version)) return false;
    // An entry takes 44 bytes: 4 for the staff value and 40 for the record.
    const bool staffs = r.ReadItems(4 + _VQStaffInfoData::kStoredSize, [&](eng::BinaryReader& in) {
        VQStaffType staff{};
        _VQStaffInfoData info;
        if (!in.ReadEnum(staff) || !info._OnLoad(in)) return false;
        _retainedStaffs.Set(staff, info);
        return true;
    });
    return staffs && ArchiveCodec::GetMap(r, _freeHiredCount) &&
           ArchiveCodec::GetMap(r, _totalTemporaryHiredCount) && ArchiveCodec::GetMap(r, _baristaWorkingDesk);
}

bool ArchiveCityDataStaff::_OnSave(eng::BinaryWriter& w) {
    WriteHeader(w, _signature, _version);
    w.WriteInt32(int32_t(_retainedStaffs.Count()));
    for (const auto& [staff, info] : _retainedStaffs) {
        w.WriteEnum(staff);
        info._OnSave(w);
    }
    ArchiveCodec::PutMap(w, _freeHiredCount);
    ArchiveCodec::PutMap(w, _totalTemporaryHiredCount);
    ArchiveCodec::PutMap(w, _baristaWorkingDesk);
    WriteReserved(w, 5);
    return true;
}

}  // namespace cafe
