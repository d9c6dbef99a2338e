/*
 * Asks the scene manager for the play scene as soon as the component starts.
 */
#include "content/scenes/SceneMainRedirect.h"

#include "game/core/flow/VQSceneManager.h"

namespace cafe::content {

void SceneMainRedirect::Start() {
    VQSceneManager::LoadPlay();
}

}  // namespace cafe::content
