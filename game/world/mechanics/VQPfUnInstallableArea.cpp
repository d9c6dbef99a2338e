#include "game/world/mechanics/VQPfUnInstallableArea.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace cafe {

void VQPfUnInstallableArea::Awake() {
    _collider = GetComponent<eng::Collider>();
    // Placement rays see the volume; nothing collides with it.
    if (eng::Collider* c = _collider.Get()) c->SetIsTrigger(true);
}

eng::Collider* VQPfUnInstallableArea::GetCollider() const {
    return _collider.Get();
}

}  // namespace cafe
