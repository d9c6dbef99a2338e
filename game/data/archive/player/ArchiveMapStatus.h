#pragma once
// When the player was last active on one map. Its header has a signature and no version.
#include "engine/core/DateTime.h"
#include "game/data/archive/framework/FileArchiveBase.h"

namespace cafe {

class ArchiveMapStatus : public FileArchiveBase {
public:
    static constexpr int32_t kSignature = 608138910;

    ArchiveMapStatus();

    void SaveLastActiveTimeToNow();
    float GetElapsedSecondsFromLastActiveTime() const;
    eng::DateTime LastActiveTime() const { return _lastActiveTime; }

protected:
    void _OnClear() override;
    bool _OnLoad(eng::BinaryReader& reader) override;
    bool _OnSave(eng::BinaryWriter& writer) override;

private:
    static eng::DateTime DefaultLastActiveTime();

    int32_t _signature = kSignature;
    eng::DateTime _lastActiveTime;
};

}  // namespace cafe
