/*
 * Awake claims the static slot unless another live component holds it, and then it leaves the slot
 * alone.
 */
#include "game/core/util/VQEventSystemSingleton.h"

#include "engine/core/GameObject.h"

namespace cafe {

void VQEventSystemSingleton::Awake() {
    if (VQEventSystemSingleton* first = _instance.Get(); first && first != this) {
        eng::Object::Destroy(gameObject());
        return;
    }
    _instance = this;
}

}  // namespace cafe
