/*
 * Remembers the last active time and turns it into elapsed seconds. Until a time is stamped or
 * loaded, it lies far in the future, which the elapsed query reads as no time passed.
 */
#include "game/data/archive/player/ArchiveMapStatus.h"

namespace cafe {

ArchiveMapStatus::ArchiveMapStatus() : _lastActiveTime(DefaultLastActiveTime()) {}

eng::DateTime ArchiveMapStatus::DefaultLastActiveTime() {
    // 36500 days is about a hundred years ahead.
    return eng::Clock::UtcNow().AddDays(36500);
}

// Updates memory only; the caller has to save the record.
void ArchiveMapStatus::SaveLastActiveTimeToNow() {
    _lastActiveTime = eng::Clock::UtcNow();
}

float ArchiveMapStatus::GetElapsedSecondsFromLastActiveTime() const {
    const eng::DateTime now = eng::Clock::UtcNow();
    // Also gives 0 when the clock was set back before the stored time.
    if (!(_lastActiveTime < now)) return 0;
    return float((now - _lastActiveTime).TotalSeconds());
}

void ArchiveMapStatus::_OnClear() {
    _lastActiveTime = DefaultLastActiveTime();
}

bool ArchiveMapStatus::_OnLoad(eng::BinaryReader& r) {
    if (!ReadHeader(r, _signature, -1)) return false;
    return r.ReadDateTime(_lastActiveTime);
}

bool ArchiveMapStatus::_OnSave(eng::BinaryWriter& w) {
    WriteHeader(w, _signature, -1);
    w.WriteDateTime(_lastActiveTime);
    WriteReserved(w, 4);
    return true;
}

}  // namespace cafe
