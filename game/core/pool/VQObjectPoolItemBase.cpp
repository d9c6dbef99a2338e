/*
 * Guards the pooled object's state changes against destroyed objects and routes its end of use to
 * the pool or to destruction.
 */
#include "game/core/pool/VQObjectPoolItemBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/hub/Managers.h"

namespace cafe {

// Reads the object's own flag, so an active object under an inactive parent does not count as
// pooled.
bool VQObjectPoolItemBase::IsObjectPooled() const {
    return eng::IsAlive(this) && eng::IsAlive(gameObject()) && !gameObject()->activeSelf();
}

void VQObjectPoolItemBase::SetObjectActive(bool bActive) {
    if (!eng::IsAlive(this) || !eng::IsAlive(gameObject())) return;
    gameObject()->SetActive(bActive);
}

void VQObjectPoolItemBase::SetObjectParent(eng::Transform* parent) {
    if (!eng::IsAlive(this) || !eng::IsAlive(gameObject())) return;
    transform()->SetParent(eng::IsAlive(parent) ? parent : nullptr);
}

void VQObjectPoolItemBase::_ReturnToPoolOrDestroy() {
    if (Managers::HasInstance() && Managers::Instance()->ObjectPool()) {
        Managers::Instance()->ObjectPool()->ReturnObject(this);
    } else {
        // Destroys the whole game object, not just this component.
        eng::Object::Destroy(gameObject());
    }
}

}  // namespace cafe
