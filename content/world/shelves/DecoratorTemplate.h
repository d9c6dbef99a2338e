#pragma once
// Decorations: a model with a collider, the footprint outline and, on the floor, an obstacle.
// Wall pieces stand on their back face (origin at the back centre), floor pieces on their base.
#include <string_view>

#include "engine/core/Math.h"
#include "game/core/pool/ObjectPoolItemType.h"
#include "game/data/vocabulary/VQInteractableType.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace cafe::content {

struct DecoratorLook {
    VQObjectPoolItemType itemType;
    VQInteractableType::VQType type;
    eng::Vector3 size;  // width, height, depth
    bool onWall;
    std::string_view model;  // the part of Models/Decorations that is seen
};

eng::GameObject* BuildDecorator(eng::Transform* parent, const DecoratorLook& look);

}  // namespace cafe::content
