/*
 * Keeps a running tip sum per desk type and stores it with the desk's box level and last
 * collection time. AddTip creates a desk's record on first use, while the getters and the reset
 * leave an unknown desk without one. The map is written as a count followed by desk and record
 * pairs, in the order _OnLoad reads them.
 */
#include "game/data/archive/cafe/ArchiveCityDataTipBox.h"

#include "game/data/archive/framework/ArchiveCodec.h"

namespace cafe {

bool ArchiveCityDataTipBox::_VQCashierDeskTipInfoData::_OnLoad(eng::BinaryReader& r) {
    return r.ReadInt32(TipBoxLevel) && r.ReadFloat(TipAmount) && r.ReadInt32(LastFreeCollectDay) &&
           r.ReadFloat(LastFreeCollectedSeconds) && ArchiveCodec::GetAll(r, _reserved);
}

bool ArchiveCityDataTipBox::_VQCashierDeskTipInfoData::_OnSave(eng::BinaryWriter& w) const {
    w.WriteInt32(TipBoxLevel);
    w.WriteFloat(TipAmount);
    w.WriteInt32(LastFreeCollectDay);
    w.WriteFloat(LastFreeCollectedSeconds);
    ArchiveCodec::PutAll(w, _reserved);
    return true;
}

float ArchiveCityDataTipBox::GetTip(VQType cashierDeskType) const {
    const auto* info = _tipBoxData.Find(cashierDeskType);
    return info ? info->TipAmount : 0.f;
}

// An unknown desk reports level 1, the same level a new record starts with, so creating the record
// later does not change the answer.
int ArchiveCityDataTipBox::GetTipBoxLevel(VQType cashierDeskType) const {
    const auto* info = _tipBoxData.Find(cashierDeskType);
    return info ? info->TipBoxLevel : 1;
}

// The map's index operator adds a default record for a desk seen for the first time, so its first
// tip is added to 0.
void ArchiveCityDataTipBox::AddTip(VQType cashierDeskType, float tip, bool updateArchive) {
    _tipBoxData[cashierDeskType].TipAmount += tip;
    if (updateArchive) Save();
}

// Empties the box but keeps its level. Without updateCollectedDayAndTime the stored day and
// seconds stay as they were. A desk without a record is left alone and nothing is saved.
void ArchiveCityDataTipBox::ResetTipAsCollected(VQType cashierDeskType, bool updateCollectedDayAndTime,
                                                int collectedDay, float collectedSeconds,
                                                bool updateArchive) {
    auto* info = _tipBoxData.Find(cashierDeskType);
    if (!info) return;
    info->TipAmount = 0;
    if (updateCollectedDayAndTime) {
        info->LastFreeCollectDay = collectedDay;
        info->LastFreeCollectedSeconds = collectedSeconds;
    }
    if (updateArchive) Save();
}

bool ArchiveCityDataTipBox::_OnLoad(eng::BinaryReader& r) {
    if (!ReadHeader(r, _signature, _version)) return false;
    return r.ReadItems(4 + _VQCashierDeskTipInfoData::kStoredSize, [&](eng::BinaryReader& in) {
        VQType desk{};
        _VQCashierDeskTipInfoData info;
        if (!in.ReadEnum(desk) || !info._OnLoad(in)) return false;
        _tipBoxData.Set(desk, info);
        return true;
    });
}

bool ArchiveCityDataTipBox::_OnSave(eng::BinaryWriter& w) {
    WriteHeader(w, _signature, _version);
    w.WriteInt32(int32_t(_tipBoxData.Count()));
    for (const auto& [desk, info] : _tipBoxData) {
        w.WriteEnum(desk);
        info._OnSave(w);
    }
    WriteReserved(w, 5);
    return true;
}

}  // namespace cafe
