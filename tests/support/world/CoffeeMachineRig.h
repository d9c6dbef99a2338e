/*
 * Builds the machine from its parts inwards and returns a struct of pointers to all of them. Two
 * local helpers create the levers and the shot cups, storing each in the rig as they go. The
 * designer then copies those pointers into the machine's private fields, so each part has to exist
 * before the final Set call. The desk type passed in becomes the machine's only default connected
 * desk.
 */
#pragma once
// A coffee machine built in code with all five levers, both shot cups, its tap detector and cup
// point, connected to one cashier desk.
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "game/world/machines/VQPfBeverageMachineShotCupBase.h"
#include "game/world/machines/VQPfCoffeeMachine.h"
#include "game/world/machines/VQPfCoffeeMachineLeverChocoSyrup.h"
#include "game/world/machines/VQPfCoffeeMachineLeverCinnamonPowder.h"
#include "game/world/machines/VQPfCoffeeMachineLeverCoffee.h"
#include "game/world/machines/VQPfCoffeeMachineLeverSteamMilk.h"
#include "game/world/machines/VQPfCoffeeMachineLeverWater.h"
#include "world/MachineRig.h"

// Writes the fields of the machine, its levers and cups directly. The tag keeps it separate from
// the designers of the other rigs.
template <>
struct eng::Designer<struct CoffeeRigTag> {
    using T = cafe::VQInteractableType::VQType;
    // Two different values: the first says which lever this object is, the second which ingredient
    // it stands for. The water lever, for example, pairs Lever_Coffee_Water with
    // FreeFoodIngredient_Water.
    static void SetLever(cafe::VQPfBeverageMachineLeverBase& l, T leverType, T ingredient) {
        l._interactableType = leverType;
        l.IngredientType = ingredient;
    }
    static void Set(cafe::VQPfCoffeeMachine& m, eng::Transform* cupPoint,
                    cafe::VQPfCoffeeMachineLeverCoffee* coffee, cafe::VQPfCoffeeMachineLeverSteamMilk* milk,
                    cafe::VQPfCoffeeMachineLeverWater* water,
                    cafe::VQPfCoffeeMachineLeverCinnamonPowder* cinnamon,
                    cafe::VQPfCoffeeMachineLeverChocoSyrup* syrup,
                    cafe::VQPfBeverageMachineShotCupBase* shotCoffee,
                    cafe::VQPfBeverageMachineShotCupBase* shotWater, T desk) {
        m._interactableType = T::CoffeeMachine_CoffeeMachine;
        m._posCustomerCup = cupPoint;
        m._levelCoffee = coffee;
        m._leverSteamMilk = milk;
        m._leverWater = water;
        m._leverCinnamonPower = cinnamon;
        m._leverChocoSyrup = syrup;
        m._shotCupCoffee = shotCoffee;
        m._shotCupWater = shotWater;
        // Lists the same two cups as the fields above, this time by ingredient. The keys equal the
        // IngredientType of the coffee and water levers, so a cup can be found from its lever;
        // milk, cinnamon and syrup have no entry. A change of cup must be made in both places.
        m._shotCups = {{T::FoodIngredient_CoffeeBean, shotCoffee}, {T::FreeFoodIngredient_Water, shotWater}};
        m._defaultConnectedCashierDesk = {desk};
    }
    static void SetPouringPoint(cafe::VQPfCoffeeMachineLeverChocoSyrup& l, eng::Transform* point) {
        l._pouringPoint = point;
    }
    static void SetPour(cafe::VQPfBeverageMachineShotCupBase& c, eng::Vector3 pos, eng::Vector3 angle) {
        c._localPosPouringPos = pos;
        c._pouringAngle = angle;
    }
};

namespace cafe::test {

// Holds plain pointers and owns nothing, so copying it is cheap and every copy refers to the same
// machine.
struct CoffeeMachineRig {
    RecordingInputHandler3DClick* detector = nullptr;
    VQPfCoffeeMachineLeverCoffee* coffee = nullptr;
    VQPfCoffeeMachineLeverSteamMilk* milk = nullptr;
    VQPfCoffeeMachineLeverWater* water = nullptr;
    VQPfCoffeeMachineLeverCinnamonPowder* cinnamon = nullptr;
    VQPfCoffeeMachineLeverChocoSyrup* syrup = nullptr;
    VQPfBeverageMachineShotCupBase* shotCoffee = nullptr;
    VQPfBeverageMachineShotCupBase* shotWater = nullptr;
    VQPfCoffeeMachine* machine = nullptr;
    eng::Transform* pouringPoint = nullptr;
};

inline CoffeeMachineRig BuildTestCoffeeMachine(VQType desk = VQType::CashierDesk_FrontDesk1,
                                               eng::Transform* parent = nullptr) {
    using D = eng::Designer<CoffeeRigTag>;
    CoffeeMachineRig rig;
    // Opened before the first object and alive until the function returns, so creation and wiring
    // both happen inside it. No root is switched off here, unlike in the shelf and table builders,
    // so keep any new part below this line.
    eng::BuildScope scope;
    auto* root = MakeBody("CoffeeMachine", parent, {});
    rig.detector = root->AddComponent<RecordingInputHandler3DClick>();
    auto* cupPoint = eng::GameObject::Create("CupPoint", root->transform())->transform();
    // The type of the slot decides which component is created: passing rig.milk makes L the steam
    // milk lever class. The slot is a reference, so the new lever is written straight into the
    // rig.
    auto lever = [root]<class L>(L*& slot, VQType leverType, VQType ingredient) {
        // Bottles rest at their pivot's origin.
        auto* pivot = eng::GameObject::Create("Pivot", root->transform())->transform();
        // Each lever gets its own pivot, though all five stand at the same spot, 0.4 up and 0.1
        // forward of the machine's origin.
        pivot->SetLocalPosition({0.f, 0.4f, 0.1f});
        slot = MakeBody("Lever", pivot, {})->AddComponent<L>();
        D::SetLever(*slot, leverType, ingredient);
    };
    lever(rig.coffee, VQType::Lever_Coffee_Coffee, VQType::FoodIngredient_CoffeeBean);
    lever(rig.milk, VQType::Lever_Coffee_SteamMilk, VQType::FoodIngredient_Milk);
    lever(rig.water, VQType::Lever_Coffee_Water, VQType::FreeFoodIngredient_Water);
    lever(rig.cinnamon, VQType::Lever_Coffee_CinnamonPowder, VQType::FoodIngredient_CinnamonPowder);
    lever(rig.syrup, VQType::Lever_Coffee_ChocorateSyrup, VQType::FoodIngredient_ChocorateSyrup);
    rig.pouringPoint = eng::GameObject::Create("PouringPoint", root->transform())->transform();
    rig.pouringPoint->SetLocalPosition({0.05f, 0.3f, 0.15f});
    // Only the syrup lever is given a pouring point; it is a child of the machine, not of the
    // lever, so it stays put when the lever moves.
    D::SetPouringPoint(*rig.syrup, rig.pouringPoint);
    // The given name goes to the pivot, while the component sits on a child called "Cup". The cup
    // can thus move relative to a parent that stays in place.
    auto shot = [root](const char* name) {
        auto* pivot = eng::GameObject::Create(name, root->transform());
        return eng::GameObject::Create("Cup", pivot->transform())
            ->AddComponent<VQPfBeverageMachineShotCupBase>();
    };
    rig.shotCoffee = shot("ShotCoffee");
    rig.shotWater = shot("ShotWater");
    // The cups get different values, z offsets of 0.02 and -0.02 and angles of 200 and -120, so a
    // test can tell whether a pose came from the right cup.
    D::SetPour(*rig.shotCoffee, {0.f, 0.05f, 0.02f}, {0.f, 0.f, 200.f});
    D::SetPour(*rig.shotWater, {0.f, 0.05f, -0.02f}, {0.f, 0.f, -120.f});
    rig.machine = root->AddComponent<VQPfCoffeeMachine>();
    // The pointers are copied at this moment, so a lever or cup created after this call would be
    // null in the machine even if the rig had it.
    D::Set(*rig.machine, cupPoint, rig.coffee, rig.milk, rig.water, rig.cinnamon, rig.syrup, rig.shotCoffee,
           rig.shotWater, desk);
    return rig;
}

}  // namespace cafe::test
