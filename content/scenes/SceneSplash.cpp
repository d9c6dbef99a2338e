/*
 * Builds the persistent service hub and the designer tables, then the opening screen with its two
 * logos. BuildSplash makes the tables before the hub, then the locale handler and the world hub,
 * and reports the findings of the content checks along the way. The screen itself comes last: a
 * backdrop, two logos and a controller that fades them in by curves. BuildHub and BuildStaticData
 * also serve the player city scene, and Backdrop and Logo also serve the loading screen.
 */
#include "content/scenes/Scenes.h"

#include "content/characters/PlacementContentChecks.h"
#include "content/core/CoreContentChecks.h"
#include "content/core/SkinContent.h"
#include "content/effects/audio/HubAudioContent.h"
#include "content/scenes/SceneDesigner.h"
#include "content/services/ServicesContent.h"
#include "content/ui/registry/SpriteRegistryContent.h"
#include "content/world/WorldContentChecks.h"
#include "content/world/managers/WorldHubObject.h"
#include "content/world/objects/WorldObjectTemplates.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/AnimationCurve.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIFactory.h"
#include "game/core/helpers/VQLocaleHandler.h"
#include "game/core/hub/AnimationCurveManager.h"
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
#include "game/data/static/VQStaticData.h"
#include "game/data/static/VQStaticDataInventoryItemInfoWrapper.h"

namespace cafe::content {

// Makes a new hub on each call without looking for an existing one, so a caller that may run later
// has to check Managers::HasInstance() first, as BuildPlayerCity does.
void BuildHub() {
    auto* hub = eng::GameObject::Create("Managers");
    auto* levels = hub->AddComponent<LevelManager>();
    hub->AddComponent<LevelDataAssetManager>();
    hub->AddComponent<ArchiveManager>();
    AssignPlacementTints(*hub->AddComponent<MaterialManager>());
    AssignRegistrySprites(*hub->AddComponent<SpriteManager>());
    hub->AddComponent<ColorManager>();
    hub->AddComponent<PrefabManager>();
    auto* curves = hub->AddComponent<AnimationCurveManager>();
    // Ease out from (0, 0) to (1, 1): stock slides quickly, then settles onto its place.
    curves->PlaceStockInPlate = eng::AnimationCurve({eng::Keyframe{0, 0, 0, 2}, eng::Keyframe{1, 1, 0, 0}});
    // Read once and used twice, so the ad manager and the other services work from the same
    // settings.
    const eng::ServiceSettings services = LoadServiceSettings();
    AddAdManager(*hub, services);
    auto* audio = hub->AddComponent<AudioManager>();
    // Every sound plays at the hub, and the hub hears them: full and centred wherever the player is.
    hub->AddComponent<eng::AudioListener>();
    // The source object is a child of the hub, so it lives as long as the hub does.
    AssignHubAudio(*audio, eng::GameObject::Create("SoundSource", hub->transform())->transform());
    ReportContentFindings(CheckHubAudio(*audio));
    hub->AddComponent<HapticManager>();
    hub->AddComponent<ObjectPoolManager>();
    hub->AddComponent<MainThreadDispatcher>();
    // Goes on after the ad manager, which it fetches when it wakes.
    hub->AddComponent<Managers>();
    // Has to follow AddAdManager: it searches for the test ad network that call may have made and
    // gives it its texts.
    AddHubServices(*hub, services);
    auto* skins = hub->AddComponent<VQSkinManager>();
    auto skinTable = BuildSkinTable();
    // The check runs before the table is moved into the skin manager; afterwards the local table
    // no longer holds the skins.
    ReportContentFindings(CheckSkinTable(skinTable, SkinTypesOfDesignerTable()));
    SceneDesigner::SetSkins(*skins, std::move(skinTable));
    ReportContentFindings(CheckLevelOrder(levels->Levels()));
}
// The designer tables, persistent like the hub and awake before it: the save manager's first frame
// already reads them.
void BuildStaticData() {
    auto* tables = eng::GameObject::Create("VQStaticData");
    tables->AddComponent<VQStaticDataInventoryItemInfoWrapper>();
    tables->AddComponent<VQStaticData>();
}

void Backdrop(eng::Canvas* canvas) {
    // Anchored from corner to corner with no extra size, so it covers the canvas at any
    // resolution.
    eng::RectTransform* rt =
        eng::UIFactory::CreateRect("Backdrop", canvas->transform(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
    auto* image = rt->gameObject()->AddComponent<eng::Image>();
    image->SetColor(eng::Color{0.98f, 0.94f, 0.87f, 1});
    // Purely a picture, so it must not catch touches meant for something else.
    image->SetRaycastTarget(false);
}

eng::Image* Logo(eng::Canvas* canvas, const char* name, const char* sprite, eng::Vector2 position,
                 eng::Vector2 size) {
    eng::Image* image = eng::UIFactory::CreateImage(name, canvas->transform(), position, size);
    image->SetSprite(eng::Sprite::Load(sprite));
    // The size is a box to fit into: a picture of other proportions is not stretched to fill it.
    image->SetPreserveAspect(true);
    image->SetRaycastTarget(false);
    return image;
}

namespace {

// Holds 0 until `from`, eases to 1 by `to` (of the splash's time), then holds.
eng::AnimationCurve FadeBetween(float from, float to) {
    // Flat tangents at the keys give a soft start and end. FadeBetween(0.3, 0.8) has the values 0,
    // 0, 1, 1 at the times 0, 0.3, 0.8, 1 and passes 0.5 halfway, at 0.55. `from` has to lie
    // before `to`, both within 0 to 1, because the outer keys are fixed there.
    return eng::AnimationCurve({eng::Keyframe{0, 0, 0, 0}, eng::Keyframe{from, 0, 0, 0},
                                eng::Keyframe{to, 1, 0, 0}, eng::Keyframe{1, 1, 0, 0}});
}

}  // namespace

void BuildSplash(eng::Scene&) {
    if (!VQStaticData::HasInstance()) BuildStaticData();
    BuildHub();
    // The texts' front door is made here, once, and kept across scene loads; the game's screens
    // only look it up.
    VQLocaleHandler::Instance();
    ReportContentFindings(CheckWorldHub(BuildWorldHubObject()));
    ReportContentFindings(CheckDeskContent());
    ReportContentFindings(CheckPlaceableTemplates());
    auto* canvas = eng::UIFactory::CreateCanvas("Canvas");
    eng::UIFactory::EnsureEventSystem();
    // Made before the logos, so that they are drawn over it.
    Backdrop(canvas);
    // The studio first, then the game's own logo above it.
    eng::Image* studio = Logo(canvas, "StudioLogo", kStudioLogoSprite, {0, -380}, {640, 160});
    eng::Image* game = Logo(canvas, "GameLogo", kGameLogoSprite, {0, 70}, {1024, 512});
    auto* controller = eng::GameObject::Create("ControllerSplash");
    auto* splash = controller->AddComponent<ControllerSplash>();
    // The fades overlap a little: the game's logo starts at 0.3, while the studio's is full only
    // at 0.35.
    SceneDesigner::SetSplashLogos(*splash,
                                  {{studio, FadeBetween(0.f, 0.35f)}, {game, FadeBetween(0.3f, 0.8f)}});
}
}  // namespace cafe::content
