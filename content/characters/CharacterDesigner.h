#pragma once
// Designer access for the character templates and the play scene's camera rig: the values a
// designer sets on the player, its touch controls and crosshair, and the camera changer.
#include "engine/camera/FreeLookCamera.h"
#include "engine/core/Layers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "game/characters/camera/ControllerCameraChanger.h"
#include "game/characters/input/VQPfUIAim.h"
#include "game/characters/input/VQPfUIInputHandlerSimulator.h"
#include "game/characters/player/VQPfCharacterPlayer.h"
#include "game/core/helpers/TagName.h"
#include "game/core/util/VQPfUIProgressBarEx.h"

template <>
struct eng::Designer<struct CharacterContentTag> {
    static void SetControls(cafe::VQPfUIInputHandlerSimulator& c, eng::Transform* pivot, eng::Joystick* stick,
                            bool invokeTapEvent) {
        c._pivot = pivot;
        c._joystick = stick;
        c._invokeTapEvent = invokeTapEvent;
    }
    static void SetAim(cafe::VQPfUIAim& a, eng::RectTransform* pivot, eng::Image* crosshair,
                       cafe::VQPfUIProgressBarEx* hold) {
        a._pivot = pivot;
        a._imgAim = crosshair;
        a._progressHolding = hold;
        // Install areas only: the first hit is then an area, not the floor or the counter it lies on.
        const int areas = eng::LayerMask::NameToLayer(cafe::TagName::LayerFurnitureInstallable);
        if (areas >= 0) a._layerMaskForPlaceFurture = 1 << areas;
    }
    static void SetPlayer(cafe::VQPfCharacterPlayer& p, cafe::VQPfUIInputHandlerSimulator* controls,
                          cafe::VQPfUIAim* aim, eng::VirtualCamera* camera, eng::Transform* lookAt,
                          eng::Transform* eye, eng::Transform* waist) {
        p._inputSimulator = controls;
        p._aim = aim;
        p._characterCamera = camera;
        p._cameraLookAt = lookAt;
        p._posEye = eye;
        p._posWaist = waist;
    }
    // The player's template carries its action bar; the preview swaps in its own.
    static void SetActionBar(cafe::VQPfCharacterPlayer& p, cafe::IVQPfUIInteractableActions* bar) {
        p._uiInteractableAction = bar;
    }
    static void SetMoveByNavMesh(cafe::VQPfCharacterPlayer& p, bool v) { p._moveByNavMesh = v; }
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
