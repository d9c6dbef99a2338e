/*
 * Brings up a playable character in two stages. Awake bakes the floor if asked, obtains a pool,
 * then creates and places the player; Start hands it the hand point, activates its camera and
 * enables input. The player reference links the stages: if creation fails it stays empty and Start
 * does nothing.
 */
#include "content/characters/PlayerPreviewDirector.h"

#include "content/characters/CharacterDesigner.h"
#include "content/characters/PlayerPreviewActions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/nav/NavMeshSurface.h"
#include "game/characters/camera/ControllerCameraManager.h"
#include "game/characters/player/VQPfCharacterPlayer.h"
#include "game/core/hub/Managers.h"
#include "game/core/pool/ObjectPoolManager.h"

namespace cafe::content {

void PlayerPreviewDirector::SetCameraManager(ControllerCameraManager* manager) { _cameraManager = manager; }
VQPfCharacterPlayer* PlayerPreviewDirector::Player() const { return _player.Get(); }
ControllerCameraManager* PlayerPreviewDirector::CameraManager() const { return _cameraManager.Get(); }

// Prefers the pool of the Managers hub when there is one. Otherwise it adds a pool to this object
// on first use and keeps it in `_pool`, so later calls reuse the same one.
ObjectPoolManager* PlayerPreviewDirector::_Pool() {
    if (Managers::HasInstance())
        if (ObjectPoolManager* pool = Managers::Instance()->ObjectPool()) return pool;
    // Opened on its own, without the start-up scenes' service hub.
    if (!_pool) _pool = gameObject()->AddComponent<ObjectPoolManager>();
    return _pool.Get();
}

void PlayerPreviewDirector::Awake() {
    // Baked before the player is created, so the mesh is already in place when the player wakes.
    // SetStart clears the flag and skips this, leaving NavMeshBaked false.
    if (_bakeFloor) {
        auto* surface = gameObject()->AddComponent<eng::NavMeshSurface>();
        surface->settings().agentRadius = 0.3f;
        surface->settings().agentHeight = 1.8f;
        surface->settings().agentClimb = 0.3f;
        _navMeshBaked = surface->BuildNavMesh();
    }

    ObjectPoolManager* pool = _Pool();
    if (!pool) return;
    eng::BuildScope scope;  // the player wakes once its action slot is filled
    _player = pool->CreatePlayerCharacter<VQPfCharacterPlayer>(DescriptorElement::VQCharacterType::PlayerCharacter1,
                                                               nullptr);
    VQPfCharacterPlayer* player = _player.Get();
    if (!player) return;
    CharacterDesigner::SetActionBar(*player, player->gameObject()->AddComponent<PlayerPreviewActions>());
    // Placed within the build scope, so the player wakes at the start point. Start repeats the
    // position through the player's own SetPosition.
    player->transform()->SetPosition(_startPoint);
    player->SetHorizontalRotateAngle(_startAngle);
}

void PlayerPreviewDirector::Start() {
    VQPfCharacterPlayer* player = _player.Get();
    if (!player) return;
    player->SetPosition(_startPoint);
    player->SetParentHand(_parentHand.Get());
    // The camera manager is optional: without one the player still gets its hand and input.
    if (ControllerCameraManager* manager = _cameraManager.Get()) manager->ActivateNewCamera(player->GetCharacterCamera());
    // Comes last, so input starts after the position, hand and camera have been handed over.
    player->EnableInput(true);
}

}  // namespace cafe::content
