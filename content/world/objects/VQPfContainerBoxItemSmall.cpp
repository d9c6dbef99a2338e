#include "content/world/objects/ContainerBoxTemplate.h"
#include "content/world/objects/WorldObjectTemplates.h"

namespace cafe::content {

// Stock box: light cardboard, its inner floor wide enough for the widest stock layouts.
eng::GameObject* BuildVQPfContainerBoxItemSmall(eng::Transform* parent) {
    return BuildContainerBox(parent, {VQObjectPoolItemType::VQPfContainerBoxItemSmall,
                                      VQInteractableType::VQType::ContainerBox_BoxItemSmall,
                                      {0.8f, 0.35f, 0.6f},
                                      "BoxItemSmall",
                                      2.2f});
}

}  // namespace cafe::content
