#pragma once
// The look of the 28 stock items: each model stands on its own origin (the base centre), small
// enough for the slot spacing of the layout its stock lies in.
#include <vector>

#include "content/world/objects/ObjectShapes.h"
#include "game/core/pool/ObjectPoolItemType.h"
#include "game/data/vocabulary/VQInteractableType.h"

namespace cafe::content {

struct StockItemModel {
    VQObjectPoolItemType itemType;
    VQInteractableType::VQType stockType;
    std::vector<ShapePart> parts;
};

const std::vector<StockItemModel>& StockItemModels();

}  // namespace cafe::content
