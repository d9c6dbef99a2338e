#pragma once
// A service hub object with its twelve services (and the main-thread dispatcher when asked), the
// way the content builds it.
#include "engine/core/GameObject.h"
#include "game/core/hub/ADManagerBase.h"
#include "game/core/hub/AnimationCurveManager.h"
#include "game/core/hub/AudioManager.h"
#include "game/core/hub/ColorManager.h"
#include "game/core/hub/HapticManager.h"
#include "game/core/hub/LevelDataAssetManager.h"
#include "game/core/hub/LevelManager.h"
#include "game/core/hub/MainThreadDispatcher.h"
#include "game/core/hub/Managers.h"
#include "game/core/hub/MaterialManager.h"
#include "game/core/hub/PrefabManager.h"
#include "game/core/hub/SpriteManager.h"
#include "game/core/pool/ObjectPoolManager.h"
#include "game/data/archive/framework/ArchiveManager.h"

namespace cafe::test {

// `Audio` may be a recording stand-in derived from AudioManager, `AD` a scripted ad service.
template <class Audio = AudioManager, class AD = ADManagerBase>
inline Managers* BuildTestHub(bool withDispatcher = true) {
    auto* hub = eng::GameObject::Create("Managers");
    hub->AddComponent<LevelManager>();
    hub->AddComponent<LevelDataAssetManager>();
    hub->AddComponent<ArchiveManager>();
    hub->AddComponent<MaterialManager>();
    hub->AddComponent<SpriteManager>();
    hub->AddComponent<ColorManager>();
    hub->AddComponent<PrefabManager>();
    hub->AddComponent<AnimationCurveManager>();
    hub->AddComponent<AD>();
    hub->AddComponent<Audio>();
    hub->AddComponent<HapticManager>();
    hub->AddComponent<ObjectPoolManager>();
    if (withDispatcher) hub->AddComponent<MainThreadDispatcher>();
    return hub->AddComponent<Managers>();
}

}  // namespace cafe::test
