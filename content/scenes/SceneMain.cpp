/*
 * Fills the scene with one object whose component leaves for the play scene on start.
 */
#include "content/scenes/Scenes.h"

#include "content/scenes/SceneMainRedirect.h"
#include "engine/core/GameObject.h"

namespace cafe::content {

void BuildMain(eng::Scene&) {
    eng::GameObject::Create("SceneMainRedirect")->AddComponent<SceneMainRedirect>();
}
}  // namespace cafe::content
