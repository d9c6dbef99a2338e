#pragma once
// The cardboard box both box templates share; they differ in size, colour and weight.
#include <string_view>

#include "engine/core/Math.h"
#include "game/core/pool/ObjectPoolItemType.h"
#include "game/data/vocabulary/VQInteractableType.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace cafe::content {

struct ContainerBoxLook {
    VQObjectPoolItemType itemType;
    VQInteractableType::VQType boxType;
    eng::Vector3 size;  // outer width (x, the hinge sides), height, depth
    // The part of Models/Boxes that is seen; its lid flaps are the part named with "Flap" after it.
    std::string_view model;
    float mass;
};

eng::GameObject* BuildContainerBox(eng::Transform* parent, const ContainerBoxLook& look);

}  // namespace cafe::content
