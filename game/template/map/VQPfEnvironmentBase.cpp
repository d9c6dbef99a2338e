/*
 * Letting go of a scenery piece destroys its whole game object, not just this component.
 */
#include "game/template/map/VQPfEnvironmentBase.h"

#include "engine/core/GameObject.h"

namespace cafe {

void VQPfEnvironmentBase::DestroySelf(float /*delay*/, float /*durationEffect*/) {
    eng::Object::Destroy(gameObject());
}

}  // namespace cafe
