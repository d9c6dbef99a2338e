/*
 * Destroys the whole owning object on waking, not just this component.
 */
#include "VQFPSDisplay.h"

#include "engine/core/GameObject.h"

namespace cafe {

void VQFPSDisplay::Awake() {
    eng::Object::Destroy(gameObject());
}

}  // namespace cafe
