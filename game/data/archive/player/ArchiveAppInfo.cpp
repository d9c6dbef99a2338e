/*
 * Keeps an install moment, a version string and accumulated play seconds, and moves them through
 * one field order that load and save share. An integer before the play time tells load whether
 * that float follows; at 0 the field keeps the value it had.
 */
#include "game/data/archive/player/ArchiveAppInfo.h"

namespace cafe {

// A fresh record counts as installed now until a load replaces the date.
ArchiveAppInfo::ArchiveAppInfo() : InstallDate(eng::Clock::UtcNow()) {}

void ArchiveAppInfo::_OnClear() {
    TotalSecondsSinceAppInstall = 0;
    InstallDate = eng::Clock::UtcNow();
    AppVersion = "0.0.0";
}

bool ArchiveAppInfo::_OnLoad(eng::BinaryReader& r) {
    if (!ReadHeader(r, _signature, _version)) return false;
    if (!r.ReadDateTime(InstallDate) || !r.ReadString(AppVersion)) return false;
    int32_t marker = 0;
    if (!r.ReadInt32(marker)) return false;
    if (marker != 0 && !r.ReadFloat(TotalSecondsSinceAppInstall)) return false;
    return true;
}

bool ArchiveAppInfo::_OnSave(eng::BinaryWriter& w) {
    WriteHeader(w, _signature, _version);
    w.WriteDateTime(InstallDate);
    w.WriteString(AppVersion);
    w.WriteInt32(useTotalSecondsField);
    w.WriteFloat(TotalSecondsSinceAppInstall);
    WriteReserved(w, 4);
    return true;
}

}  // namespace cafe
