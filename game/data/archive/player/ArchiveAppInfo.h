#pragma once
// Install date, first version and play time of the app.
#include <string>

#include "engine/core/DateTime.h"
#include "game/data/archive/framework/FileArchiveBase.h"

namespace cafe {

class ArchiveAppInfo : public FileArchiveBase {
public:
    static constexpr int32_t kSignature = 269523217;

    ArchiveAppInfo();

    eng::DateTime InstallDate;
    std::string AppVersion = "0.0.0";
    float TotalSecondsSinceAppInstall = 0;

protected:
    void _OnClear() override;
    bool _OnLoad(eng::BinaryReader& reader) override;
    bool _OnSave(eng::BinaryWriter& writer) override;

private:
    int32_t _signature = kSignature;
    int32_t _version = 1;
    // Marks the play-time field as present; always 1 in memory and on disk.
    int32_t useTotalSecondsField = 1;
};

}  // namespace cafe
