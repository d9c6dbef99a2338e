/*
 * Gives drink machine tests cups that log what they are told, bodies to tap, recipe tables with
 * short round times, and a loop that steps the engine until something happens.
 * RegisterRecordingCups puts the cups behind the pool paths, so a machine that takes a cup from
 * the pool gets a recording one. MakeBody is the common base for cups, levers and the probe. Wake
 * settles whether a test must call the creation hook by hand, by asking a probe object once. Call
 * the registration before a machine needs its first cup.
 */
#pragma once
// Small drink machines built in code for the machine tests: the machine with its tap detector and
// cup point, levers with colliders, recording cups under the cup pool types, fixture tables with
// the drink recipes, and a clock of frames to time each step.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/world/machines/VQPfBeverageMachineBase.h"
#include "game/world/machines/VQPfBeverageMachineLeverBase.h"
#include "game/world/objects/VQPfCustomerCupBase.h"
#include "game/world/objects/VQPfInventoryItemBase.h"
#include "world/WorldFixture.h"

namespace cafe::test {

using VQType = VQInteractableType::VQType;
using VQRecipeType = VQInteractableType::VQRecipeType;

// A cup that remembers what the machine told it.
class RecordingCup : public VQPfCustomerCupBase {
public:
    // Keeps the latest value in the base field and the whole series in `fills`, so a test can
    // check that the level rises step by step and not just where it ends.
    void SetFillAmount(float fill) override {
        _fillAmount = fill;
        fills.push_back(fill);
    }
    void NotifyRecipe(VQRecipeType recipe) override { _currentRecipe = recipe; }
    // Returns at once, whatever delay or duration is asked for, and counts before the object may
    // go away.
    void DestroySelf(float, float) override {
        ++returns;
        ReturnToPoolOrDestroy(this);
    }
    // Wipes the fill history and the recipe so that a reused cup starts empty. `returns` is kept,
    // so it still counts across several uses of one cup.
    void CleanupObjectPool() override {
        fills.clear();
        _fillAmount = 0;
        _currentRecipe = VQRecipeType::None;
    }
    std::vector<float> fills;
    int returns = 0;
};

// The desk's side of ingredient use.
class ConsumptionLog : public eng::Component {
public:
    // Keeps the calls in order and does not merge them: two uses of one milk give two entries, not
    // one entry of 2.
    void Consume(VQType type, int count) { used.emplace_back(type, count); }
    std::vector<std::pair<VQType, int>> used;
};

}  // namespace cafe::test

// Repeats two setters of the desk rig under a tag of its own, so this header works without
// including that one.
template <>
struct eng::Designer<struct MachineRigTag> {
    static void Stamp(cafe::VQObjectPoolItemBase& item, cafe::VQObjectPoolItemType type) {
        item._objectItemType = type;
    }
    static void SetType(cafe::VQPfInteractableObjectBase& o, cafe::VQInteractableType::VQType type) {
        o._interactableType = type;
    }
};

namespace cafe::test {

namespace rig_detail {

// Exists to find out whether its base calls _OnAwake unasked; it does nothing but raise a flag.
class ProbeInteractable : public VQPfInventoryItemBase {
public:
    void _OnAwake() override { woke = true; }
    bool woke = false;
};

}  // namespace rig_detail

// A small box of 0.05 per side with a kinematic body: it can be tapped but does not fall. The
// object is active when it is returned, so components added later join an active object.
inline eng::GameObject* MakeBody(const std::string& name, eng::Transform* parent,
                                 eng::Vector3 localPosition) {
    auto* go = eng::GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(localPosition);
    go->AddComponent<eng::BoxCollider>()->SetSize({0.05f, 0.05f, 0.05f});
    go->AddComponent<eng::Rigidbody>()->SetIsKinematic(true);
    return go;
}

// True when the interactable base runs the creation hook by itself.
inline bool InteractableBaseRunsCreationHook() {
    // -1 means not asked yet, then 0 or 1. The answer depends on the class and not on the scene,
    // so one probe serves the whole test run.
    static int answer = -1;
    if (answer < 0) {
        eng::BuildScope scope;
        auto* go = MakeBody("Probe", nullptr, {});
        auto* probe = go->AddComponent<rig_detail::ProbeInteractable>();
        eng::Designer<MachineRigTag>::SetType(*probe, VQType::CoffeeMachine_CoffeeMachine);
        // Switching off and on gives the base a second chance: the flag is read only after the
        // component was added, typed and activated again, so a hook at any of these moments
        // counts.
        go->SetActive(false);
        go->SetActive(true);
        answer = probe->woke ? 1 : 0;
        eng::Object::Destroy(go);
    }
    return answer == 1;
}

// Runs the creation hooks that a finished interactable base runs by itself.
inline void Wake(VQPfInteractableObjectBase* object) {
    // Without this check the hook would run twice on a base that already calls it. A null object
    // is ignored.
    if (object && !InteractableBaseRunsCreationHook()) object->_OnAwake();
}

// One class stands in for six pool types. They differ in pool stamp and object name, while the
// interactable type is CustomerCupCoffee for all of them, so tell the kinds apart by the pool
// type.
inline void RegisterRecordingCups() {
    using P = VQObjectPoolItemType;
    for (P p : {P::VQPfCustomerCupCoffee, P::VQPfCustomerCupCoffeeToGo, P::VQPfCustomerCupJuice,
                P::VQPfCustomerCupJuiceToGo, P::VQPfCustomerCupSmoothie, P::VQPfCustomerCupSmoothieToGo}) {
        eng::Templates::Register(ObjectPoolItemTypes::PathOf(p), [p](eng::Transform* parent) {
            auto* go = MakeBody(ObjectPoolItemTypes::NameOf(p), parent, {});
            auto* cup = go->AddComponent<RecordingCup>();
            eng::Designer<MachineRigTag>::Stamp(*cup, p);
            eng::Designer<MachineRigTag>::SetType(*cup, VQType::CustomerCupCoffee);
            return go;
        });
    }
}

// Starts from the common fixture tables and then sets the recipes and timings for machines.
inline VQStaticDataAssets MachineTables() {
    VQStaticDataAssets assets = WorldFixtureTables();
    using T = VQType;
    using R = VQRecipeType;
    // Every ingredient gets the amount 1. A latte, for example, becomes one coffee bean and one
    // milk, so the consumption log should show single units.
    auto row = [](R recipe, std::vector<T> ingredients) {
        VQStaticDataRecipeInfo::Row r;
        r.RecipeType = recipe;
        for (T t : ingredients)
            r.Ingredients.push_back({t, 1});
        return std::optional<VQStaticDataRecipeInfo::Row>(r);
    };
    assets.RecipeInfo->SetRows({
        row(R::CoffeeEspresso, {T::FoodIngredient_CoffeeBean}),
        row(R::CoffeeAmericano, {T::FoodIngredient_CoffeeBean, T::FreeFoodIngredient_Water}),
        row(R::CoffeeLatte, {T::FoodIngredient_CoffeeBean, T::FoodIngredient_Milk}),
        row(R::CoffeeMocha,
            {T::FoodIngredient_CoffeeBean, T::FoodIngredient_Milk, T::FoodIngredient_ChocorateSyrup}),
        row(R::CoffeeCappuccino, {T::FoodIngredient_CinnamonPowder}),
        row(R::JuiceOrange, {T::FoodIngredient_Orange}),
        row(R::JuiceApple, {T::FoodIngredient_Apple}),
        row(R::Smoothie_Strawberry, {T::FoodIngredient_Strawberry}),
        row(R::Smoothie_Mango, {T::FoodIngredient_Mango}),
    });
    // Times are in seconds and easy to count in frames of 1/60: 1.5 takes about 90 steps and 1
    // takes about 60.
    assets.CafeOption->DripTimeJuice = 1.5f;
    assets.CafeOption->DripTimeSmoothie = 1.5f;
    assets.CafeOption->DripTimeCoffeeBean = 1.f;
    assets.CafeOption->DripTimeWater = 1.f;
    assets.CafeOption->DripTimeSteamMilk = 1.f;
    assets.CafeOption->PouringTimeCoffeeBean = 1.f;
    assets.CafeOption->PouringTimeMilk = 1.f;
    return assets;
}

// Steps frames until `done` holds or `limit` seconds pass; answers the seconds stepped.
inline float StepUntil(const std::function<bool()>& done, float limit = 20.f) {
    // Time is measured on the engine clock, so that clock must advance with each step or the limit
    // is never reached. If `done` already holds, no frame runs and the answer is 0. A timeout is
    // not marked: the answer is then about `limit` or slightly more, so check the condition again
    // afterwards.
    const float start = eng::Time::time();
    while (!done() && eng::Time::time() - start < limit)
        eng::Engine::Instance().Step(1.0 / 60.0);
    return eng::Time::time() - start;
}

}  // namespace cafe::test
