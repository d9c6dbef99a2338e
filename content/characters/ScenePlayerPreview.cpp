/*
 * Builds a self-contained scene for trying out the player: a light, an event system, a touch
 * handler, a walled room and the camera rig. The room's boxes carry colliders and navigation
 * sources, which supply the geometry for the floor bake in PlayerPreviewDirector. The player is
 * not created here; the director does that when it wakes, using the manager and hand taken from
 * the rig.
 */
#include "content/characters/CharacterContent.h"
#include "content/characters/PlayerPreviewDirector.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/ui/UIFactory.h"
#include "game/characters/input/VQPfGlobalTouchHandler.h"
#include "game/core/helpers/TagName.h"

namespace cafe::content {
namespace {

// The two area indices given to the navigation sources: the floor gets the first, the walls the
// second.
constexpr int kAreaWalkable = 0;
constexpr int kAreaNotWalkable = 1;

eng::Material* Tinted(const char* name, eng::Color color) {
    eng::Material* m = eng::Material::Create(nullptr, name);
    m->SetColor("_BaseColor", color);
    return m;
}

// A solid box that the navigation bake reads from its collider.
eng::GameObject* Block(const char* name, eng::Vector3 center, eng::Vector3 size, int area, eng::Material* material) {
    // Created without a parent, so the position and local scale set below are also the world ones.
    eng::GameObject* go = eng::PrimitiveMesh::CreatePrimitive(eng::PrimitiveType::Cube, name, nullptr, material);
    go->transform()->SetPosition(center);
    go->transform()->SetLocalScale(size);
    go->AddComponent<eng::BoxCollider>();
    auto* source = go->AddComponent<eng::NavMeshSource>();
    // The source reads colliders rather than the drawn mesh, so a block without its BoxCollider
    // would give the bake nothing to use.
    source->SetGeometry(eng::NavMeshSource::Geometry::Colliders);
    source->SetArea(area);
    return go;
}

void BuildRoom() {
    using D = PlayerPreviewDirector;
    const float h = D::kFloorHalfSize, t = D::kWallThickness;
    // The centre lies half the 0.2 thickness below zero, which puts the top face at y = 0, the
    // height of the director's start point. With a half size of 10 the floor is 20 by 20.
    Block("Floor", {0, -0.1f, 0}, {2 * h, 0.2f, 2 * h}, kAreaWalkable, Tinted("PreviewFloor", {0.78f, 0.72f, 0.62f, 1}));
    eng::Material* wall = Tinted("PreviewWall", {0.93f, 0.9f, 0.84f, 1});
    // A negative result means the layer is not defined; the walls then keep their default layer.
    const int obstacle = eng::LayerMask::NameToLayer(TagName::LayerObstacle);
    struct Side {
        const char* name;
        eng::Vector3 center, size;
    };
    // Centres are drawn in by half the thickness, so outer faces line up with the floor's edge: 10
    // - 0.2 = 9.8, a wall from 9.6 to 10. That leaves 19.2 of clear floor between opposite walls.
    // A centre height of 1.5 stands a wall of height 3 on y = 0.
    const Side sides[] = {
        {"WallNorth", {0, D::kWallHeight / 2, h - t / 2}, {2 * h, D::kWallHeight, t}},
        {"WallSouth", {0, D::kWallHeight / 2, -h + t / 2}, {2 * h, D::kWallHeight, t}},
        {"WallEast", {h - t / 2, D::kWallHeight / 2, 0}, {t, D::kWallHeight, 2 * h}},
        {"WallWest", {-h + t / 2, D::kWallHeight / 2, 0}, {t, D::kWallHeight, 2 * h}},
    };
    for (const Side& s : sides) {
        eng::GameObject* go = Block(s.name, s.center, s.size, kAreaNotWalkable, wall);
        go->SetTag(TagName::TagWall);
        if (obstacle >= 0) go->SetLayer(obstacle);
    }
}

}  // namespace

void BuildPlayerPreview(eng::Scene&) {
    auto* light = eng::GameObject::Create("Directional Light");
    light->transform()->SetEulerAngles({50, -30, 0});
    light->AddComponent<eng::Light>()->SetType(eng::LightType::Directional);
    eng::UIFactory::EnsureEventSystem();
    eng::GameObject::Create("VQPfGlobalTouchHandler")->AddComponent<VQPfGlobalTouchHandler>();
    // The room precedes the director, whose Awake bakes from these blocks.
    BuildRoom();
    auto* controller = eng::GameObject::Create("Controller");
    // The rig must exist before the director is filled, because its manager and hand are passed on
    // below.
    const PlayCameraRig rig = BuildPlayCameraRig(controller);
    auto* director = eng::GameObject::Create("PlayerPreviewDirector")->AddComponent<PlayerPreviewDirector>();
    // The director reads this and the hand in Start, not in Awake, so both may be set after the
    // component is added.
    director->SetCameraManager(rig.manager);
    director->SetParentHand(rig.hand);
}

}  // namespace cafe::content
