#pragma once
// One stock order: the boxes bought in one purchase and the timing of their delivery.
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/io/BinaryReader.h"
#include "engine/io/BinaryWriter.h"
#include "game/data/vocabulary/VQInteractableType.h"

namespace cafe {

class VQDataTypeOrderInfo {
public:
    static constexpr size_t kMinStoredSize = 8 + 4 + 4 + 8 + 8 + 4 + 12;

    VQDataTypeOrderInfo();

    bool OnLoad(eng::BinaryReader& reader);
    bool OnSave(eng::BinaryWriter& writer) const;
    eng::DateTime GetDeliveryTime() const { return DeliveryBaseTime.AddSeconds(DeliveryDuration); }

    uint64_t OrderID = 0;
    std::vector<VQInteractableType::VQType> OrderItems;
    int OrderProcessedCount = 0;
    eng::DateTime OrderTime;
    eng::DateTime DeliveryBaseTime;
    float DeliveryDuration = 0;
    int Reserved1 = 0;
    int Reserved2 = 0;
    int Reserved3 = 0;
};

}  // namespace cafe
