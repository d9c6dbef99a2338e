// Template 11002: the orange juice press on its cabinet, with an orange and an apple button over
// the spout and a fruit hopper on top.
#include "content/world/WorldModels.h"
#include "content/world/machines/MachineContent.h"
#include "content/world/machines/MachineDesigner.h"
#include "content/world/machines/MachineParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "game/core/pool/ObjectPoolItemType.h"

namespace cafe::content::machines {

namespace {

using P = eng::PrimitiveType;
using T = VQInteractableType::VQType;

constexpr float kTop = 0.85f;

VQPfJuiceMachineLeverButton* AddButton(eng::Transform* r, const char* name, float x, std::string_view colour,
                                       T ingredient, eng::Color juice) {
    eng::Transform* pivot = Point(name, r, {x, kTop + 0.3f, 0.17f});
    // The cap is the part that travels when pushed.
    eng::Transform* cap =
        Shape(P::Cylinder, "Cap", pivot, {0, 0, 0}, {0.06f, 0.012f, 0.06f}, colour, {90, 0, 0})->transform();
    VQPfEffectLiquidDrip* drip =
        Stream("JuiceStream", r, {x * 0.3f, kTop + 0.18f, 0.1f}, 0.14f, juice, 0.014f);
    eng::Collider* collider = MakeTappableBody(pivot->gameObject(), {0.07f, 0.07f, 0.04f}, {});
    auto* button = pivot->gameObject()->AddComponent<VQPfJuiceMachineLeverButton>();
    SetInteractable(*button, T::Lever_Juicer_Button, collider, false);
    MachineDesigner::SetLever(*button, ingredient, drip, Point("HandPoint", pivot, {0, 0, 0.02f}));
    MachineDesigner::SetButton(*button, cap);
    return button;
}

eng::GameObject* BuildJuiceMachine(eng::Transform* parent) {
    eng::GameObject* root = eng::GameObject::Create("VQPfJuiceMachine", parent);
    eng::Transform* r = root->transform();

    // Cabinet, body, press window, spout and drip tray, the glass hopper with its fruit.
    WorldModels::Place("Models/JuiceMachine", "MachineBody", r);

    eng::Transform* cupPoint = Point("PosCustomerCup", r, {0, kTop + 0.025f, 0.1f});
    auto* orange = AddButton(r, "LeverButtonOrange", -0.07f, "Orange", T::FoodIngredient_Orange,
                             {0.98f, 0.62f, 0.12f, 1});
    auto* apple =
        AddButton(r, "LeverButtonApple", 0.07f, "Apple", T::FoodIngredient_Apple, {0.78f, 0.9f, 0.5f, 1});

    // The machine's own collider is its cabinet: the levers, cups and jar above stay tappable
    // and nothing of the machine's inside collides with it.
    eng::Collider* collider = MakeTappableBody(root, {0.52f, kTop, 0.47f}, {0, kTop * 0.5f, 0});
    AddTapDetector(root);
    auto* machine = root->AddComponent<VQPfJuiceMachine>();
    SetInteractable(*machine, T::Juicer_Juicer, collider, true);
    MachineDesigner::SetMachine(*machine, cupPoint, AddMenuTag(*machine, {0, kTop - 0.11f, 0.27f}, "Sprites/Icons/Recipe/JuiceOrange"));
    MachineDesigner::SetJuiceMachine(*machine, orange, apple);
    AddFacilityParts(*machine, 0.23f, kTop + 0.2f);
    AddObstacle(*machine, {0.54f, 1.45f, 0.5f});
    MachineDesigner::StampItemType(*machine, VQObjectPoolItemType::VQPfJuiceMachine);
    return root;
}

}  // namespace

void RegisterJuiceMachineTemplate() {
    eng::Templates::Register(ObjectPoolItemTypes::PathOf(VQObjectPoolItemType::VQPfJuiceMachine),
                             BuildJuiceMachine);
}

}  // namespace cafe::content::machines
