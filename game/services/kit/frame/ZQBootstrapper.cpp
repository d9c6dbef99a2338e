/*
 * Instantiates the kit's template and keeps it across scene changes; it does nothing while a hub
 * is live, so repeated calls are harmless.
 */
#include "game/services/kit/frame/ZQBootstrapper.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "game/services/kit/frame/ZQManager.h"

namespace cafe::Pellmark::Quaykit {

void ZQBootstrapper::ExecuteZQManager() {
    if (ZQManager::instance()) return;
    if (eng::GameObject* go = eng::Templates::Instantiate(kTemplate)) eng::SceneManager::DontDestroyOnLoad(go);
}

}  // namespace cafe::Pellmark::Quaykit
