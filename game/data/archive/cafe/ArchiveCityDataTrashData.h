#pragma once
// The trash and cash tip a seated customer left on one chair of one table.
#include <vector>

#include "engine/io/BinaryReader.h"
#include "engine/io/BinaryWriter.h"
#include "game/data/vocabulary/VQInteractableType.h"

namespace cafe {

class ArchiveCityDataTrashData {
public:
    static constexpr size_t kMinStoredSize = 8 + 4 + 4 + 4 + 12;

    bool OnLoad(eng::BinaryReader& reader);
    bool OnSave(eng::BinaryWriter& writer) const;

    uint64_t TableID = 0;
    int ChairIndex = 0;
    std::vector<VQInteractableType::VQType> Trashes;
    float CashTip = 0;
    int32_t _reserved[3] = {};
};

}  // namespace cafe
