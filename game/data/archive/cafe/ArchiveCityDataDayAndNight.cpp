#include "game/data/archive/cafe/ArchiveCityDataDayAndNight.h"

#include <cmath>

namespace cafe {

void ArchiveCityDataDayAndNight::_OnClear() {
    _currentDay = 1;
    _elapsedSecond = 0;
    _playerClickedCloseCafe = false;
}

bool ArchiveCityDataDayAndNight::_OnLoad(eng::BinaryReader& r) {
    if (!ReadHeader(r, _signature, _version)) return false;
    // A day before the first or past any the game reaches, or a clock outside the day, is
    // refused: the field keeps its default.
    int32_t day = 0;
    if (!r.ReadInt32(day)) return false;
    if (Accept(day >= 1 && day <= kMaxDay, "day")) _currentDay = day;
    float seconds = 0;
    if (!r.ReadFloat(seconds)) return false;
    if (Accept(std::isfinite(seconds) && seconds >= 0 && seconds <= kSecondsPerDay, "clock")) _elapsedSecond = seconds;
    return r.ReadBool(_playerClickedCloseCafe);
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
