/*
 * Builds the city and cafe for looking at, either on a camera tour or held on one fixed view. The
 * view is chosen before the scene is built: SetWorldPreviewView stores it, and BuildWorldPreview
 * reads it at its very end. In between, the builder loads the city, collects the walkers' start
 * and target points, sets up the camera and the baked light, and hands it all to the director.
 * Without a city the camera and director are still made, with empty point lists.
 */
#include "content/scenes/Scenes.h"
#include "content/world/city/CityLayout.h"
#include "content/world/city/CityTemplates.h"
#include "content/world/city/WorldPreviewDirector.h"
#include "content/world/managers/CafeLightmapPresets.h"
#include "engine/camera/Camera.h"
#include "engine/camera/SplinePath.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMesh.h"
#include "engine/render/Light.h"
#include "game/core/pool/ObjectPoolItemType.h"
#include "game/world/city/VQPfCafe.h"
#include "game/world/city/VQPfCity.h"
#include "game/world/lightmap/VQLightmapApplier.h"
#include "game/world/managers/VQGameManagerLightMap.h"
#include "game/world/mechanics/VQCustomerWaitLine.h"

namespace cafe::content {

void AddWarmSun() {
    auto* go = eng::GameObject::Create("Directional Light");
    go->transform()->SetEulerAngles({55, -35, 0});
    auto* light = go->AddComponent<eng::Light>();
    light->SetType(eng::LightType::Directional);
    light->SetColor({1.f, 0.93f, 0.80f, 1});
    light->SetIntensity(1.1f);
}

namespace {

struct View {
    const char* name;
    eng::Vector3 eye, target;
};

// The fixed views, and the one chosen (none: the tour).
constexpr View kViews[] = {
    {"shopfront", {1.5f, 1.75f, -15.5f}, {0.3f, 2.0f, -5.f}},
    {"counter", {-3.f, 1.95f, 3.35f}, {-3.f, 1.55f, 4.7f}},
    {"interior", {4.6f, 1.75f, -4.3f}, {-6.f, 0.6f, 1.2f}},
    {"label", {3.3f, 1.95f, -6.6f}, {3.5f, 1.99f, -4.75f}},
};
// Points into the constant table above, so it stays valid across scene builds. It keeps its value
// until the next SetWorldPreviewView call.
const View* g_view = nullptr;

// In from the pavement, through the door, along the counter to the staff way and back.
eng::SplinePath* WalkThrough() {
    using namespace city;
    auto* path = eng::GameObject::Create("WalkThroughPath")->AddComponent<eng::SplinePath>();
    // Each point is at height 1.6, so the camera stays level. The two points at kStaffWayWestX +
    // 0.9 share their x, which leads the path straight through the staff way from z -1 to z 2.
    path->SetPoints({{-2.f, 1.6f, -12.f},
                     {0, 1.6f, -7.f},
                     {0, 1.6f, -4.f},
                     {-4.f, 1.6f, -1.5f},
                     {-9.f, 1.6f, -2.5f},
                     {-6.f, 1.6f, -4.f},
                     {kStaffWayWestX + 0.9f, 1.6f, -1.f},
                     {kStaffWayWestX + 0.9f, 1.6f, 2.f},
                     {-2.f, 1.6f, 2.8f}});
    return path;
}

}  // namespace

namespace {

const View* FindView(const std::string& name) {
    // Loops by reference because the address of the entry is returned; the address of a copy would
    // be dead after the loop.
    for (const View& v : kViews)
        if (name == v.name) return &v;
    return nullptr;
}

}  // namespace

bool IsWorldPreviewView(const std::string& view) {
    return FindView(view) != nullptr;
}

bool SetWorldPreviewView(const std::string& view) {
    // An unknown name also clears an earlier choice, so after a false result the preview runs its
    // tour. IsWorldPreviewView tests a name without touching the choice.
    g_view = FindView(view);
    return g_view != nullptr;
}

void BuildWorldPreview(eng::Scene&) {
    AddWarmSun();
    eng::GameObject* root =
        eng::Templates::Instantiate(ObjectPoolItemTypes::PathOf(VQObjectPoolItemType::VQPfCity1));
    auto* city = root ? root->GetComponent<VQPfCity>() : nullptr;
    std::vector<eng::Vector3> spawns, targets;
    if (city && city->Cafe()) {
        // The director shows the largest plan; every section counts as opened.
        city->Cafe()->SetSection(3);
        // Navigation data left from an earlier scene is dropped first, so walkers find their way
        // on this city's data alone.
        eng::NavMesh::RemoveAllNavMeshData();
        eng::NavMesh::AddNavMeshData(city->navMeshData());
        // The test accepts names that begin with "PavementEnd": "PavementEnd2" counts,
        // "OldPavementEnd" does not.
        for (eng::Transform* t : root->GetComponentsInChildren<eng::Transform>())
            if (t->gameObject()->name().rfind("PavementEnd", 0) == 0) spawns.push_back(t->position());
        // Each wait point becomes a target of its own, so a line with four points adds four.
        for (VQCustomerWaitLine* line : root->GetComponentsInChildren<VQCustomerWaitLine>())
            for (int i = 0; i < line->GetWaitPointCount(); ++i)
                targets.push_back(line->GetWaitPointAt(i)->position());
    }
    auto* cameraObject = eng::GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    auto* camera = cameraObject->AddComponent<eng::Camera>();
    camera->SetFieldOfView(55);
    camera->SetFarClipPlane(200);
    if (city && city->Cafe()) {
        // The shown plan's baked light, and the cafe open for business.
        auto* lighting = eng::GameObject::Create("LightMaps");
        auto* lightMaps = lighting->AddComponent<VQGameManagerLightMap>();
        // The presets have to be filled in before a light map is applied from them.
        lighting->AddComponent<CafeLightmapPresets>()->Fill(*lightMaps);
        // The 3 matches the SetSection(3) above; change both together, or the baked light belongs
        // to another plan than the one shown.
        lightMaps->ApplyLightMap(3, city->Cafe()->GetComponent<VQLightmapApplier>());
    }
    auto* director =
        eng::GameObject::Create("WorldPreviewDirector")->AddComponent<city::WorldPreviewDirector>();
    director->Setup(camera, WalkThrough(), std::move(spawns), std::move(targets));
    if (city && city->Cafe()) director->OpenOnFirstFrame(city->Cafe()->OpenSign());
    // Comes after Setup, so the held view takes the place of the tour given there.
    if (g_view) director->Hold(g_view->eye, g_view->target);
}

}  // namespace cafe::content
