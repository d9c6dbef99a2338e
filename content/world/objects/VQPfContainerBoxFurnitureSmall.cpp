#include "content/world/objects/ContainerBoxTemplate.h"
#include "content/world/objects/WorldObjectTemplates.h"

namespace cafe::content {

// Furniture box: larger and darker, for a packed piece of furniture.
eng::GameObject* BuildVQPfContainerBoxFurnitureSmall(eng::Transform* parent) {
    return BuildContainerBox(parent, {VQObjectPoolItemType::VQPfContainerBoxFurnitureSmall,
                                      VQInteractableType::VQType::ContainerBox_BoxFurnitureSmall,
                                      {1.0f, 0.6f, 0.8f},
                                      "BoxFurnitureSmall",
                                      2.2f});
}

}  // namespace cafe::content
