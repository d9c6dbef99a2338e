// Template 11001: the coffee machine on its cabinet, with a grinder handle, a steam knob and wand,
// a water tap, a cinnamon shaker and a syrup bottle, and three shot cups on the drip tray.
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

constexpr float kTop = 0.85f;    // cabinet top, where the machine stands
constexpr float kFront = 0.16f;  // front face of the machine body
constexpr std::string_view kModel = "Models/CoffeeMachine";
const eng::Color kCoffeeStream{0.30f, 0.17f, 0.09f, 1};
const eng::Color kMilkStream{0.97f, 0.95f, 0.90f, 1};
const eng::Color kWaterStream{0.75f, 0.88f, 0.97f, 0.8f};
const eng::Color kSyrupStream{0.24f, 0.12f, 0.06f, 1};
const eng::Color kPowderStream{0.62f, 0.36f, 0.18f, 0.6f};

template <class L>
L* AddLever(eng::Transform* pivot, T leverType, T ingredient, eng::Vector3 colliderSize,
            eng::Vector3 colliderCenter, VQPfEffectLiquidDrip* drip) {
    eng::GameObject* go = pivot->gameObject();
    eng::Collider* collider = MakeTappableBody(go, colliderSize, colliderCenter);
    L* lever = go->AddComponent<L>();
    SetInteractable(*lever, leverType, collider, false);
    MachineDesigner::SetLever(*lever, ingredient, drip, Point("HandPoint", pivot, colliderCenter));
    return lever;
}

VQPfBeverageMachineShotCupBase* AddShotCup(eng::Transform* root, const char* name, eng::Vector3 rest,
                                           eng::Vector3 pouringPos, eng::Vector3 pouringAngle,
                                           eng::Color stream) {
    // The cup rests at its pivot's origin and tips over the customer cup from there.
    eng::Transform* pivot = Point(name, root, rest);
    eng::GameObject* cup = eng::GameObject::Create("ShotCup", pivot);
    WorldModels::Hang(kModel, "ShotCup", cup->transform());
    auto* shot = cup->AddComponent<VQPfBeverageMachineShotCupBase>();
    VQPfEffectLiquidDrip* drip =
        Stream("Pour", cup->transform(), {0, 0.06f, 0}, 0.09f, stream, 0.008f, &pouringAngle);
    MachineDesigner::SetShotCup(*shot, drip, pouringPos, pouringAngle);
    return shot;
}

eng::GameObject* BuildCoffeeMachine(eng::Transform* parent) {
    eng::GameObject* root = eng::GameObject::Create("VQPfCoffeeMachine", parent);
    eng::Transform* r = root->transform();

    // Cabinet and machine: a steel body over a cup recess, group head, gauge, drip tray, steam wand.
    WorldModels::Place(kModel, "MachineBody", r);

    eng::Transform* cupPoint = Point("PosCustomerCup", r, {0, kTop + 0.03f, 0.1f});

    // Grinder handle on the group head: a steel arm with a black grip.
    eng::Transform* grinder = Point("LeverCoffee", r, {0, kTop + 0.17f, 0.13f});
    WorldModels::Hang(kModel, "Portafilter", grinder);
    auto* coffeeDrip = Stream("CoffeeStream", r, {0, kTop + 0.15f, 0.1f}, 0.1f, kCoffeeStream);
    auto* coffee =
        AddLever<VQPfCoffeeMachineLeverCoffee>(grinder, T::Lever_Coffee_Coffee, T::FoodIngredient_CoffeeBean,
                                               {0.06f, 0.06f, 0.24f}, {0, 0, 0.12f}, coffeeDrip);
    MachineDesigner::SetGrinder(*coffee, grinder);

    // Steam knob on the right with its wand.
    eng::Transform* steam = Point("LeverSteamMilk", r, {0.2f, kTop + 0.28f, kFront + 0.02f});
    WorldModels::Hang(kModel, "SteamKnob", steam);
    eng::Transform* steamPoint = Point("PosEffectSteam", r, {0.2f, kTop + 0.06f, kFront + 0.03f});
    auto* milkDrip = Stream("MilkStream", r, {0.05f, kTop + 0.15f, 0.1f}, 0.1f, kMilkStream);
    auto* milk = AddLever<VQPfCoffeeMachineLeverSteamMilk>(
        steam, T::Lever_Coffee_SteamMilk, T::FoodIngredient_Milk, {0.06f, 0.06f, 0.05f}, {}, milkDrip);
    MachineDesigner::SetSteam(*milk, steamPoint);

    // Water tap on the left.
    eng::Transform* tap = Point("LeverWater", r, {-0.18f, kTop + 0.2f, kFront + 0.02f});
    WorldModels::Hang(kModel, "WaterTap", tap);
    auto* waterDrip = Stream("WaterStream", r, {-0.05f, kTop + 0.15f, 0.1f}, 0.1f, kWaterStream);
    auto* water = AddLever<VQPfCoffeeMachineLeverWater>(
        tap, T::Lever_Coffee_Water, T::FreeFoodIngredient_Water, {0.07f, 0.08f, 0.05f}, {}, waterDrip);

    // Cinnamon shaker and syrup bottle on the warmer, each resting at its pivot's origin.
    eng::Transform* shakerPivot = Point("ShakerPivot", r, {0.12f, kTop + 0.44f, -0.02f});
    eng::Transform* shaker = Point("LeverCinnamonPowder", shakerPivot, {});
    WorldModels::Hang(kModel, "CinnamonShaker", shaker);
    eng::Transform* shakerPour = Point("PouringPoint", shakerPivot, {-0.1f, -0.15f, 0.14f});
    eng::Transform* powderPoint = Point("PosEffectPowder", shaker, {0, 0.12f, 0});
    auto* shakerDrip =
        Stream("PowderStream", r, {0.02f, kTop + 0.22f, 0.1f}, 0.12f, kPowderStream);
    auto* cinnamon = AddLever<VQPfCoffeeMachineLeverCinnamonPowder>(
        shaker, T::Lever_Coffee_CinnamonPowder, T::FoodIngredient_CinnamonPowder, {0.06f, 0.12f, 0.06f},
        {0, 0.055f, 0}, shakerDrip);
    MachineDesigner::SetShaker(*cinnamon, shakerPour, powderPoint);

    eng::Transform* bottlePivot = Point("BottlePivot", r, {-0.12f, kTop + 0.44f, -0.02f});
    eng::Transform* bottle = Point("LeverChocoSyrup", bottlePivot, {});
    WorldModels::Hang(kModel, "SyrupBottle", bottle);
    eng::Transform* syrupPour = Point("PouringPoint", bottlePivot, {0.1f, -0.12f, 0.14f});
    eng::Transform* syrupPoint = Point("PosEffectSyrup", bottle, {0, 0.19f, 0});
    auto* syrupDrip = Stream("SyrupStream", r, {-0.02f, kTop + 0.22f, 0.1f}, 0.12f, kSyrupStream);
    auto* syrup = AddLever<VQPfCoffeeMachineLeverChocoSyrup>(bottle, T::Lever_Coffee_ChocorateSyrup,
                                                             T::FoodIngredient_ChocorateSyrup,
                                                             {0.07f, 0.2f, 0.07f}, {0, 0.09f, 0}, syrupDrip);
    MachineDesigner::SetSyrup(*syrup, syrupPour, syrupPoint);

    // Shot cups on the tray; each lifts and tips towards the cup in the middle.
    auto* shotCoffee = AddShotCup(r, "ShotCupCoffee", {-0.13f, kTop + 0.03f, 0.1f}, {0.07f, 0.09f, 0},
                                  {0, 0, -110}, kCoffeeStream);
    auto* shotMilk = AddShotCup(r, "ShotCupMilk", {0.13f, kTop + 0.03f, 0.1f}, {-0.07f, 0.09f, 0},
                                {0, 0, 110}, kMilkStream);
    auto* shotWater = AddShotCup(r, "ShotCupWater", {-0.19f, kTop + 0.03f, 0.05f}, {0.13f, 0.1f, 0.05f},
                                 {0, 0, -115}, kWaterStream);

    // The machine's own collider is its cabinet: the levers, cups and jar above stay tappable
    // and nothing of the machine's inside collides with it.
    eng::Collider* collider = MakeTappableBody(root, {0.62f, kTop, 0.52f}, {0, kTop * 0.5f, 0});
    AddTapDetector(root);
    auto* machine = root->AddComponent<VQPfCoffeeMachine>();
    SetInteractable(*machine, T::CoffeeMachine_CoffeeMachine, collider, true);
    MachineDesigner::SetMachine(*machine, cupPoint, AddMenuTag(*machine, {0, kTop - 0.11f, 0.29f}, "Sprites/Icons/Recipe/CoffeeEspresso"),
                                {{T::FoodIngredient_CoffeeBean, shotCoffee},
                                 {T::FoodIngredient_Milk, shotMilk},
                                 {T::FreeFoodIngredient_Water, shotWater}});
    MachineDesigner::SetCoffeeMachine(*machine, coffee, milk, water, cinnamon, syrup, shotCoffee, shotMilk,
                                      shotWater);
    AddFacilityParts(*machine, 0.26f, kTop + 0.2f);
    AddObstacle(*machine, {0.66f, 1.3f, 0.56f});
    MachineDesigner::StampItemType(*machine, VQObjectPoolItemType::VQPfCoffeeMachine);
    return root;
}

}  // namespace

void RegisterCoffeeMachineTemplate() {
    eng::Templates::Register(ObjectPoolItemTypes::PathOf(VQObjectPoolItemType::VQPfCoffeeMachine),
                             BuildCoffeeMachine);
}

}  // namespace cafe::content::machines
