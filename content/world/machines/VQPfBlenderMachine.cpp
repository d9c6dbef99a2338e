// Template 11003: the blender on its cabinet: a teal motor base with two fruit buttons, a clear jar
// with the smoothie liquid, a lid that swings open and a blade that spins; the jar leaves its base
// to pour into the cup on the tray beside it.
#include "content/world/WorldModels.h"
#include "content/world/machines/MachineContent.h"
#include "content/world/machines/MachineDesigner.h"
#include "content/world/machines/MachineParts.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/core/hub/ObstacleRotationByOffset.h"
#include "game/core/pool/ObjectPoolItemType.h"

namespace cafe::content::machines {

namespace {

using P = eng::PrimitiveType;
using T = VQInteractableType::VQType;
using R = VQInteractableType::VQRecipeType;

constexpr float kTop = 0.85f;
constexpr float kBase = 0.16f;  // height of the motor base
constexpr float kJarHeight = 0.24f;
constexpr float kJarRadius = 0.075f;
constexpr std::string_view kModel = "Models/BlenderMachine";

VQPfBlenderMachineLeverButton* AddButton(eng::Transform* r, const char* name, float x,
                                         std::string_view colour, T ingredient, eng::Color stream) {
    eng::Transform* pivot = Point(name, r, {x, kTop + 0.06f, 0.12f});
    eng::Transform* cap =
        Shape(P::Cylinder, "Cap", pivot, {}, {0.045f, 0.01f, 0.045f}, colour, {90, 0, 0})->transform();
    VQPfEffectLiquidDrip* drip =
        Stream("ButtonStream", r, {0.2f, kTop + 0.16f, 0.06f}, 0.12f, stream, 0.012f);
    eng::Collider* collider = MakeTappableBody(pivot->gameObject(), {0.055f, 0.055f, 0.03f}, {});
    auto* button = pivot->gameObject()->AddComponent<VQPfBlenderMachineLeverButton>();
    SetInteractable(*button, T::Lever_Blender_Button, collider, false);
    MachineDesigner::SetLever(*button, ingredient, drip, Point("HandPoint", pivot, {0, 0, 0.02f}));
    MachineDesigner::SetButton(*button, cap);
    return button;
}

VQPfBlenderMachineLiquid* AddLiquid(eng::Transform* jar) {
    eng::GameObject* go = eng::PrimitiveMesh::CreatePrimitive(P::Cylinder, "Liquid", jar);
    go->transform()->SetLocalPosition({0, kJarHeight * 0.5f, 0});
    go->transform()->SetLocalScale({kJarRadius * 1.8f, kJarHeight * 0.48f, kJarRadius * 1.8f});
    // The liquid copies this material for itself when it wakes.
    eng::Material* shared =
        SharedMaterial("BlenderLiquid", [] { return eng::Material::Create("Cafe/BlenderLiquid", "BlenderLiquid"); });
    go->GetComponent<eng::Renderer>()->SetSharedMaterial(shared);
    return go->AddComponent<VQPfBlenderMachineLiquid>();
}

void AddJarWalls(eng::Transform* jar) {
    // Static colliders the pieces settle on: a floor and four walls inside the glass.
    const float r = kJarRadius;
    const float h = kJarHeight;
    auto wall = [jar](const char* name, eng::Vector3 center, eng::Vector3 size) {
        auto* box = eng::GameObject::Create(name, jar)->AddComponent<eng::BoxCollider>();
        box->transform()->SetLocalPosition(center);
        box->SetSize(size);
    };
    wall("JarFloor", {0, 0.01f, 0}, {2 * r, 0.02f, 2 * r});
    wall("JarWallLeft", {-r, h * 0.5f, 0}, {0.01f, h, 2 * r});
    wall("JarWallRight", {r, h * 0.5f, 0}, {0.01f, h, 2 * r});
    wall("JarWallBack", {0, h * 0.5f, -r}, {2 * r, h, 0.01f});
    wall("JarWallFront", {0, h * 0.5f, r}, {2 * r, h, 0.01f});
}

VQPfBlenderMachineBlade* AddBlade(eng::Transform* jar) {
    eng::GameObject* go = eng::GameObject::Create("Blade", jar);
    go->transform()->SetLocalPosition({0, 0.035f, 0});
    WorldModels::Hang(kModel, "Blade", go->transform());
    // Four turns a second while blending, always the same way round.
    MachineDesigner::SetRotation(*go->AddComponent<ObstacleRotationByOffset>(), {0, 1440, 0}, false, false);
    return go->AddComponent<VQPfBlenderMachineBlade>();
}

eng::GameObject* BuildBlender(eng::Transform* parent) {
    eng::GameObject* root = eng::GameObject::Create("VQPfBlenderMachine", parent);
    eng::Transform* r = root->transform();

    // Cabinet, motor base with its dial and button bezels, collar and drip tray.
    WorldModels::Place(kModel, "MachineBody", r);

    // The jar sits on the collar; its pivot is its bottom centre.
    eng::GameObject* jarGo = eng::GameObject::Create("BodyCup", r);
    eng::Transform* jar = jarGo->transform();
    jar->SetLocalPosition({-0.05f, kTop + kBase + 0.02f, 0});
    WorldModels::Hang(kModel, "Jar", jar);
    VQPfBlenderMachineLiquid* liquid = AddLiquid(jar);
    // The jar pours tipped to the drip point's tilt; its stream is the recipe's fill colour.
    const eng::Vector3 jarPourTilt{0, 0, -80};
    VQPfEffectLiquidDrip* jarDrip =
        Stream("JarStream", jar, {kJarRadius, kJarHeight, 0}, 0.16f, {0.9f, 0.28f, 0.38f, 1}, 0.016f, &jarPourTilt);
    AddJarWalls(jar);
    VQPfBlenderMachineBlade* blade = AddBlade(jar);

    // The lid swings up and back to its open-pose marker.
    eng::Transform* lidT = Point("Lid", jar, {0, kJarHeight + 0.01f, 0});
    WorldModels::Hang(kModel, "Lid", lidT);
    eng::Transform* lidOpen = Point("LidOpened", jar, {-0.07f, kJarHeight + 0.06f, 0}, {0, 0, 70});
    auto* lid = lidT->gameObject()->AddComponent<VQPfBlenderMachineLid>();
    MachineDesigner::SetLid(*lid, lidOpen);

    auto* cup = jarGo->AddComponent<VQPfBlenderMachineCup>();
    MachineDesigner::SetJar(
        *cup, liquid, jarDrip,
        {{R::Smoothie_Strawberry, {1.f, 0.72f, 0.78f, 1}, {0.84f, 0.12f, 0.2f, 1}, {0.9f, 0.28f, 0.38f, 1}},
         {R::Smoothie_Mango, {1.f, 0.92f, 0.55f, 1}, {0.98f, 0.58f, 0.1f, 1}, {1.f, 0.72f, 0.2f, 1}}});

    // Drops start above the open jar and end on its floor; the drip point holds the jar over the
    // cup, its local rotation being the full tilt.
    eng::Transform* drop = Point("PosIngredientDrop", r, {-0.05f, kTop + kBase + kJarHeight + 0.15f, 0});
    eng::Transform* dropBottom = Point("PosIngredientDropBottom", r, {-0.05f, kTop + kBase + 0.06f, 0});
    // Tipped there, the jar's lower lip stands over the cup's middle.
    eng::Transform* drip = Point("PosBodyCupDrip", r, {-0.05f, kTop + 0.26f, 0.06f}, jarPourTilt);
    eng::Transform* cupPoint = Point("PosCustomerCup", r, {0.2f, kTop + 0.024f, 0.06f});

    auto* strawberry = AddButton(r, "LeverButtonSmoothieStrawberry", -0.1f, "Strawberry",
                                 T::FoodIngredient_Strawberry, {0.9f, 0.28f, 0.38f, 1});
    auto* mango = AddButton(r, "LeverButtonSmoothieMango", 0.0f, "Mango", T::FoodIngredient_Mango,
                            {1.f, 0.72f, 0.2f, 1});

    // The machine's own collider is its cabinet: the levers, cups and jar above stay tappable
    // and nothing of the machine's inside collides with it.
    eng::Collider* collider = MakeTappableBody(root, {0.62f, kTop, 0.47f}, {0, kTop * 0.5f, 0});
    AddTapDetector(root);
    auto* machine = root->AddComponent<VQPfBlenderMachine>();
    SetInteractable(*machine, T::Blender_Blender, collider, true);
    MachineDesigner::SetMachine(*machine, cupPoint, AddMenuTag(*machine, {0, kTop - 0.11f, 0.27f}, "Sprites/Icons/Recipe/Smoothie_Strawberry"));
    MachineDesigner::SetBlender(*machine, strawberry, mango, cup, lid, blade, drop, dropBottom, drip);
    AddFacilityParts(*machine, 0.23f, kTop + 0.2f);
    AddObstacle(*machine, {0.64f, 1.35f, 0.5f});
    MachineDesigner::StampItemType(*machine, VQObjectPoolItemType::VQPfBlenderMachine);
    return root;
}

}  // namespace

void RegisterBlenderMachineTemplate() {
    eng::Templates::Register(ObjectPoolItemTypes::PathOf(VQObjectPoolItemType::VQPfBlenderMachine),
                             BuildBlender);
}

}  // namespace cafe::content::machines
