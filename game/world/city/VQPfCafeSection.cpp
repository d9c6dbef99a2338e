/*
 * Shows or hides one section's root and, on waking, links its wall area back to the section.
 */
#include "game/world/city/VQPfCafeSection.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/world/mechanics/VQPfFurnitureInstallableArea.h"

namespace cafe {

// Falls back to the component's own transform, so it also works before Awake or when Awake left
// _rootShow empty.
void VQPfCafeSection::ShowSection(bool show) {
    eng::Transform* root = _rootShow.Get();
    if (!root) root = transform();
    eng::GameObject* go = root->gameObject();
    if (go->activeSelf() != show) go->SetActive(show);
}

VQPfFurnitureInstallableArea* VQPfCafeSection::InstallAreaWall() const {
    return _installAreaWall.Get();
}

void VQPfCafeSection::Awake() {
    if (_awakeVerified) return;
    _awakeVerified = true;
    VQPfFurnitureInstallableArea* wall = _installAreaWall.Get();
    if (!wall) return;
    wall->ConnectedSection = this;
    if (!_rootShow) _rootShow = transform();
}

}  // namespace cafe
