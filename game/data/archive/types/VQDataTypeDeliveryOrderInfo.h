/*
 * Carries the order's id, time, prices and two separate recipe lists as public fields, and
 * converts them to and from the binary form.
 */
#pragma once
// One delivery-service order served at the delivery desk and waiting for a rider.
#include <vector>

#include "engine/io/BinaryReader.h"
#include "engine/io/BinaryWriter.h"
#include "game/data/vocabulary/VQInteractableType.h"

namespace cafe {

class VQDataTypeDeliveryOrderInfo {
public:
    // 8 for the id, 4 each for two ints, three floats and two list counts, and 20 for the reserved
    // values: 56 bytes with both lists empty.
    static constexpr size_t kMinStoredSize = 8 + 4 * 7 + 20;

    bool _OnLoad(eng::BinaryReader& reader);
    bool _OnSave(eng::BinaryWriter& writer) const;
    bool HasValidRecipe() const { return !OrderedDessertRecipes.empty() || !OrderedFrontRecipes.empty(); }

    uint64_t OrderID = 0;
    int OrderNumber = 0;
    int OrderTime_Day = 1;
    float OrderTime_Seconds = 0;
    std::vector<VQInteractableType::VQRecipeType> OrderedDessertRecipes;
    std::vector<VQInteractableType::VQRecipeType> OrderedFrontRecipes;
    float DeliveryFee = 0;
    float AllRecipePrice = 0;
    int32_t _reserved[5] = {};
};

}  // namespace cafe
