#pragma once
// Content of the characters: the player template (pool type 10011), the play scene's camera rig
// and the player preview scene.
namespace eng {
class GameObject;
class Scene;
class Transform;
}  // namespace eng

namespace cafe {
class ControllerCameraChanger;
class ControllerCameraManager;
}  // namespace cafe

namespace cafe::content {

inline constexpr const char* kScenePlayerPreview = "scene_player_preview";

void RegisterCharacterContent();

// The first-person player "VQPfMainCharacter1": body, eye camera, touch controls and crosshair.
eng::GameObject* BuildMainCharacter1(eng::Transform* parent);

// The main camera with its brain, the level-start, character-play and custom free-look cameras
// and their look-at anchor; the changer and the manager go onto `controller`.
struct PlayCameraRig {
    ControllerCameraChanger* changer = nullptr;
    ControllerCameraManager* manager = nullptr;
    // Where carried objects hang: under the main camera, so they stay in sight and follow the look.
    eng::Transform* hand = nullptr;
};
PlayCameraRig BuildPlayCameraRig(eng::GameObject* controller);

// A walled floor with its navigation mesh, the camera rig, the touch router and the player at
// the start point, as the director sets them up.
void BuildPlayerPreview(eng::Scene& scene);

}  // namespace cafe::content
