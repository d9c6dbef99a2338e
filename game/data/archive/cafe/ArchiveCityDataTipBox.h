/*
 * Holds one record per cashier desk type, so desks of the same type share a tip box. Tips gather
 * through AddTip until ResetTipAsCollected sets the amount back to zero.
 */
#pragma once
// The money waiting in each cashier desk's tip box.
#include "engine/io/OrderedMap.h"
#include "game/data/archive/framework/FileArchiveBase.h"
#include "game/data/vocabulary/VQInteractableType.h"

namespace cafe {

class ArchiveCityDataTipBox : public FileArchiveBase {
public:
    using VQType = VQInteractableType::VQType;
    // Shared with the staff record; the file paths tell them apart.
    static constexpr int32_t kSignature = 131233;

    struct _VQCashierDeskTipInfoData {
        // Nine four-byte values: the four fields below and five reserved ones. The load passes
        // this plus 4 for the desk key, 40 bytes per entry, so it must follow any change to the
        // stored fields.
        static constexpr size_t kStoredSize = 4 * 9;
        int TipBoxLevel = 1;
        float TipAmount = 0;
        // Stays at -1 until a reset passes a day to store.
        int LastFreeCollectDay = -1;
        float LastFreeCollectedSeconds = 0;
        int32_t _reserved[5] = {};

        bool _OnLoad(eng::BinaryReader& reader);
        bool _OnSave(eng::BinaryWriter& writer) const;
    };

    float GetTip(VQType cashierDeskType) const;
    int GetTipBoxLevel(VQType cashierDeskType) const;
    void AddTip(VQType cashierDeskType, float tip, bool updateArchive);
    void ResetTipAsCollected(VQType cashierDeskType, bool updateCollectedDayAndTime, int collectedDay,
                             float collectedSeconds, bool updateArchive);
    const _VQCashierDeskTipInfoData* TipInfoOf(VQType cashierDeskType) const {
        return _tipBoxData.Find(cashierDeskType);
    }

protected:
    void _OnClear() override { _tipBoxData.Clear(); }
    bool _OnLoad(eng::BinaryReader& reader) override;
    bool _OnSave(eng::BinaryWriter& writer) override;

private:
    int32_t _signature = kSignature;
    int32_t _version = 1;
    eng::OrderedMap<VQType, _VQCashierDeskTipInfoData> _tipBoxData;
};

}  // namespace cafe
