/*
 * Gives kit components the hub, passes destruction on to OnDestroyNotQuitting only while neither
 * this component nor the engine is quitting, and tells a component whether the live hub is its own
 * parent.
 */
#include "game/services/kit/frame/BaseManager.h"

#include "engine/core/GameObject.h"
#include "game/services/kit/frame/ZQManager.h"

namespace cafe::Pellmark::Quaykit {

ZQManager* BaseManager::zqManager() {
    return ZQManager::instance();
}

void BaseManager::OnDestroy() {
    if (!_isQuitting && !eng::Component::IsQuitting()) OnDestroyNotQuitting();
}

ZQManager* BaseManager::_OwnHub() const {
    ZQManager* hub = ZQManager::instance();
    if (!hub || !eng::IsAlive(gameObject())) return nullptr;
    return GetComponentInParent<ZQManager>(true) == hub ? hub : nullptr;
}

}  // namespace cafe::Pellmark::Quaykit
