/*
 * Keeps one instance, registered by Awake or found on the first Instance() call, whichever comes
 * first.
 */
#include "game/services/analytics/VQPfSocial.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace cafe {

VQPfSocial* VQPfSocial::Instance() {
    if (auto* s = _instance.Get()) return s;
    auto* found = eng::FindObjectOfType<VQPfSocial>();
    if (!found) return nullptr;
    _instance = found;
    eng::SceneManager::DontDestroyOnLoad(found->gameObject());
    return found;
}

void VQPfSocial::Awake() {
    if (auto* other = _instance.Get(); other && other != this) {
        // A later duplicate removes its whole game object, not just this component.
        eng::Object::Destroy(gameObject());
        return;
    }
    _instance = this;
    eng::SceneManager::DontDestroyOnLoad(gameObject());
}

void VQPfSocial::OnDestroy() {
    // A destroyed duplicate must not clear the reference to the surviving instance.
    if (_instance.Get() == this) _instance = nullptr;
}

}  // namespace cafe
