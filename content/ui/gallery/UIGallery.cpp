/*
 * Keeps a table of named screen builders and shows one of them in a small scene of its own.
 * Prepare notes the chosen name in the shared state, registers the scene and loads it; BuildScene
 * then sets up the backdrop, the managers and a canvas, and leaves a runner component on that
 * canvas. The runner calls the chosen builder from Start, when the managers have had their turn to
 * wake. Entries therefore have to be registered before Prepare is called, because an unknown name
 * is refused.
 */
#include "content/ui/gallery/UIGallery.h"

#include <map>

#include "content/core/CoreContent.h"
#include "content/ui/UIContent.h"
#include "content/ui/registry/SpriteRegistryContent.h"
#include "engine/camera/Camera.h"
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIFactory.h"
#include "game/core/helpers/VQLocaleHandler.h"
#include "game/core/hub/AudioManager.h"
#include "game/core/hub/Managers.h"
#include "game/core/hub/SpriteManager.h"
#include "game/core/pool/ObjectPoolManager.h"
#include "game/data/archive/framework/ArchiveManager.h"
#include "game/data/static/VQStaticData.h"
#include "game/data/static/VQStaticDataInventoryItemInfoWrapper.h"

namespace cafe::content {

namespace {

// The current name links Prepare to BuildScene: the scene callback takes no name, so it reads the
// choice from here.
struct GalleryState {
    std::map<std::string, UIGallery::Builder> entries;
    std::string current;
};
GalleryState& State() {
    // A local static is created on first use, so entries can be registered at any time, even
    // during the start-up of other static objects.
    static GalleryState s;
    return s;
}

eng::Material* Paint(const char* name, eng::Color c) {
    auto* m = eng::Material::Create("Cafe/ToonLit", name);
    m->SetMainColor(c);
    return m;
}

// A warm cafe corner: floor, back wall, a counter and two tables, lit by the sun and a lamp.
void Backdrop() {
    auto* camGo = eng::GameObject::Create("Main Camera");
    camGo->SetTag("MainCamera");
    camGo->transform()->SetPosition({0, 2.2f, -6});
    camGo->transform()->SetEulerAngles({12, 0, 0});
    camGo->AddComponent<eng::Camera>();
    auto* sun = eng::GameObject::Create("Sun");
    sun->transform()->SetEulerAngles({50, -30, 0});
    sun->AddComponent<eng::Light>()->SetType(eng::LightType::Directional);
    auto* lamp = eng::GameObject::Create("Lamp");
    lamp->transform()->SetPosition({0, 3, 1});
    auto* point = lamp->AddComponent<eng::Light>();
    point->SetType(eng::LightType::Point);
    point->SetColor({1, 0.85f, 0.65f, 1});
    point->SetRange(9);
    using P = eng::PrimitiveType;
    auto* floor = eng::PrimitiveMesh::CreatePrimitive(P::Plane, "Floor", nullptr,
                                                      Paint("Floor", {0.72f, 0.55f, 0.40f, 1}));
    floor->transform()->SetLocalScale({2, 1, 2});
    auto* wall = eng::PrimitiveMesh::CreatePrimitive(P::Cube, "Wall", nullptr,
                                                     Paint("Wall", {0.98f, 0.91f, 0.80f, 1}));
    // Centres lie at half the height so that things stand on the floor: the wall is 5 high at y =
    // 2.5, the counter 1 high at y = 0.5. Its top at y = 1 is what the cash entry places its tray
    // on.
    wall->transform()->SetPosition({0, 2.5f, 5});
    wall->transform()->SetLocalScale({20, 5, 0.2f});
    auto* counter = eng::PrimitiveMesh::CreatePrimitive(P::Cube, "Counter", nullptr,
                                                        Paint("Counter", {0.55f, 0.35f, 0.22f, 1}));
    counter->transform()->SetPosition({-2.5f, 0.5f, 3});
    counter->transform()->SetLocalScale({4, 1, 1});
    for (float x : {1.5f, 3.5f}) {
        auto* table = eng::PrimitiveMesh::CreatePrimitive(P::Cylinder, "Table", nullptr,
                                                          Paint("Table", {0.85f, 0.62f, 0.42f, 1}));
        table->transform()->SetPosition({x, 0.4f, 2});
        table->transform()->SetLocalScale({1.2f, 0.4f, 1.2f});
    }
}

// The least hub the kit needs: the pool, the sprite registry, the sound front door, the terms
// and the designer tables.
void Hub() {
    auto* hub = eng::GameObject::Create("Managers");
    AssignRegistrySprites(*hub->AddComponent<SpriteManager>());
    hub->AddComponent<AudioManager>();
    hub->AddComponent<ObjectPoolManager>();
    // Records in the gallery's own data folder, for the screens that show saved state.
    hub->AddComponent<ArchiveManager>();
    // Added last on this object, so the sprite, sound, pool and archive components are already
    // beside it.
    hub->AddComponent<Managers>();
    // The result is dropped on purpose: the call is made so that the handler exists before a
    // builder asks for a term.
    VQLocaleHandler::Instance();
    auto* data = eng::GameObject::Create("StaticData");
    data->AddComponent<VQStaticDataInventoryItemInfoWrapper>();
    data->AddComponent<VQStaticData>();
}

// Builds the entry on the scene's first frame, once the hub and the event system are awake.
class GalleryEntryRunner : public eng::Component {
public:
    UIGallery::Builder build;
    // Held as a Ref and tested in Start, so a runner without a canvas builds nothing.
    eng::Ref<eng::Transform> canvas;

protected:
    void Start() override {
        if (build && canvas) build(canvas.Get());
    }
};

}  // namespace

void UIGallery::Register(const std::string& name, Builder builder) {
    // A name registered twice keeps the later builder, without a warning.
    State().entries[name] = std::move(builder);
}

std::vector<std::string> UIGallery::Names() {
    std::vector<std::string> out;
    // The map is ordered by key, so the names come out sorted and not in the order of
    // registration.
    for (const auto& [name, b] : State().entries)
        out.push_back(name);
    return out;
}

bool UIGallery::Has(const std::string& name) {
    return State().entries.count(name) > 0;
}

void UIGallery::BuildScene() {
    Backdrop();
    Hub();
    eng::UIFactory::EnsureEventSystem();
    eng::Canvas* canvas = eng::UIFactory::CreateCanvas("GalleryCanvas", nullptr, 10);
    auto it = State().entries.find(State().current);
    // With no matching entry the scene stays usable but bare: backdrop, managers and an empty
    // canvas.
    if (it == State().entries.end()) return;
    auto* runner = canvas->gameObject()->AddComponent<GalleryEntryRunner>();
    // Both fields are filled after AddComponent, which works because the runner reads them in
    // Start. Moving its work to an earlier callback would find them empty.
    runner->build = it->second;
    runner->canvas = canvas->transform();
}

bool UIGallery::Prepare(const std::string& dataDir, const std::string& name) {
    // Checked before anything is touched, so a refused name leaves the data folder, the current
    // entry and the loaded scene as they were.
    if (!Has(name)) return false;
    // Has to come before the load, because the scene adds the archive manager that keeps its
    // records in this folder. An empty path leaves the folder setting alone.
    if (!dataDir.empty()) eng::DataFolder::SetPath(dataDir);
    RegisterCoreContent();
    // Set before the load, since BuildScene looks the entry up by this name.
    State().current = name;
    eng::SceneManager::Register(kSceneName, [](eng::Scene&) { BuildScene(); });
    eng::SceneManager::LoadScene(kSceneName);
    // Carries out the requested load now, so the scene is built when Prepare returns. The entry
    // itself appears only when the runner starts, so true means the name was known, not that its
    // screen is up.
    eng::SceneManager::ProcessPendingLoad();
    return true;
}

}  // namespace cafe::content
