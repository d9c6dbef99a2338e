/*
 * Starts the game: sets where its data is kept, registers layers, prefabs and four scene builders,
 * then loads the splash scene. The builders create their objects in code and fill the components'
 * designer fields through one Designer specialization. The splash scene also makes the static
 * tables and the manager hub, which the later scenes do not build. PrepareGame must finish before
 * frames run, and BootGame does both in that order without a window.
 */
#include <optional>
#include <vector>

#include "content/CoreContent.h"
#include "content/CoreContentChecks.h"
#include "content/SkinContent.h"
#include "content/prefabs/VQPfPoolPlaceholder.h"
#include "content/scenes/SceneMainRedirect.h"
#include "engine/core/AnimationCurve.h"
#include "engine/core/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Scene.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIFactory.h"
#include "game/core/ControllerGame.h"
#include "game/core/ControllerSplash.h"
#include "game/core/ControllerSplashLoading.h"
#include "game/core/MainThreadDispatcher.h"
#include "game/core/Managers.h"
#include "game/core/TagName.h"
#include "game/core/VQEventSystemSingleton.h"
#include "game/core/VQPfUIProgressBarEx.h"
#include "game/core/VQSceneManager.h"
#include "game/core/VQSkinManager.h"
#include "game/data/archive/ArchivePaths.h"
#include "game/data/static/VQStaticData.h"

// The tag is declared by its use here and needs no definition, since it just selects this
// specialization. The setters store the pointers they are given and take no ownership, so the
// scene's objects must outlive their use by the component.
template <>
struct eng::Designer<struct CoreScenesTag> {
    static void SetSoundSource(cafe::AudioManager& audio, eng::Object* source) {
        audio._soundSouceObject = source;
    }
    // The camera changer and manager have the same parameter type, so swapping them would still
    // compile.
    static void SetController(cafe::ControllerGame& c, eng::Transform* light, eng::Transform* mapRoot,
                              eng::Component* changer, eng::Component* manager,
                              eng::GameObject* eventSystem) {
        c._directionalLight = light;
        c._mapRoot = mapRoot;
        c._myCameraChanger = changer;
        c._myCameraManager = manager;
        c._eventSystemInScene = eventSystem;
    }
    static void SetSplashLogos(cafe::ControllerSplash& c, std::vector<eng::Image*> logos) {
        // Cleared first, so a second call replaces the logos instead of adding to them. Each entry
        // holds a transparent white, an opaque white and no curve.
        c._imgLogo.clear();
        for (eng::Image* img : logos)
            c._imgLogo.push_back({img, eng::Color{1, 1, 1, 0}, eng::Color{1, 1, 1, 1}, std::nullopt});
    }
    static void SetLoadingWidgets(cafe::ControllerSplashLoading& c, std::vector<eng::Image*> logos,
                                  eng::Slider* slider, cafe::VQPfUIProgressBarEx* progress) {
        c._imgLogo.assign(logos.begin(), logos.end());
        c._slider = slider;
        c._progress = progress;
    }
    static void SetSkins(cafe::VQSkinManager& skins,
                         std::vector<cafe::VQSkinManager::_VQStoreSkinInfo> table) {
        skins._storeSkins = std::move(table);
    }
    static void SetProgressFill(cafe::VQPfUIProgressBarEx& bar, eng::Image* fill) { bar._imgFill = fill; }
    // All four menus are plain game objects, so the compiler cannot catch a wrong order; callers
    // must keep main, playing, success, fail.
    static void SetMenus(cafe::ControllerUI& ui, eng::GameObject* main, eng::GameObject* playing,
                         eng::GameObject* success, eng::GameObject* fail) {
        ui._menuMain = main;
        ui._menuPlaying = playing;
        ui._menuPlayResultSuccess = success;
        ui._menuPlayResultFail = fail;
    }
};

namespace cafe::content {

// Declared outside the unnamed namespace below; inside it, the name would mean a separate function
// local to this file.
void RegisterCorePrefabs();

namespace {

using D = eng::Designer<CoreScenesTag>;

// Puts the managers on one object as components, in the order they are added here. The skin table
// and the level order are checked on the way; findings are reported and the build carries on.
void BuildHub() {
    auto* hub = eng::GameObject::Create("Managers");
    auto* levels = hub->AddComponent<LevelManager>();
    hub->AddComponent<LevelDataAssetManager>();
    hub->AddComponent<ArchiveManager>();
    hub->AddComponent<MaterialManager>();
    hub->AddComponent<SpriteManager>();
    hub->AddComponent<ColorManager>();
    hub->AddComponent<PrefabManager>();
    // The slope is 2 when leaving the first key and 0 when reaching the second, which makes the
    // curve 2t - t * t: at half the time the stock has covered 0.75 of the way.
    auto* curves = hub->AddComponent<AnimationCurveManager>();
    // Ease out from (0, 0) to (1, 1): stock slides quickly, then settles onto its place.
    curves->PlaceStockInPlate = eng::AnimationCurve({eng::Keyframe{0, 0, 0, 2}, eng::Keyframe{1, 1, 0, 0}});
    hub->AddComponent<ADManagerBase>();
    auto* audio = hub->AddComponent<AudioManager>();
    // A child of the hub, so it lives as long as the audio manager that points to it.
    auto* source = eng::GameObject::Create("SoundSource", hub->transform());
    D::SetSoundSource(*audio, source);
    hub->AddComponent<HapticManager>();
    hub->AddComponent<ObjectPoolManager>();
    hub->AddComponent<MainThreadDispatcher>();
    hub->AddComponent<Managers>();
    auto* skins = hub->AddComponent<VQSkinManager>();
    auto skinTable = BuildSkinTable();
    // The check has to read the table before the next step moves it into the skin manager and
    // leaves this variable without its contents.
    ReportContentFindings(CheckSkinTable(skinTable, SkinTypesOfDesignerTable()));
    D::SetSkins(*skins, std::move(skinTable));
    ReportContentFindings(CheckLevelOrder(levels->Levels()));
}

eng::Image* Logo(eng::Canvas* canvas) {
    return eng::UIFactory::CreateImage("Logo", canvas->transform(), {0, 80}, {640, 320});
}

// The designer tables, persistent like the hub and awake before it: the save manager's first frame
// already reads them.
void BuildStaticData() {
    auto* tables = eng::GameObject::Create("VQStaticData");
    tables->AddComponent<VQStaticDataInventoryItemInfoWrapper>();
    tables->AddComponent<VQStaticData>();
}

// The game has to enter through this scene, because the other three builders create neither the
// tables nor the hub.
void BuildSplash(eng::Scene&) {
    BuildStaticData();
    BuildHub();
    auto* canvas = eng::UIFactory::CreateCanvas("Canvas");
    auto* controller = eng::GameObject::Create("ControllerSplash");
    auto* splash = controller->AddComponent<ControllerSplash>();
    D::SetSplashLogos(*splash, {Logo(canvas)});
}

void BuildSplashLoading(eng::Scene&) {
    auto* canvas = eng::UIFactory::CreateCanvas("Canvas");
    eng::Image* logo = Logo(canvas);
    eng::Slider* slider = eng::UIFactory::CreateSlider("Slider", canvas->transform(), {0, -300}, {900, 24});
    // The slider just displays progress, so the player must not be able to drag it.
    slider->SetInteractable(false);
    eng::Image* back = eng::UIFactory::CreateImage("Progress", canvas->transform(), {0, -360}, {900, 24},
                                                   eng::Color{0.2f, 0.2f, 0.2f, 1});
    eng::Image* fill = eng::UIFactory::CreateImage("Fill", back->transform(), {0, 0}, {900, 24});
    // The filled type lets the image show a horizontal part of itself, so progress can grow
    // without resizing the rect. It has the same 900 by 24 size as its parent and covers it
    // completely when full.
    fill->SetType(eng::Image::Type::Filled);
    fill->SetFillMethod(eng::Image::FillMethod::Horizontal);
    auto* bar = back->gameObject()->AddComponent<VQPfUIProgressBarEx>();
    D::SetProgressFill(*bar, fill);
    auto* controller = eng::GameObject::Create("ControllerSplashLoading");
    auto* loading = controller->AddComponent<ControllerSplashLoading>();
    D::SetLoadingWidgets(*loading, {logo}, slider, bar);
}

// Creates the parts first and the two controllers last, so that each pointer handed over already
// refers to a finished object. Both controllers share one object, and the hand is its child and
// moves with it.
void BuildPlay(eng::Scene&) {
    auto* light = eng::GameObject::Create("Directional Light");
    light->transform()->SetEulerAngles({50, -30, 0});
    auto* eventSystem = eng::GameObject::Create("EventSystem");
    eventSystem->AddComponent<eng::EventSystem>();
    eventSystem->AddComponent<VQEventSystemSingleton>();
    auto* mapRoot = eng::GameObject::Create("MapRoot");
    auto* controller = eng::GameObject::Create("Controller");
    auto* hand = eng::GameObject::Create("ParentHand", controller->transform());
    // Two separate components of one type, because the game controller keeps the changer and the
    // manager in different fields.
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

void BuildMain(eng::Scene&) {
    eng::GameObject::Create("SceneMainRedirect")->AddComponent<SceneMainRedirect>();
}

// Each number is a bit position in a layer mask, so layer 9 is matched by 1 << 9 = 512. Changing a
// number here changes which masks match the objects on that layer.
void SetProjectLayers() {
    eng::LayerMask::SetLayerName(8, TagName::LayerTouchByDrag);
    eng::LayerMask::SetLayerName(9, TagName::LayerInteractable);
    eng::LayerMask::SetLayerName(10, TagName::LayerObstacle);
    eng::LayerMask::SetLayerName(11, TagName::LayerFurnitureInstallable);
}

}  // namespace

// Layer names come first, so that prefab code can already look layers up by name. The scene lines
// hand over functions and build nothing yet.
void RegisterCoreContent() {
    SetProjectLayers();
    RegisterCorePrefabs();
    eng::SceneManager::Register(VQSceneManager::scene_splash, BuildSplash);
    eng::SceneManager::Register(VQSceneManager::scene_splash_loading, BuildSplashLoading);
    eng::SceneManager::Register(VQSceneManager::scene_play, BuildPlay);
    eng::SceneManager::Register(VQSceneManager::scene_main, BuildMain);
}

// The three paths are set before any content is registered or loaded, because the managers created
// with the splash scene may read saved data at once. An empty dataDir selects the engine's own
// folder.
void PrepareGame(const std::filesystem::path& dataDir) {
    std::filesystem::path folder = dataDir.empty() ? eng::DataFolder::Path() : dataDir;
    std::error_code ec;
    // The overload with an error code does not throw, and a folder that already exists is not an
    // error.
    std::filesystem::create_directories(folder, ec);
    eng::DataFolder::SetPath(folder);
    ArchivePaths::SetRoot(folder.string());
    eng::PlayerPrefs::SetFilePath(folder / eng::PlayerPrefs::kFileName);
    RegisterCoreContent();
    ReportContentFindings(CheckCoreTemplates());
    ReportContentFindings(CheckLocalePatterns());
    VQSceneManager::LoadSplash();
    // Carries out the load requested on the line above, so the splash scene exists before the
    // first frame is driven.
    eng::SceneManager::ProcessPendingLoad();
}

// The backend is a local that must stay alive for the whole run, so the frames are driven here,
// before it goes out of scope.
int BootGame(const std::filesystem::path& dataDir, int frames) {
    PrepareGame(dataDir);
    eng::HeadlessBackend backend;
    eng::FrameDriver::Run(backend, frames);
    return 0;
}

}  // namespace cafe::content
