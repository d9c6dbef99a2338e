#include "game/data/archive/cafe/ArchiveCityDataDayAndNight.h"

namespace cafe {

void ArchiveCityDataDayAndNight::_OnClear() {
    _currentDay = 1;
    _elapsedSecond = 0;
    _playerClickedCloseCafe = false;
}

bool ArchiveCityDataDayAndNight::_OnLoad(eng::BinaryReader& r) {
    if (!ReadHeader(r, _signature, _version)) return false;
    return r.ReadInt32(_currentDay) && r.ReadFloat(_elapsedSecond) && r.ReadBool(_playerClickedCloseCafe);
}

bool ArchiveCityDataDayAndNight::_OnSave(eng::BinaryWriter& w) {
    WriteHeader(w, _signature, _version);
    w.WriteInt32(_currentDay);
    w.WriteFloat(_elapsedSecond);
    w.WriteBool(_playerClickedCloseCafe);
    WriteReserved(w, 3);
    return true;
}

}  // namespace cafe
