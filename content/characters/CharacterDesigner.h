#pragma once
// Designer access for the character templates and the play scene's camera rig: the values a
// designer sets on the player, its touch controls and crosshair, and the camera changer.
#include "engine/camera/FreeLookCamera.h"
#include "game/characters/camera/ControllerCameraChanger.h"

template <>
struct eng::Designer<struct CharacterContentTag> {
    static void SetCameraRig(cafe::ControllerCameraChanger& c, eng::FreeLookCamera* levelStart,
                             eng::FreeLookCamera* characterPlay, eng::FreeLookCamera* characterCustom,
                             eng::Transform* lookAtParent, eng::Transform* lookAtObject) {
        c._camLevelStart = levelStart;
        c._camCharacterPlay = characterPlay;
        c._camCharacterCustom = characterCustom;
        c._virtualCameraLookAtParent = lookAtParent;
        c._virtualCameraLookAtObject = lookAtObject;
    }
};

namespace cafe::content {

using CharacterDesigner = eng::Designer<CharacterContentTag>;

}  // namespace cafe::content
