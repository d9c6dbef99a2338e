/*
 * Turns pairs of corners into scene objects for the city and cafe. Box does the shared work; Solid
 * adds a collider and a navigation source to it, while Slab stays purely visual. The palette
 * overloads look up the material and pass on to the material ones. Trigger and CeilingLamp put
 * their objects together directly, as neither is a plain drawn box.
 */
#include "content/world/city/CityShapes.h"

#include "content/world/WorldPalette.h"
#include "content/world/WorldPrimitives.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/helpers/TagName.h"

namespace cafe::content::city {

namespace {

// The corners become a centre and a size: z from 0.9 to 1.6 gives position 1.25 and scale 0.7.
// Using the size as scale relies on the primitive having edges of length 1. abs keeps the scale
// positive if a caller swaps the corners.
eng::GameObject* Box(std::string name, eng::Transform* parent, eng::Vector3 min, eng::Vector3 max,
                     eng::Material* material, bool collider) {
    WorldPrimitives::Shape shape;
    shape.name = std::move(name);
    shape.localPosition = (min + max) * 0.5f;
    shape.localScale = glm::abs(max - min);
    shape.withCollider = collider;
    eng::GameObject* go = WorldPrimitives::Build(shape, parent);
    if (auto* renderer = go->GetComponent<eng::MeshRenderer>()) renderer->SetSharedMaterial(material);
    return go;
}

// Both kinds block navigation; only Wall gets the tag and layer that CheckCity looks for.
void MakeSolid(eng::GameObject* go, SolidKind kind) {
    auto* source = go->AddComponent<eng::NavMeshSource>();
    // The blocked shape is read from the object's colliders, so Box must have been called with
    // `collider` true, as Solid does.
    source->SetGeometry(eng::NavMeshSource::Geometry::Colliders);
    source->SetArea(eng::NavMesh::kNotWalkable);
    const int layer = eng::LayerMask::NameToLayer(TagName::LayerObstacle);
    if (kind == SolidKind::Wall) {
        go->SetTag(TagName::TagWall);
        // A negative number means the name is not a known layer; the object then keeps the layer
        // it had.
        if (layer >= 0) go->SetLayer(layer);
    }
}

}  // namespace

eng::GameObject* Solid(std::string name, eng::Transform* parent, eng::Vector3 min, eng::Vector3 max,
                       eng::Material* material, SolidKind kind) {
    eng::GameObject* go = Box(std::move(name), parent, min, max, material, true);
    MakeSolid(go, kind);
    return go;
}

eng::GameObject* Solid(std::string name, eng::Transform* parent, eng::Vector3 min, eng::Vector3 max,
                       std::string_view palette, SolidKind kind) {
    return Solid(std::move(name), parent, min, max, WorldPalette::Get(palette), kind);
}

eng::GameObject* Slab(std::string name, eng::Transform* parent, eng::Vector3 min, eng::Vector3 max,
                      eng::Material* material) {
    return Box(std::move(name), parent, min, max, material, false);
}

eng::GameObject* Slab(std::string name, eng::Transform* parent, eng::Vector3 min, eng::Vector3 max,
                      std::string_view palette) {
    return Slab(std::move(name), parent, min, max, WorldPalette::Get(palette));
}

// Yaw goes in as the middle angle, the turn about the upward Y axis; the other two stay 0.
eng::Transform* Point(std::string name, eng::Transform* parent, eng::Vector3 position, float yaw) {
    return WorldPrimitives::Point(std::move(name), parent, position, {0, yaw, 0});
}

eng::GameObject* Trigger(std::string name, eng::Transform* parent, eng::Vector3 min, eng::Vector3 max,
                         std::string_view layer) {
    auto* go = eng::GameObject::Create(std::move(name), parent);
    go->transform()->SetLocalPosition((min + max) * 0.5f);
    auto* box = go->AddComponent<eng::BoxCollider>();
    // The size goes on the collider and not into the object's scale, so children placed under the
    // trigger are not stretched. Corners at -1 and 3 give centre 1 and size 4.
    box->SetSize(glm::abs(max - min));
    box->SetIsTrigger(true);
    const int l = eng::LayerMask::NameToLayer(layer);
    if (l >= 0) go->SetLayer(l);
    return go;
}

// Returns the parent object, so moving it carries shade and light along. The shade sits 0.08 above
// the given position and the light 0.2 below it, 0.28 apart, which puts the light source clear
// under the thin shade.
eng::GameObject* CeilingLamp(eng::Transform* parent, eng::Vector3 position) {
    auto* lamp = eng::GameObject::Create("CeilingLamp", parent);
    lamp->transform()->SetLocalPosition(position);
    WorldPrimitives::Shape shade;
    shade.type = eng::PrimitiveType::Cylinder;
    shade.name = "Shade";
    shade.palette = "LampGlow";
    shade.localPosition = {0, 0.08f, 0};
    shade.localScale = {0.45f, 0.06f, 0.45f};
    // Without a collider the shade is only seen and blocks neither movement nor physics queries.
    shade.withCollider = false;
    WorldPrimitives::Build(shade, lamp->transform());
    auto* light = eng::GameObject::Create("PointLight", lamp->transform());
    light->transform()->SetLocalPosition({0, -0.2f, 0});
    auto* l = light->AddComponent<eng::Light>();
    l->SetType(eng::LightType::Point);
    l->SetColor({1.f, 0.86f, 0.66f, 1});
    l->SetIntensity(1.4f);
    l->SetRange(7.f);
    return lamp;
}

}  // namespace cafe::content::city
