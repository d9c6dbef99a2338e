/*
 * Takes the game from an empty process to its first scene. PrepareGame settles the data folder,
 * registers layers, templates and scenes, loads the designer tables, logs what the checks find and
 * loads the splash; BootGame adds a headless backend and a given number of frames. Registration
 * comes before the checks because they build objects from the registered templates. Findings are
 * only logged, so start-up goes on whatever they say.
 */
#include "content/core/CoreContent.h"

#include "content/characters/CharacterContent.h"
#include "content/characters/car/CarContent.h"
#include "content/characters/customer/CustomerContent.h"
#include "content/characters/delivery/DeliveryManContent.h"
#include "content/characters/staff/StaffContent.h"
#include "content/core/CoreContentChecks.h"
#include "content/director/DirectorContent.h"
#include "content/effects/EffectsContent.h"
#include "content/director/tutorial/TutorialContent.h"
#include "content/orderapp/OrderAppContent.h"
#include "content/scenes/Scenes.h"
#include "content/services/kit/KitContent.h"
#include "content/template/TemplateContent.h"
#include "content/ui/UIContent.h"
#include "content/ui/UIContentChecks.h"
#include "content/world/WorldContent.h"
#include "content/world/city/CityContentChecks.h"
#include "engine/core/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/core/Scene.h"
#include "engine/device/PlayerPrefs.h"
#include "game/core/flow/VQSceneManager.h"
#include "game/core/helpers/TagName.h"
#include "game/data/archive/framework/ArchivePaths.h"
#include "game/data/static/VQStaticData.h"

namespace cafe::content {

namespace {

// Binds layer numbers 8 to 11 to their names. RegisterCoreContent calls it first, so the names are
// in place before any template is registered.
void SetProjectLayers() {
    eng::LayerMask::SetLayerName(8, TagName::LayerTouchByDrag);
    eng::LayerMask::SetLayerName(9, TagName::LayerInteractable);
    eng::LayerMask::SetLayerName(10, TagName::LayerObstacle);
    eng::LayerMask::SetLayerName(11, TagName::LayerFurnitureInstallable);
}
}  // namespace

// CoreContent.h does not declare this one; the signature must match the definition in
// CorePrefabs.cpp or the link fails.
void RegisterCorePrefabs();

void RegisterCoreContent() {
    SetProjectLayers();
    // The subsystems' own templates first: the core placeholders only fill paths still empty.
    RegisterWorldContent();
    RegisterUIContent();
    RegisterOrderAppContent();
    RegisterTutorialContent();
    RegisterDirectorContent();
    RegisterCharacterContent();
    RegisterEffectsContent();
    RegisterTemplateContent();
    RegisterCorePrefabs();
    eng::SceneManager::Register(VQSceneManager::scene_splash, BuildSplash);
    eng::SceneManager::Register(VQSceneManager::scene_splash_loading, BuildSplashLoading);
    eng::SceneManager::Register(VQSceneManager::scene_play, BuildPlay);
    eng::SceneManager::Register(VQSceneManager::scene_main, BuildMain);
    eng::SceneManager::Register(kScenePlayerCity, BuildPlayerCity);
}
void PrepareGame(const std::filesystem::path& dataDir) {
    std::filesystem::path folder = dataDir.empty() ? eng::DataFolder::Path() : dataDir;
    std::error_code ec;
    // This overload reports failure through ec instead of throwing, and a folder that already
    // exists is no error.
    std::filesystem::create_directories(folder, ec);
    // The data folder, the save records and the preferences all get the same folder before
    // anything is registered or loaded.
    eng::DataFolder::SetPath(folder);
    ArchivePaths::SetRoot(folder.string());
    eng::PlayerPrefs::SetFilePath(folder / eng::PlayerPrefs::kFileName);
    RegisterCoreContent();
    ReportContentFindings(CheckCoreTemplates());
    ReportContentFindings(CheckDirectorLevel());
    // The designer tables load once, here, and the splash keeps them; the city is built once for
    // both its checks.
    BuildStaticData();
    // Needs BuildStaticData to have run, as the cafe section is read from its instance. With no
    // instance the check still runs and is handed null.
    ReportContentFindings(city::CheckCityTemplate(
        VQStaticData::HasInstance() ? VQStaticData::Instance()->CafeSection() : nullptr, CheckDirectorCity));
    ReportContentFindings(CheckLocalePatterns());
    ReportContentFindings(CheckTableIcons());
    ReportContentFindings(CheckCustomerContent());
    ReportContentFindings(CheckStaffContent());
    ReportContentFindings(CheckCarContent());
    ReportContentFindings(CheckDeliveryManContent());
    // The publisher kit starts before the first scene, and lives beside the game from then on.
    BootstrapKit();
    VQSceneManager::LoadSplash();
    // Carries out the pending load here, before the caller starts running frames.
    eng::SceneManager::ProcessPendingLoad();
}
int BootGame(const std::filesystem::path& dataDir, int frames) {
    PrepareGame(dataDir);
    eng::HeadlessBackend backend;
    eng::FrameDriver::Run(backend, frames);
    // The exit code does not depend on the findings, which appear only in the log.
    return 0;
}
}  // namespace cafe::content
