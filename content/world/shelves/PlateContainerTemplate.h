#pragma once
// The furniture that carries plates: a body model (a model part or shapes), its plates (each with its slot pivot and, where
// it sells, a price tag), the clerk's place in front, the customers' wait line, the footprint
// outline and the obstacle that keeps walkers out.
#include <string_view>
#include <vector>

#include "content/world/objects/ObjectShapes.h"
#include "game/core/pool/ObjectPoolItemType.h"
#include "game/data/vocabulary/VQInteractableType.h"

namespace cafe::content {

struct PlateLook {
    eng::Vector3 position;  // the plate's top centre in the container's space
    eng::Vector2 size;      // width (x) and depth (z)
    bool priceTag;
};

struct PlateContainerLook {
    VQObjectPoolItemType itemType;
    VQInteractableType::VQType containerType;
    VQInteractableType::VQType plateType;
    eng::Vector3 size;  // footprint width, height, depth; the front faces +z
    std::vector<ShapePart> body;
    std::vector<PlateLook> plates;
    std::string_view plateMaterial;
    bool waitLine;
    // The part of Models/Shelves that is seen, plates' boards included; without one the body
    // and the plates are drawn from their shapes.
    std::string_view model;
};

eng::GameObject* BuildPlateContainer(eng::Transform* parent, const PlateContainerLook& look);

}  // namespace cafe::content
