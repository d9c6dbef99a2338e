#include "content/world/machines/MachineParts.h"

#include <algorithm>
#include <string>
#include <unordered_map>

#include "content/world/WorldPalette.h"
#include "content/world/WorldPrimitives.h"
#include "content/world/machines/MachineDesigner.h"
#include "content/world/objects/ObjectShapes.h"
#include "engine/camera/FreeLookCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/OutlineHighlight.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/ui/Sprite.h"
#include "game/characters/input/VQInputHandler3DClick.h"
#include "game/core/helpers/TagName.h"
#include "game/world/shelves/VQPfPriceTagForMenu.h"

namespace cafe::content::machines {

namespace {

struct MachineColour {
    std::string_view name;
    eng::Color color;
    float smoothness;
    bool transparent;
};

// Colours only the drink machines use, beside the shared palette.
constexpr MachineColour kColours[] = {
    {"Orange", {0.96f, 0.55f, 0.16f, 1}, 0.35f, false},
    {"Strawberry", {0.86f, 0.16f, 0.22f, 1}, 0.4f, false},
    {"Mango", {0.98f, 0.74f, 0.18f, 1}, 0.4f, false},
    {"Apple", {0.55f, 0.78f, 0.25f, 1}, 0.4f, false},
    {"Ice", {0.85f, 0.95f, 1.f, 0.7f}, 0.9f, true},
    {"Glass", {0.85f, 0.93f, 0.97f, 0.35f}, 0.9f, true},
    {"Coffee", {0.30f, 0.17f, 0.09f, 1}, 0.5f, false},
    {"Syrup", {0.24f, 0.12f, 0.07f, 1}, 0.6f, false},
    {"Cinnamon", {0.62f, 0.36f, 0.18f, 1}, 0.2f, false},
};

std::unordered_map<std::string, eng::Ref<eng::Material>>& Cache() {
    static std::unordered_map<std::string, eng::Ref<eng::Material>> cache;
    return cache;
}

}  // namespace

eng::Material* SharedMaterial(const std::string& key, const std::function<eng::Material*()>& make) {
    eng::Ref<eng::Material>& slot = Cache()["Shared/" + key];
    if (!slot) slot = make();
    return slot.Get();
}

eng::Material* Colour(std::string_view name) {
    for (const MachineColour& c : kColours) {
        if (c.name != name) continue;
        eng::Ref<eng::Material>& slot = Cache()[std::string(name)];
        // A new engine context drops its materials; they are made again on the next use.
        if (!slot) {
            eng::Material* m = eng::Material::Create(c.transparent ? "Cafe/UnlitTransparent" : "Cafe/ToonLit",
                                                     "Machine/" + std::string(name));
            m->SetColor("_BaseColor", c.color);
            if (!c.transparent) m->SetFloat("_Smoothness", c.smoothness);
            slot = m;
        }
        return slot.Get();
    }
    return WorldPalette::Get(name);
}

eng::GameObject* Shape(eng::PrimitiveType type, std::string name, eng::Transform* parent,
                       eng::Vector3 localPosition, eng::Vector3 localScale, std::string_view colour,
                       eng::Vector3 localEuler) {
    eng::GameObject* go = eng::PrimitiveMesh::CreatePrimitive(type, std::move(name), parent, Colour(colour));
    eng::Transform* t = go->transform();
    t->SetLocalPosition(localPosition);
    t->SetLocalEulerAngles(localEuler);
    t->SetLocalScale(localScale);
    return go;
}

eng::Transform* Point(std::string name, eng::Transform* parent, eng::Vector3 localPosition,
                      eng::Vector3 localEuler) {
    return WorldPrimitives::Point(std::move(name), parent, localPosition, localEuler);
}

eng::Collider* MakeTappableBody(eng::GameObject* go, eng::Vector3 size, eng::Vector3 center) {
    const int layer = eng::LayerMask::NameToLayer(TagName::LayerInteractable);
    if (layer >= 0) go->SetLayer(layer);
    auto* box = go->AddComponent<eng::BoxCollider>();
    box->SetSize(size);
    box->SetCenter(center);
    go->AddComponent<eng::Rigidbody>()->SetIsKinematic(true);
    go->AddComponent<eng::OutlineHighlight>();
    return box;
}

void SetInteractable(VQPfInteractableObjectBase& o, VQInteractableType::VQType type, eng::Collider* collider,
                     bool interactableAtAwake) {
    MachineDesigner::SetInteractable(o, type, collider, o.GetComponent<eng::OutlineHighlight>(),
                                     interactableAtAwake);
    // A machine is placed like furniture: its footprint's corners are the placement edges.
    if (auto* box = dynamic_cast<eng::BoxCollider*>(collider);
        box && VQInteractableType::IsInteractableKindBeverageMachine(type))
        MachineDesigner::SetInstallArea(o,
                                        AddInstallArea(o.transform(), {box->size().x, box->size().z}, false));
}

VQPfEffectLiquidDrip* Stream(std::string name, eng::Transform* parent, eng::Vector3 localPosition,
                             float length, eng::Color colour, float width, const eng::Vector3* pourTilt) {
    // The holder sits on the machine part; its stream object hangs a cylinder 2 m tall scaled to
    // the stream's length below it and is the part shown while liquid flows.
    eng::Transform* holder = Point(name, parent, localPosition);
    eng::Transform* pivot = Point(name + "Pivot", holder, {}, pourTilt ? -*pourTilt : eng::Vector3{0});
    eng::GameObject* body =
        eng::PrimitiveMesh::CreatePrimitive(eng::PrimitiveType::Cylinder, name + "Body", pivot);
    body->transform()->SetLocalPosition({0, -length * 0.5f, 0});
    body->transform()->SetLocalScale({width, length * 0.5f, width});
    auto* renderer = body->GetComponent<eng::Renderer>();
    // Each stream draws with a copy of its own once awake; the template's one is shared by the
    // streams of one name and colour (a machine's buttons pour several colours under one name).
    const std::string key = name + "Stream/" + std::to_string(colour.r) + "," + std::to_string(colour.g) + "," +
                            std::to_string(colour.b) + "," + std::to_string(colour.a);
    eng::Material* material = SharedMaterial(key, [&] {
        eng::Material* m = eng::Material::Create(VQPfEffectLiquidDrip::kShaderName, name + "Stream");
        m->SetColor(VQPfEffectLiquidDrip::kLiquidColorProperty, colour);
        return m;
    });
    renderer->SetSharedMaterial(material);
    auto* drip = holder->gameObject()->AddComponent<VQPfEffectLiquidDrip>();
    // A part that tips over far (a shot cup, the jar) pours along a stream authored against its
    // pouring tilt; the floor-facing counter-rotation only keeps up with gentle tilts.
    MachineDesigner::SetStream(*drip, pivot, renderer, material, pourTilt == nullptr);
    return drip;
}

void AddFacilityParts(VQPfStaffOccupyFacilityBase& facility, float frontZ, float viewHeight) {
    eng::Transform* root = facility.transform();
    // Staff face the machine (-Z) from the floor in front of it; the ready point waits aside.
    eng::Transform* working = Point("PosStaffWorking", root, {0, 0, frontZ + 0.45f}, {0, 180, 0});
    eng::Transform* ready = Point("PosStaffReady", root, {0.8f, 0, frontZ + 0.9f}, {0, 180, 0});
    eng::Transform* lookAt = Point("ViewTarget", root, {0, viewHeight, frontZ * 0.5f});
    auto* cam = eng::GameObject::Create("CmFreeLookForPlayer", root)->AddComponent<eng::FreeLookCamera>();
    cam->SetLookAt(lookAt);
    cam->SetFollow(lookAt);
    cam->SetOrbit(0, {0.45f, 0.55f});
    cam->SetOrbit(1, {0.2f, 0.7f});
    cam->SetOrbit(2, {0.05f, 0.6f});
    // From the worker's side (+z), in the machine's own frame however it is turned.
    cam->SetBindingMode(eng::FreeLookCamera::BindingMode::LockToTargetWithWorldUp);
    cam->SetXAxisValue(180.f);
    cam->SetPriority(1);
    cam->SetEnabled(false);
    MachineDesigner::SetFacility(facility, working, ready, cam);
}

VQPfPriceTagForMenu* AddMenuTag(VQPfInteractableObjectBase& machine, eng::Vector3 localPosition,
                                const std::string& picture) {
    eng::GameObject* go = eng::GameObject::Create("MenuTag", machine.transform());
    go->transform()->SetLocalPosition(localPosition);
    // Tipped back so that it faces the eye of someone standing at the machine.
    go->transform()->SetLocalEulerAngles({-kMenuCardTilt, 0, 0});
    eng::Transform* pivot = Point("Pivot", go->transform(), {});
    Shape(eng::PrimitiveType::Cube, "Frame", pivot, {0, 0, -0.002f},
          {kMenuCardSize.x + 0.016f, kMenuCardSize.y + 0.016f, 0.008f}, "WoodDark");
    Shape(eng::PrimitiveType::Cube, "Card", pivot, {0, 0, 0.0f}, {kMenuCardSize.x, kMenuCardSize.y, 0.008f},
          "Light");
    // The recipe's picture on the card's outer face; flat pictures are seen from their -z side, so
    // it turns round to face out of the machine.
    eng::GameObject* face = eng::GameObject::Create("Picture", pivot);
    face->transform()->SetLocalPosition({0, 0, 0.0045f});
    face->transform()->SetLocalEulerAngles({0, 180, 0});
    auto* image = face->AddComponent<eng::SpriteRenderer>();
    image->SetSprite(eng::Sprite::Load(picture));
    const eng::Vector2 size = image->size();
    const float fit = 0.86f * std::min(kMenuCardSize.x / size.x, kMenuCardSize.y / size.y);
    face->transform()->SetLocalScale({fit, fit, 1});
    auto* collider = go->AddComponent<eng::BoxCollider>();
    collider->SetSize({kMenuCardSize.x + 0.016f, kMenuCardSize.y + 0.016f, 0.02f});
    go->AddComponent<eng::Rigidbody>()->SetIsKinematic(true);
    auto* tag = go->AddComponent<VQPfPriceTagForMenu>();
    MachineDesigner::SetInteractable(*tag, VQInteractableType::VQType::PriceTag_MenuTag, collider, nullptr,
                                     true);
    MachineDesigner::SetMenuTag(*tag, &machine, pivot, nullptr);
    // A task's marker points down at the card from above it, clear of the picture it asks for.
    MachineDesigner::SetIndicator(*tag, Point("PointIndicator", machine.transform(),
                                              localPosition + eng::Vector3{0, kMenuMarkerHeight, 0}));
    return tag;
}

void AddObstacle(VQPfInteractableObjectBase& machine, eng::Vector3 size) {
    eng::Transform* root = Point("NavMeshObstacles", machine.transform(), {0, size.y * 0.5f, 0});
    auto* obstacle = root->gameObject()->AddComponent<eng::NavMeshObstacle>();
    obstacle->SetSize(size);
    obstacle->SetCarving(true);
    MachineDesigner::SetObstacleRoot(machine, root);
}

namespace {
std::function<void(eng::GameObject*)>& TapDetectorFactory() {
    static std::function<void(eng::GameObject*)> factory;
    return factory;
}
}  // namespace

void SetTapDetectorFactory(std::function<void(eng::GameObject*)> factory) {
    TapDetectorFactory() = std::move(factory);
}

void AddTapDetector(eng::GameObject* machine) {
    if (TapDetectorFactory())
        TapDetectorFactory()(machine);
    else
        machine->AddComponent<VQInputHandler3DClick>();
}

}  // namespace cafe::content::machines
