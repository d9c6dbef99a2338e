/*
 * Gives a living item back to the object pool when the hub and its pool exist, and otherwise
 * destroys its game object; a dead item is ignored.
 */
#include "game/director/tutorial/VQPoolReturn.h"

#include "engine/core/GameObject.h"
#include "game/core/hub/Managers.h"
#include "game/core/pool/VQObjectPoolItemBase.h"

namespace cafe {

void VQPoolReturn::ReturnOrDestroy(VQObjectPoolItemBase* item) {
    if (!eng::IsAlive(item)) return;
    if (Managers::HasInstance() && Managers::Instance()->ObjectPool()) {
        Managers::Instance()->ObjectPool()->ReturnObject(item);
    } else {
        eng::Object::Destroy(item->gameObject());
    }
}

}  // namespace cafe
