#pragma once
// Level-game template record with nothing but its header and reserved values.
#include "game/data/archive/framework/FileArchiveBase.h"

namespace cafe {

class ArchiveUnlockStatus : public FileArchiveBase {
public:
    static constexpr int32_t kSignature = 43986;

protected:
    bool _OnLoad(eng::BinaryReader& reader) override { return ReadHeader(reader, _signature, _version); }
    bool _OnSave(eng::BinaryWriter& writer) override;

private:
    int32_t _signature = kSignature;
    int32_t _version = 1;
};

}  // namespace cafe
