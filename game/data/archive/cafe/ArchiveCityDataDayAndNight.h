#pragma once
// The cafe's day counter and day clock.
#include "game/data/archive/framework/FileArchiveBase.h"

namespace cafe {

class ArchiveCityDataDayAndNight : public FileArchiveBase {
public:
    static constexpr int32_t kSignature = 1211442;
    // Bounds of a loaded day and clock: a million days is far past any cafe, and well inside
    // the arithmetic of working seconds.
    static constexpr int32_t kMaxDay = 1'000'000;
    static constexpr float kSecondsPerDay = 86400.f;

    int GetCurrentDay() const { return _currentDay; }
    void SetCurrentDay(int day, bool upgradeArchive) {
        _currentDay = day;
        if (upgradeArchive) Save();
    }
    // Game seconds since midnight.
    float GetElapsedSeconds() const { return _elapsedSecond; }
    void SetElapsedSeconds(float seconds, bool updateArchive) {
        _elapsedSecond = seconds;
        if (updateArchive) Save();
    }
    bool DoesPlayerClickedCloseCafe() const { return _playerClickedCloseCafe; }
    void SetPlayerClickedCloseCafe(bool closeCafe, bool updateArchive) {
        _playerClickedCloseCafe = closeCafe;
        if (updateArchive) Save();
    }

protected:
    void _OnClear() override;
    bool _OnLoad(eng::BinaryReader& reader) override;
    bool _OnSave(eng::BinaryWriter& writer) override;

private:
    int32_t _signature = kSignature;
    int32_t _version = 1;
    int32_t _currentDay = 1;
    float _elapsedSecond = 0;
    bool _playerClickedCloseCafe = false;
};

}  // namespace cafe
