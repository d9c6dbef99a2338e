/*
 * Ties the director to its surroundings: the level and HUD on awake, the order queue while
 * enabled, the camera and light maps on request, and the saved activity time on pause or quit.
 * TaskAwake finds the parent level that the camera step later relies on. Managers and scene
 * objects are looked up when needed, and a missing one makes the step do nothing.
 */
#include "game/director/main/VQTaskMyGameMain.h"

#include "engine/core/Time.h"
#include "game/characters/camera/ControllerCameraChanger.h"
#include "game/characters/camera/VQCMHandlerFreeLook.h"
#include "game/characters/player/VQPfCharacterPlayer.h"
#include "game/core/flow/ControllerGame.h"
#include "game/core/flow/VQStageBase.h"
#include "game/core/hub/Managers.h"
#include "game/core/links/IVQPfUIMenuPlaying.h"
#include "game/data/archive/framework/ArchiveManager.h"
#include "game/data/archive/player/ArchiveMapStatus.h"
#include "game/director/framework/VQLevelMapMyGame.h"
#include "game/world/city/VQPfCafe.h"
#include "game/world/city/VQPfCity.h"
#include "game/world/lightmap/VQLightmapApplier.h"
#include "game/world/managers/VQGameManager.h"
#include "game/world/managers/VQGameManagerLightMap.h"
#include "game/world/managers/VQGameManagerOrder.h"

namespace cafe {

VQPfCity* VQTaskMyGameMain::City() const {
    return _city.Get();
}
VQPfCharacterPlayer* VQTaskMyGameMain::MainCharacter() const {
    return _mainCharacter.Get();
}
VQLevelMapMyGame* VQTaskMyGameMain::ParentLevel() const {
    return _parentLevel.Get();
}

// Goes from stage to level to HUD and camera. Without a level of the expected type it stops early,
// leaving the HUD unwired and the camera position at its zero default.
void VQTaskMyGameMain::TaskAwake() {
    VQStageBase* stage = ParentStage.Get();
    _parentLevel = stage ? dynamic_cast<VQLevelMapMyGame*>(stage->ParentLevel.Get()) : nullptr;
    VQLevelMapMyGame* level = _parentLevel.Get();
    if (!level) return;
    if (IVQPfUIMenuPlaying* hud = level->MenuPlaying()) _WireHUD(hud);
    ControllerGame* controller = level->gameController();
    if (auto* changer =
            controller ? dynamic_cast<ControllerCameraChanger*>(controller->MyCameraChanger()) : nullptr) {
        // Taken at awake so that CameraLookAtOriginalPosition can return the starting point after
        // the camera has moved on.
        _cameraLookAtOriginalPosition = changer->GetLookAtObjectPosition();
    }
}

void VQTaskMyGameMain::_BeginCameraTask(IVQCMHandlerFreeLook* preset, bool /*instantly*/) {
    // Presets are always applied at once to the custom camera.
    VQLevelMapMyGame* level = _parentLevel.Get();
    ControllerGame* controller = level ? level->gameController() : nullptr;
    auto* changer =
        controller ? dynamic_cast<ControllerCameraChanger*>(controller->MyCameraChanger()) : nullptr;
    // The cast gives null for a null preset or one of another type, and that null is still passed
    // to the changer.
    if (changer) changer->SetActiveCameraCustom(dynamic_cast<VQCMHandlerFreeLook*>(preset));
}

void VQTaskMyGameMain::TryToApplyCurrentLightMap(int sectionIndex) {
    VQPfCity* city = _city.Get();
    VQPfCafe* cafe = city ? city->Cafe() : nullptr;
    auto* applier = cafe ? cafe->GetComponent<VQLightmapApplier>() : nullptr;
    VQGameManager* world = VQGameManager::HasInstance() ? VQGameManager::Instance() : nullptr;
    VQGameManagerLightMap* lightMaps = world ? world->LightMapManager() : nullptr;
    // Needs both the cafe's applier and the light-map manager; a call made before the city is set
    // changes nothing and is not repeated later.
    if (applier && lightMaps) lightMaps->ApplyLightMap(sectionIndex, applier);
}

void VQTaskMyGameMain::OnEnable() {
    VQGameManager* world = VQGameManager::HasInstance() ? VQGameManager::Instance() : nullptr;
    if (VQGameManagerOrder* orders = world ? world->Order() : nullptr) {
        // Connects this director to the order manager; if the manager does not exist yet, this
        // method does not try again until the next enable.
        orders->OnHandleOrder.Set(this, &VQTaskMyGameMain::_OnHandleOrder);
    }
}

// If director B enables before director A is disabled, the slot holds B's callback. The comparison
// covers object and method, so A's disable leaves B connected.
void VQTaskMyGameMain::OnDisable() {
    VQGameManager* world = VQGameManager::HasInstance() ? VQGameManager::Instance() : nullptr;
    VQGameManagerOrder* orders = world ? world->Order() : nullptr;
    // A newer director may already hold the slot.
    if (orders && orders->OnHandleOrder ==
                      VQGameManagerOrder::HandleOrderCallback(this, &VQTaskMyGameMain::_OnHandleOrder)) {
        orders->OnHandleOrder.Clear();
    }
}

void VQTaskMyGameMain::_SaveLastActiveTime() {
    ArchiveManager* archive = Managers::HasInstance() ? Managers::Instance()->Archive() : nullptr;
    ArchiveMapStatus* status = archive ? archive->MapStatus() : nullptr;
    if (!status) return;
    // The time is set in the record before the record is saved; the other way round, the file
    // would keep the previous time.
    status->SaveLastActiveTimeToNow();
    archive->SaveArchiveMapStatus();
}

void VQTaskMyGameMain::OnApplicationPause(bool paused) {
    // Only going into pause saves; resuming leaves the stored time untouched, so it still marks
    // when play stopped.
    if (paused) _SaveLastActiveTime();
}

void VQTaskMyGameMain::OnApplicationQuit() {
    _SaveLastActiveTime();
}

void VQTaskMyGameMain::_MyUpdate() {
    // The gift-crate timer advances by the frame's elapsed time, so its pace does not depend on
    // the frame rate.
    _UpdateADContainerBox(eng::Time::deltaTime());
}

}  // namespace cafe
