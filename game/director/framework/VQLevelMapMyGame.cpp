/*
 * Installs the level's navigation data while the level is enabled, passes success and failure on
 * to the game controller, and forwards the director's UI calls to the play HUD. The UI methods go
 * through MenuPlaying, which walks from the controller to the HUD on each call. Nothing from that
 * walk is kept, so SetController must have run before these calls have an effect.
 */
#include "game/director/framework/VQLevelMapMyGame.h"

#include "engine/core/Time.h"
#include "engine/nav/NavMesh.h"
#include "game/core/flow/ControllerGame.h"
#include "game/core/flow/ControllerUI.h"
#include "game/core/links/IVQPfUIMenuPlaying.h"

namespace cafe {

ControllerGame* VQLevelMapMyGame::gameController() const { return _controller.Get(); }
void VQLevelMapMyGame::SetController(ControllerGame* controller) { _controller = controller; }

// Each link is tested before the next is followed. The result is looked up afresh and not cached,
// so a replaced menu is picked up on the next call; callers should likewise not hold on to it.
IVQPfUIMenuPlaying* VQLevelMapMyGame::MenuPlaying() const {
    ControllerGame* controller = _controller.Get();
    ControllerUI* ui = controller ? controller->UI() : nullptr;
    eng::GameObject* menu = ui ? ui->MenuPlaying() : nullptr;
    return menu ? menu->GetComponent<IVQPfUIMenuPlaying>() : nullptr;
}

void VQLevelMapMyGame::_MyOnEnable() {
    // With no entries the method leaves before the removal below, so navigation data loaded by
    // others stays in place.
    if (_navMeshData.empty()) return;
    // Clears first so that enabling again does not stack a second copy of the same meshes. The
    // removal is global, not limited to this level's entries.
    eng::NavMesh::RemoveAllNavMeshData();
    for (const auto& entry : _navMeshData) {
        // An entry without data is skipped; the rest are still added, each at its own offset.
        if (entry.navMeshData) eng::NavMesh::AddNavMeshData(entry.navMeshData, entry.navMeshDataOffset);
    }
}

// The instances made on enable are not remembered, so removal takes everything, including data
// added elsewhere in the meantime. The emptiness test mirrors the one on enable.
void VQLevelMapMyGame::_MyOnDisable() {
    if (!_navMeshData.empty()) eng::NavMesh::RemoveAllNavMeshData();
}

void VQLevelMapMyGame::_ProcessLevelSuccess() {
    if (ControllerGame* c = _controller.Get()) c->ProcessSuccess(this);
}

void VQLevelMapMyGame::_ProcessLevelFail() {
    if (ControllerGame* c = _controller.Get()) c->ProcessFail(this);
}

void VQLevelMapMyGame::UIShowNextTask(bool show) {
    if (IVQPfUIMenuPlaying* hud = MenuPlaying()) hud->NextTask_Show(show);
}

eng::Vector3 VQLevelMapMyGame::UINextTaskGetPosition() const {
    const IVQPfUIMenuPlaying* hud = MenuPlaying();
    std::optional<eng::Vector3> pos = hud ? hud->NextTask_GetPosition() : std::nullopt;
    // Reached both without a HUD and when the HUD has no position to give. On a screen 1920 pixels
    // high the fallback is (0, 1920, 0).
    return pos ? *pos : eng::Vector3{0, float(eng::Screen::height()), 0};
}

eng::Component* VQLevelMapMyGame::UIOrderApp_GetButton() const {
    const IVQPfUIMenuPlaying* hud = MenuPlaying();
    return hud ? hud->ButtonPhoneForOrder() : nullptr;
}

void VQLevelMapMyGame::UIOrderApp_ShowButton(bool show) {
    if (IVQPfUIMenuPlaying* hud = MenuPlaying()) hud->OrderApp_ShowButton(show);
}

eng::Component* VQLevelMapMyGame::UISpecialSkinEvent_GetButton() const {
    const IVQPfUIMenuPlaying* hud = MenuPlaying();
    return hud ? hud->ButtonSpecialSkinEvent() : nullptr;
}

void VQLevelMapMyGame::UISpecialSkinEvent_ShowButton(bool show) {
    if (IVQPfUIMenuPlaying* hud = MenuPlaying()) hud->SpecialSkinEvent_ShowButton(show);
}

void VQLevelMapMyGame::UISpecialSkinEvent_SetEventStartTime(eng::DateTime startTime, double durationSeconds) {
    if (IVQPfUIMenuPlaying* hud = MenuPlaying())
        hud->SpecialSkinEvent_SetEventStartTime(startTime, durationSeconds);
}

bool VQLevelMapMyGame::UISpecialSkinEvent_IsVisible() const {
    const IVQPfUIMenuPlaying* hud = MenuPlaying();
    // A missing HUD counts as not visible, so false does not prove that a HUD exists.
    return hud && hud->SpecialSkinEvent_IsVisible();
}

void VQLevelMapMyGame::UISpecialSkinEvent_SetProgress(float value, bool progressively, bool showScaleEffect) {
    if (IVQPfUIMenuPlaying* hud = MenuPlaying())
        hud->SpecialSkinEvent_SetProgress(value, progressively, showScaleEffect);
}

void VQLevelMapMyGame::UISpecialSkinEvent_ShowBadge(bool show) {
    if (IVQPfUIMenuPlaying* hud = MenuPlaying()) hud->SpecialSkinEvent_ShowBadge(show);
}

void VQLevelMapMyGame::UIDayAndTime_CafeLevel_Refresh(bool showEffect, float additionalExp) {
    if (IVQPfUIMenuPlaying* hud = MenuPlaying()) hud->DayAndTime_CafeLevel_Refresh(showEffect, additionalExp);
}

void VQLevelMapMyGame::UIDayAndTime_CafeLevel_SetFull(bool showEffect, float additionalExp) {
    if (IVQPfUIMenuPlaying* hud = MenuPlaying()) hud->DayAndTime_CafeLevel_SetFull(showEffect, additionalExp);
}

}  // namespace cafe
