#include "content/CoreContent.h"
#include "content/prefabs/VQPfPoolPlaceholder.h"
#include "engine/core/AnimationCurve.h"
#include "engine/core/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Scene.h"
#include "engine/device/PlayerPrefs.h"
#include "game/core/ControllerGame.h"
#include "game/core/ControllerSplash.h"
#include "game/core/ControllerSplashLoading.h"
#include "game/core/MainThreadDispatcher.h"
#include "game/core/Managers.h"
#include "game/core/TagName.h"
#include "game/core/VQSceneManager.h"
#include "game/data/archive/ArchivePaths.h"

template <>
struct eng::Designer<struct CoreScenesTag> {
    static void SetSoundSource(cafe::AudioManager& audio, eng::Object* source) {
        audio._soundSouceObject = source;
    }
    static void SetController(cafe::ControllerGame& c, eng::Transform* light, eng::Transform* mapRoot,
                              eng::Component* changer, eng::Component* manager,
                              eng::GameObject* eventSystem) {
        c._directionalLight = light;
        c._mapRoot = mapRoot;
        c._myCameraChanger = changer;
        c._myCameraManager = manager;
        c._eventSystemInScene = eventSystem;
    }
    static void SetMenus(cafe::ControllerUI& ui, eng::GameObject* main, eng::GameObject* playing,
                         eng::GameObject* success, eng::GameObject* fail) {
        ui._menuMain = main;
        ui._menuPlaying = playing;
        ui._menuPlayResultSuccess = success;
        ui._menuPlayResultFail = fail;
    }
};

namespace cafe::content {

void RegisterCorePrefabs();

namespace {

using D = eng::Designer<CoreScenesTag>;

void BuildHub() {
    auto* hub = eng::GameObject::Create("Managers");
    hub->AddComponent<LevelManager>();
    hub->AddComponent<LevelDataAssetManager>();
    hub->AddComponent<ArchiveManager>();
    hub->AddComponent<MaterialManager>();
    hub->AddComponent<SpriteManager>();
    hub->AddComponent<ColorManager>();
    hub->AddComponent<PrefabManager>();
    auto* curves = hub->AddComponent<AnimationCurveManager>();
    // Ease out from (0, 0) to (1, 1): stock slides quickly, then settles onto its place.
    curves->PlaceStockInPlate = eng::AnimationCurve({eng::Keyframe{0, 0, 0, 2}, eng::Keyframe{1, 1, 0, 0}});
    hub->AddComponent<ADManagerBase>();
    auto* audio = hub->AddComponent<AudioManager>();
    auto* source = eng::GameObject::Create("SoundSource", hub->transform());
    D::SetSoundSource(*audio, source);
    hub->AddComponent<HapticManager>();
    hub->AddComponent<ObjectPoolManager>();
    hub->AddComponent<MainThreadDispatcher>();
    hub->AddComponent<Managers>();
}

void BuildSplash(eng::Scene&) {
    BuildHub();
    auto* controller = eng::GameObject::Create("ControllerSplash");
    controller->AddComponent<ControllerSplash>();
}

void BuildSplashLoading(eng::Scene&) {
    auto* controller = eng::GameObject::Create("ControllerSplashLoading");
    controller->AddComponent<ControllerSplashLoading>();
}

void BuildPlay(eng::Scene&) {
    auto* light = eng::GameObject::Create("Directional Light");
    light->transform()->SetEulerAngles({50, -30, 0});
    auto* eventSystem = eng::GameObject::Create("EventSystem");
    auto* mapRoot = eng::GameObject::Create("MapRoot");
    auto* controller = eng::GameObject::Create("Controller");
    auto* hand = eng::GameObject::Create("ParentHand", controller->transform());
    auto* changer = controller->AddComponent<ScenePlaceholder>();
    auto* manager = controller->AddComponent<ScenePlaceholder>();
    auto* canvas = eng::GameObject::Create("Canvas");
    canvas->SetLayer(eng::LayerMask::kUI);
    auto* menuMain = eng::GameObject::Create("VQPfUIMenuMain", canvas->transform());
    auto* menuPlaying = eng::GameObject::Create("VQPfUIMenuPlaying", canvas->transform());
    auto* menuSuccess = eng::GameObject::Create("VQPfUIMenuPlayResultSuccess", canvas->transform());
    auto* menuFail = eng::GameObject::Create("VQPfUIMenuPlayResultFail", canvas->transform());
    auto* ui = controller->AddComponent<ControllerUI>();
    D::SetMenus(*ui, menuMain, menuPlaying, menuSuccess, menuFail);
    auto* game = controller->AddComponent<ControllerGame>();
    game->ParentHand = hand->transform();
    D::SetController(*game, light->transform(), mapRoot->transform(), changer, manager, eventSystem);
}

void SetProjectLayers() {
    eng::LayerMask::SetLayerName(8, TagName::LayerTouchByDrag);
    eng::LayerMask::SetLayerName(9, TagName::LayerInteractable);
    eng::LayerMask::SetLayerName(10, TagName::LayerObstacle);
    eng::LayerMask::SetLayerName(11, TagName::LayerFurnitureInstallable);
}

}  // namespace

void RegisterCoreContent() {
    SetProjectLayers();
    RegisterCorePrefabs();
    eng::SceneManager::Register(VQSceneManager::scene_splash, BuildSplash);
    eng::SceneManager::Register(VQSceneManager::scene_splash_loading, BuildSplashLoading);
    eng::SceneManager::Register(VQSceneManager::scene_play, BuildPlay);
}

int BootGame(const std::filesystem::path& dataDir, int frames) {
    std::filesystem::path folder = dataDir.empty() ? eng::DataFolder::Path() : dataDir;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    eng::DataFolder::SetPath(folder);
    ArchivePaths::SetRoot(folder.string());
    eng::PlayerPrefs::SetFilePath(folder / eng::PlayerPrefs::kFileName);
    RegisterCoreContent();
    VQSceneManager::LoadSplash();
    eng::SceneManager::ProcessPendingLoad();
    eng::HeadlessBackend backend;
    eng::FrameDriver::Run(backend, frames);
    return 0;
}

}  // namespace cafe::content
