/*
 * Holds the settings in memory with defaults that apply until a load replaces them. The on/off
 * values are plain flags, while sensitivity and quality level go through range-limiting setters,
 * which the load code uses as well. The protected hooks clear, read and write the record for
 * FileArchiveBase.
 */
#pragma once
// The player's settings.
#include "engine/core/DateTime.h"
#include "game/data/archive/framework/FileArchiveBase.h"

namespace cafe {

class ArchiveOption : public FileArchiveBase {
public:
    static constexpr int32_t kSignature = 499466046;
    static constexpr int kQualityLevelLow = 0;
    static constexpr int kQualityLevelHigh = 2;

    ArchiveOption();

    bool Sfx() const { return _sfx; }
    void SetSfx(bool on) { _sfx = on; }
    bool Music() const { return _music; }
    void SetMusic(bool on) { _music = on; }
    bool Vibration() const { return _vibration; }
    void SetVibration(bool on) { _vibration = on; }
    bool ShowHandTrailOnPlaying() const { return _showHandTrailOnPlaying; }
    void SetShowHandTrailOnPlaying(bool on) { _showHandTrailOnPlaying = on; }
    // A separate flag: setting it leaves the level alone, and SetQualityLevelIndex does not touch
    // it.
    bool QualityLevelOverriden() const { return _qualityLevelOverriden; }
    void SetQualityLevelOverriden(bool on) { _qualityLevelOverriden = on; }
    // Clamped to 0..1 (a non-finite value gives the default).
    float Sensitivity() const { return _sensitivity; }
    void SetSensitivity(float sensitivity);
    // Clamped to 0..2.
    int QualityLevelIndex() const { return _qualityLevel; }
    void SetQualityLevelIndex(int level);
    eng::DateTime FirstInstallationDate() const { return _firstInstallationDate; }

protected:
    void _OnClear() override;
    bool _OnLoad(eng::BinaryReader& reader) override;
    bool _OnSave(eng::BinaryWriter& writer) override;

private:
    // Used at construction, on clear and for a non-finite input.
    static constexpr float kDefaultSensitivity = 0.5f;

    int32_t _signature = kSignature;
    int32_t _version = 1;
    bool _sfx = true;
    bool _music = true;
    bool _vibration = true;
    float _sensitivity = kDefaultSensitivity;
    // Stays within 0..2, since the setter, the clear and the load keep to that range.
    int32_t _qualityLevel = 0;
    eng::DateTime _firstInstallationDate;
    bool _showHandTrailOnPlaying = false;
    bool _qualityLevelOverriden = false;
};

}  // namespace cafe
