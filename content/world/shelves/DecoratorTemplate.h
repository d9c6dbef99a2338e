#pragma once
// Decorations: a model with a collider, the footprint outline and, on the floor, an obstacle.
// Wall pieces stand on their back face (origin at the back centre), floor pieces on their base.
#include <vector>

#include "content/world/objects/ObjectShapes.h"
#include "game/core/pool/ObjectPoolItemType.h"
#include "game/data/vocabulary/VQInteractableType.h"

namespace cafe::content {

struct DecoratorLook {
    VQObjectPoolItemType itemType;
    VQInteractableType::VQType type;
    eng::Vector3 size;  // width, height, depth
    bool onWall;
    std::vector<ShapePart> parts;
};

eng::GameObject* BuildDecorator(eng::Transform* parent, const DecoratorLook& look);

}  // namespace cafe::content
