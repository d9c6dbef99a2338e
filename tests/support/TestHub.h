#pragma once
// A service hub object with its twelve services (and the main-thread dispatcher when asked), the
// way the content builds it.
#include "engine/core/GameObject.h"
#include "game/core/ADManagerBase.h"
#include "game/core/AnimationCurveManager.h"
#include "game/core/AudioManager.h"
#include "game/core/ColorManager.h"
#include "game/core/HapticManager.h"
#include "game/core/LevelDataAssetManager.h"
#include "game/core/LevelManager.h"
#include "game/core/MainThreadDispatcher.h"
#include "game/core/Managers.h"
#include "game/core/MaterialManager.h"
#include "game/core/ObjectPoolManager.h"
#include "game/core/PrefabManager.h"
#include "game/core/SpriteManager.h"
#include "game/data/archive/ArchiveManager.h"

namespace cafe::test {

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
    hub->AddComponent<ADManagerBase>();
    hub->AddComponent<AudioManager>();
    hub->AddComponent<HapticManager>();
    hub->AddComponent<ObjectPoolManager>();
    if (withDispatcher) hub->AddComponent<MainThreadDispatcher>();
    return hub->AddComponent<Managers>();
}

}  // namespace cafe::test
