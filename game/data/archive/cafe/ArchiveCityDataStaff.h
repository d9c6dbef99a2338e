/*
 * Declares the staff archive: a map of hire records, two hire counters and a barista-to-desk map,
 * all keyed by staff type. The hire status in a record says permanent or temporary, and for a
 * temporary hire the start day, start second and duration together decide whether it still runs.
 * Level and desk calls work on those same maps, and an upgrade needs a record, so hiring comes
 * before upgrading. Methods taking updateArchive change memory and save when it is true; with
 * false the caller saves later.
 */
#pragma once
// The cafe's staff: how and since when each member is hired, its level, its temporary-hire
// counts and the cashier desk each barista works at.
#include <vector>

#include "engine/io/OrderedMap.h"
#include "game/data/archive/framework/FileArchiveBase.h"
#include "game/data/vocabulary/DescriptorElement.h"
#include "game/data/vocabulary/VQInteractableType.h"

namespace cafe {

class ArchiveCityDataStaff : public FileArchiveBase {
public:
    using VQStaffType = DescriptorElement::VQStaffType;
    using VQType = VQInteractableType::VQType;
    // Shared with the tip-box record; the file paths tell them apart.
    static constexpr int32_t kSignature = 131233;

    // The values are written to the save as they stand, so changing one breaks stored hires.
    enum class _VQStaffHiredStatus : int32_t {
        None = 0,
        HiredPermanantly = 101,
        HiredTemporarily = 102,
    };

    struct _VQStaffInfoData {
        // Ten 4-byte slots, 40 bytes: five named fields and five reserved ones. The archive's
        // _OnLoad passes this size to ReadItems, so it must follow a change of the fields.
        static constexpr size_t kStoredSize = 4 * 10;
        _VQStaffHiredStatus HiringStatus = _VQStaffHiredStatus::None;
        int HiredStartDay = 0;
        float HiredStartSecond = 0;
        float HiredDuration = 0;
        // GetStaffLevel answers 0 where there is no record, so a fresh hire at 1 stands apart.
        int StaffLevel = 1;
        int32_t _reserved[5] = {};

        bool _OnLoad(eng::BinaryReader& reader);
        bool _OnSave(eng::BinaryWriter& writer) const;
    };

    bool IsStaffHiredPermanantly(VQStaffType staff) const;
    // False while the cafe world's clock is not there.
    bool IsStaffHiredTemporarily(VQStaffType staff) const;
    bool IsStaffHired(VQStaffType staff) const {
        return IsStaffHiredPermanantly(staff) || IsStaffHiredTemporarily(staff);
    }
    // In map order; empty when nobody matches.
    std::vector<VQStaffType> GetAllHiredStaff(bool getPermanantStaff, bool getTemporaryStaff) const;
    int GetHiredStartDay(VQStaffType staff) const;
    float GetHiredStartSeconds(VQStaffType staff) const;
    float GetTemporarilyStaffHiredDuration(VQStaffType staff) const;
    void HireStaffPermanantly(VQStaffType staff, bool updateArchive);
    void HireStaffTemporariy(VQStaffType staff, float duration, bool isFreeHiring, bool updateArchive);
    bool RemoveStaff(VQStaffType staff, bool updateArchive);
    int GetStaffLevel(VQStaffType type) const;
    int UpgradeStaffLevelOf(VQStaffType type, bool updateArchive);
    bool IsStaffLevelMax(VQStaffType type) const;
    int GetTemporaryHireFreeCount(VQStaffType type) const { return _freeHiredCount.GetOr(type, 0); }
    int GetTemporaryHireTotalCount(VQStaffType type) const {
        return _totalTemporaryHiredCount.GetOr(type, 0);
    }
    VQType Barista_GetWorkingCashierDesk(VQStaffType barista) const {
        return _baristaWorkingDesk.GetOr(barista, VQType::None);
    }
    void Barista_SetWorkingCashierDesk(VQStaffType barista, VQType cashierDesk, bool updateArchive);
    void Barista_RemoveWorkingCashierDesk(VQStaffType barista, bool updateArchive);
    VQType Barista_GetEmptyCashierDesk(VQStaffType barista) const;
    VQStaffType Barista_FindBaristaWorkingOnDesk(VQType cashierDesk) const;
    int Barista_GetBaristaCount(bool includePermanant, bool includeTemporary) const;

    // Null without a record; otherwise it points into the map, so do not keep it past a removal or
    // clear.
    const _VQStaffInfoData* StaffInfoOf(VQStaffType staff) const { return _retainedStaffs.Find(staff); }

protected:
    void _OnClear() override;
    bool _OnLoad(eng::BinaryReader& reader) override;
    bool _OnSave(eng::BinaryWriter& writer) override;

private:
    void AssignFreeDeskIfBarista(VQStaffType staff);

    int32_t _signature = kSignature;
    int32_t _version = 1;
    eng::OrderedMap<VQStaffType, _VQStaffInfoData> _retainedStaffs;
    eng::OrderedMap<VQStaffType, int32_t> _freeHiredCount;
    eng::OrderedMap<VQStaffType, int32_t> _totalTemporaryHiredCount;
    // A barista has one desk at most. RemoveStaff clears the entry with the record.
    eng::OrderedMap<VQStaffType, VQType> _baristaWorkingDesk;
};

}  // namespace cafe
