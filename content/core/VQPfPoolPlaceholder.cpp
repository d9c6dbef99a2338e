/*
 * Returns the object to the pool, or destroys it when no pool exists. A wait goes through
 * `_ReturnLater`, whose second call passes zeros and so returns at once.
 */
#include "content/core/VQPfPoolPlaceholder.h"

#include "engine/core/GameObject.h"
#include "game/core/hub/Managers.h"

namespace cafe::content {

void VQPfPoolPlaceholder::DestroySelf(float delay, float durationEffect) {
    float wait = delay + (durationEffect > 0 ? durationEffect : 0);
    // An inactive object skips the wait and is returned immediately.
    if (wait > 0 && gameObject()->activeInHierarchy()) {
        StartRoutine(_ReturnLater(wait));
        return;
    }
    if (Managers::HasInstance() && Managers::Instance()->ObjectPool()) {
        Managers::Instance()->ObjectPool()->ReturnObject(this);
    } else {
        eng::Object::Destroy(gameObject());
    }
}

eng::Routine VQPfPoolPlaceholder::_ReturnLater(float delay) {
    co_await eng::WaitForSeconds{delay};
    DestroySelf(0, 0);
}

}  // namespace cafe::content
