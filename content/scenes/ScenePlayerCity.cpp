/*
 * Builds a city scene with a player that also works when no splash scene ran before it. The
 * persistent objects are made only where they are missing, in the order tables, hub, world hub.
 * After that come the city from its template, the camera rig and the player director, and the city
 * director receives the city at the end.
 */
#include "content/characters/CharacterContent.h"
#include "content/characters/PlayerPreviewDirector.h"
#include "content/scenes/PlayerCityDirector.h"
#include "content/scenes/Scenes.h"
#include "content/world/managers/WorldHubObject.h"
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/ui/UIFactory.h"
#include "game/characters/input/VQPfGlobalTouchHandler.h"
#include "game/core/hub/Managers.h"
#include "game/core/pool/ObjectPoolItemType.h"
#include "game/data/archive/framework/ArchivePaths.h"
#include "game/data/static/VQStaticData.h"
#include "game/world/city/VQPfCity.h"
#include "game/world/managers/VQGameManager.h"

namespace cafe::content {

void BuildPlayerCity(eng::Scene&) {
    // Opened on its own: the demo keeps its cafe in a folder of its own, never in the game's save.
    if (!Managers::HasInstance()) ArchivePaths::SetRoot((eng::DataFolder::Path() / "player_city").string());
    if (!VQStaticData::HasInstance()) BuildStaticData();
    // The save folder must be settled by now, because BuildHub reads the service settings from the
    // archive root.
    if (!Managers::HasInstance()) BuildHub();
    if (!VQGameManager::HasInstance()) BuildWorldHubObject();
    AddWarmSun();
    eng::UIFactory::EnsureEventSystem();
    eng::GameObject::Create("VQPfGlobalTouchHandler")->AddComponent<VQPfGlobalTouchHandler>();
    eng::GameObject* root =
        eng::Templates::Instantiate(ObjectPoolItemTypes::PathOf(VQObjectPoolItemType::VQPfCity1));
    auto* city = root ? root->GetComponent<VQPfCity>() : nullptr;

    auto* controller = eng::GameObject::Create("Controller");
    const PlayCameraRig rig = BuildPlayCameraRig(controller);
    auto* playerGo = eng::GameObject::Create("PlayerPreviewDirector");
    // Kept inactive until camera, hand and start are set, so the director cannot wake half filled.
    playerGo->SetActive(false);
    auto* player = playerGo->AddComponent<PlayerPreviewDirector>();
    player->SetCameraManager(rig.manager);
    player->SetParentHand(rig.hand);
    // With no city the director keeps the start it already has.
    if (city) player->SetStart(city->GetStartingPosition(), city->GetStartingRotationAngle());
    playerGo->SetActive(true);
    eng::GameObject::Create("PlayerCityDirector")->AddComponent<PlayerCityDirector>()->SetCity(city);
}

}  // namespace cafe::content
