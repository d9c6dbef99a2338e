/*
 * Supplies the building blocks that the machine tests share: bodies with colliders, recording
 * cups, recipe and timing tables, and frame stepping. The cups come about in two steps, as
 * registering stores a factory per pool type and the factory later builds a body through MakeBody
 * and marks it. Wake relies on a one-time probe to learn whether the interactable base already
 * calls its creation hook, so the hook is not run a second time by hand.
 */
#include "MachineRig.h"

#include "engine/core/Engine.h"
#include "game/world/machines/VQPfCoffeeMachineLeverCoffee.h"
#include "game/world/machines/VQPfJuiceMachineLeverButton.h"

// Writes the two type fields that a cup or interactable built in code has to be given.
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

namespace {

// Only notes that the hook was called, and leaves out the base work so the probe has no other
// effect.
class ProbeInteractable : public VQPfInventoryItemBase {
public:
    void _OnAwake() override { woke = true; }
    bool woke = false;
};

}  // namespace

// The body is kinematic, so gravity and contacts leave it where the test placed it. The small box
// gives tap tests a collider to hit.
eng::GameObject* MakeBody(const std::string& name, eng::Transform* parent, eng::Vector3 localPosition) {
    auto* go = eng::GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(localPosition);
    go->AddComponent<eng::BoxCollider>()->SetSize({0.05f, 0.05f, 0.05f});
    go->AddComponent<eng::Rigidbody>()->SetIsKinematic(true);
    return go;
}

// Builds a throwaway object once and remembers the result: -1 means not asked yet, 0 no, 1 yes.
// The type is set before the object is switched off and on, so the activation finds it in place.
bool InteractableBaseRunsCreationHook() {
    static int answer = -1;
    if (answer < 0) {
        eng::BuildScope scope;
        auto* go = MakeBody("Probe", nullptr, {});
        auto* probe = go->AddComponent<ProbeInteractable>();
        eng::Designer<MachineRigTag>::SetType(*probe, VQType::CoffeeMachine_CoffeeMachine);
        go->SetActive(false);
        go->SetActive(true);
        answer = probe->woke ? 1 : 0;
        eng::Object::Destroy(go);
    }
    return answer == 1;
}

void Wake(VQPfInteractableObjectBase* object) {
    // Null is accepted and ignored. The hook is called by hand only when the base does not do it.
    if (object && !InteractableBaseRunsCreationHook()) object->_OnAwake();
}

void RegisterRecordingCups() {
    using P = VQObjectPoolItemType;
    for (P p : {P::VQPfCustomerCupCoffee, P::VQPfCustomerCupCoffeeToGo, P::VQPfCustomerCupJuice,
                P::VQPfCustomerCupJuiceToGo, P::VQPfCustomerCupSmoothie, P::VQPfCustomerCupSmoothieToGo}) {
        // The factory runs long after the loop has ended, so p is captured by value; each factory
        // keeps its own type.
        eng::Templates::Register(ObjectPoolItemTypes::PathOf(p), [p](eng::Transform* parent) {
            auto* go = MakeBody(ObjectPoolItemTypes::NameOf(p), parent, {});
            auto* cup = go->AddComponent<RecordingCup>();
            // The pool type tells the six kinds apart, while the interactable type is the same for
            // all of them, juice and smoothie cups included.
            eng::Designer<MachineRigTag>::Stamp(*cup, p);
            eng::Designer<MachineRigTag>::SetType(*cup, VQType::CustomerCupCoffee);
            return go;
        });
    }
}

// Extends the general world tables with the drinks the tests order. Each ingredient gets a count
// of 1, so a mocha row holds three entries of one unit.
VQStaticDataAssets MachineTables() {
    VQStaticDataAssets assets = WorldFixtureTables();
    using T = VQType;
    using R = VQRecipeType;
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
    // The timing checks are built on these numbers. An orange juice, for example, is expected
    // after a 0.3 s push plus this 1.5 s, and the coffee grind takes the 1 s below.
    assets.CafeOption->DripTimeJuice = 1.5f;
    assets.CafeOption->DripTimeSmoothie = 1.5f;
    assets.CafeOption->DripTimeCoffeeBean = 1.f;
    assets.CafeOption->DripTimeWater = 1.f;
    assets.CafeOption->DripTimeSteamMilk = 1.f;
    assets.CafeOption->PouringTimeCoffeeBean = 1.f;
    assets.CafeOption->PouringTimeMilk = 1.f;
    return assets;
}

// The condition is tested before each step, so one that already holds answers 0 without a frame.
// Reaching the limit raises no failure: the answer is then about the limit, and callers have to
// check the state or the time themselves. Steps are whole frames, so results can run over by up to
// one.
float StepUntil(const std::function<bool()>& done, float limit) {
    const float start = eng::Time::time();
    while (!done() && eng::Time::time() - start < limit)
        eng::Engine::Instance().Step(1.0 / 60.0);
    return eng::Time::time() - start;
}

}  // namespace cafe::test
