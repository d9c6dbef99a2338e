/*
 * Assembles the cameras of play: a tagged main camera with a brain that eases between views over a
 * default blend of 1, and three free-look cameras that share one look-at point. A hand point hangs
 * from the main camera. The changer and manager are added to the caller's controller object, and
 * CharacterDesigner wires the cameras into the changer. The returned rig carries the changer, the
 * manager and the hand for the caller to pass on.
 */
#include "content/characters/CharacterContent.h"
#include "content/characters/CharacterDesigner.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/FreeLookCamera.h"
#include "engine/core/GameObject.h"
#include "game/characters/camera/ControllerCameraChanger.h"
#include "game/characters/camera/ControllerCameraManager.h"

namespace cafe::content {
namespace {

// A carried box sits ahead of and low in the view, so that what the crosshair is on stays in sight.
const eng::Vector3 kHandOffset{0.f, -0.56f, 0.75f};

// The free-look presets' designer defaults, so an unpreset camera frames the cafe the same way.
eng::FreeLookCamera* FreeLook(const char* name, eng::Transform* lookAt) {
    // The three callers differ in name alone, so a change to these values shifts all their
    // framings together.
    auto* camera = eng::GameObject::Create(name)->AddComponent<eng::FreeLookCamera>();
    camera->SetLookAt(lookAt);
    camera->SetFieldOfView(40.f);
    camera->SetXAxisValue(0.f);
    camera->SetYAxisValue(0.5f);
    camera->SetOrbit(0, {12.f, 22.f});
    camera->SetOrbit(1, {6.f, 38.f});
    camera->SetOrbit(2, {1.f, 22.f});
    return camera;
}

}  // namespace

// `controller` must not be null, as it is dereferenced to add the two components.
PlayCameraRig BuildPlayCameraRig(eng::GameObject* controller) {
    auto* main = eng::GameObject::Create("Main Camera");
    main->SetTag("MainCamera");
    main->AddComponent<eng::Camera>();
    // As a child of the main camera, the hand follows its position and turn, so kHandOffset is
    // measured in the camera's own axes.
    auto* hand = eng::GameObject::Create("ParentHand", main->transform())->transform();
    hand->SetLocalPosition(kHandOffset);
    main->AddComponent<eng::CameraBrain>()->SetDefaultBlend(
        {eng::CameraBlendDefinition::Style::EaseInOut, 1.f});

    auto* lookAtParent = eng::GameObject::Create("VirtualCameraLookAtParent")->transform();
    auto* lookAtObject = eng::GameObject::Create("VirtualCameraLookAt", lookAtParent)->transform();
    // The target sits 2 above its parent, so moving the parent carries the target of all three
    // free-look cameras with it.
    lookAtObject->SetLocalPosition({0, 2, 0});
    eng::FreeLookCamera* levelStart = FreeLook("CMFreeLookLevelStart", lookAtObject);
    eng::FreeLookCamera* characterPlay = FreeLook("CMFreeLookCharacterPlay", lookAtObject);
    eng::FreeLookCamera* characterCustom = FreeLook("CMFreeLookCharacterCustom", lookAtObject);

    PlayCameraRig rig;
    rig.changer = controller->AddComponent<ControllerCameraChanger>();
    rig.manager = controller->AddComponent<ControllerCameraManager>();
    rig.hand = hand;
    // Wired once the cameras and both look-at transforms exist, since the changer is given
    // pointers to them.
    CharacterDesigner::SetCameraRig(*rig.changer, levelStart, characterPlay, characterCustom, lookAtParent,
                                    lookAtObject);
    return rig;
}

}  // namespace cafe::content
