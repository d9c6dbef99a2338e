/*
 * Saves and restores the settings as a flat run of fields behind a signature and version header.
 * _OnLoad reads in the order _OnSave writes and stops at the first failed read, leaving the fields
 * before it already changed. Sensitivity and quality pass through their setters on loading, so
 * file values and caller values obey the same limits.
 */
#include "game/data/archive/player/ArchiveOption.h"

#include <algorithm>
#include <cmath>

namespace cafe {

// A successful load replaces this moment with the stored date.
ArchiveOption::ArchiveOption() : _firstInstallationDate(eng::Clock::UtcNow()) {}

void ArchiveOption::SetSensitivity(float sensitivity) {
    // The finite test is needed because std::clamp would hand NaN back unchanged; 1.4 becomes 1,
    // while NaN and infinity become 0.5.
    _sensitivity = std::isfinite(sensitivity) ? std::clamp(sensitivity, 0.f, 1.f) : kDefaultSensitivity;
}

void ArchiveOption::SetQualityLevelIndex(int level) {
    _qualityLevel = std::clamp(level, kQualityLevelLow, kQualityLevelHigh);
}

void ArchiveOption::_OnClear() {
    _sfx = _music = _vibration = true;
    _sensitivity = kDefaultSensitivity;
    _qualityLevel = 0;
    _qualityLevelOverriden = false;
}

bool ArchiveOption::_OnLoad(eng::BinaryReader& r) {
    if (!ReadHeader(r, _signature, _version)) return false;
    if (!r.ReadBool(_sfx) || !r.ReadBool(_music) || !r.ReadBool(_vibration)) return false;
    // Clamped like the setters, so a damaged file cannot index past the quality levels.
    float sensitivity = 0;
    if (!r.ReadFloat(sensitivity)) return false;
    SetSensitivity(sensitivity);
    int32_t quality = 0;
    if (!r.ReadInt32(quality)) return false;
    SetQualityLevelIndex(quality);
    if (!r.ReadDateTime(_firstInstallationDate)) return false;
    return r.ReadBool(_showHandTrailOnPlaying) && r.ReadBool(_qualityLevelOverriden);
}

bool ArchiveOption::_OnSave(eng::BinaryWriter& w) {
    WriteHeader(w, _signature, _version);
    w.WriteBool(_sfx);
    w.WriteBool(_music);
    w.WriteBool(_vibration);
    w.WriteFloat(_sensitivity);
    w.WriteInt32(_qualityLevel);
    w.WriteDateTime(_firstInstallationDate);
    w.WriteBool(_showHandTrailOnPlaying);
    w.WriteBool(_qualityLevelOverriden);
    WriteReserved(w, 5);
    return true;
}

}  // namespace cafe
