/*
 * Exercises the coffee, juice and smoothie cups through their public calls and checks what a
 * player would see of the drink, the lid and the tutorial hint. A test passes a callback to the
 * fixture's cup builder, which assembles an inactive object, lets the callback wire in surfaces,
 * materials or a lid, and then activates it. After that NotifyRecipe selects a surface or
 * material, SetFillAmount scales the selected liquid, and Cleanup or DestroySelf resets the cup
 * for reuse.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/data/archive/framework/ArchiveManager.h"
#include "game/world/objects/ObjectsTestKit.h"
#include "game/world/objects/VQPfCustomerCupCoffee.h"
#include "game/world/objects/VQPfCustomerCupJuice.h"
#include "game/world/objects/VQPfCustomerCupSmoothie.h"

// Writes the cups' underscore fields from the tests. The tag type is declared in the template
// argument itself and differs from the kit's tag, so this specialization and the kit's can exist
// side by side in one program.
template <>
struct eng::Designer<struct CupsTestTag> {
    using R = cafe::VQInteractableType::VQRecipeType;
    static void SetLid(cafe::VQPfCustomerCupBase& cup, eng::Transform* lid) { cup._lid = lid; }
    static void SetSurfaces(cafe::VQPfCustomerCupCoffee& cup,
                            std::vector<std::pair<R, eng::Transform*>> list) {
        // Clearing first makes a second call replace the list instead of extending it, which the
        // gap test relies on when it swaps in a complete list.
        cup._coffeeSurfaces.clear();
        for (auto& [recipe, surface] : list)
            cup._coffeeSurfaces.push_back({recipe, surface});
    }
    static void SetJuice(cafe::VQPfCustomerCupJuice& cup, eng::Renderer* r, eng::Material* orange,
                         eng::Material* apple) {
        cup._rendererForJuice = r;
        cup._matJuiceOrange = orange;
        cup._matJuiceApple = apple;
    }
    static void SetSmoothie(cafe::VQPfCustomerCupSmoothie& cup, eng::Renderer* r, eng::Material* strawberry,
                            eng::Material* mango, eng::AnimationCurve curve) {
        cup._rendererForSmoothie = r;
        cup._matSmoothieStrawberry = strawberry;
        cup._matSmoothieMango = mango;
        cup._fillingPattern = std::move(curve);
    }
};

namespace cafe::test {
namespace {

using R = VQInteractableType::VQRecipeType;
using T = VQInteractableType::VQType;
using CupDesigner = eng::Designer<CupsTestTag>;

class CustomerCupsTest : public ObjectsTest {
protected:
    // The callback runs after the stamp and before activation, so whatever it writes is in place
    // when the cup is activated. The cup class and its type vary per test, while the pool item
    // type stays that of the coffee cup.
    template <class TCup>
    TCup* Cup(T type, const std::function<void(TCup&, eng::GameObject*)>& design) {
        auto* go = eng::GameObject::Create("Cup");
        go->SetActive(false);
        AddInteractableParts(go, {0.08f, 0.1f, 0.08f}, true);
        auto* cup = go->AddComponent<TCup>();
        ObjectsTestDesigner::Stamp(*cup, VQObjectPoolItemType::VQPfCustomerCupCoffee, type, false, false);
        design(*cup, go);
        go->SetActive(true);
        return cup;
    }
    static eng::Transform* Child(eng::GameObject* go, const char* name) {
        return eng::GameObject::Create(name, go->transform())->transform();
    }
    // The liquid sits on a child of its own, so a scale set on it leaves the cup's root and
    // collider untouched.
    static eng::MeshRenderer* Liquid(eng::GameObject* go) {
        return eng::GameObject::Create("Liquid", go->transform())->AddComponent<eng::MeshRenderer>();
    }
    static void ExpectScale(eng::Transform* t, eng::Vector3 s) {
        EXPECT_NEAR(t->localScale().x, s.x, 1e-4f);
        EXPECT_NEAR(t->localScale().y, s.y, 1e-4f);
        EXPECT_NEAR(t->localScale().z, s.z, 1e-4f);
    }
};

// Surfaces start hidden. Notifying a recipe activates the matching surface and makes it the one
// that later fill amounts move.
TEST_F(CustomerCupsTest, ACoffeeCupShowsTheSurfaceOfItsRecipeRisingWithTheFill) {
    eng::Transform *espresso = nullptr, *latte = nullptr;
    auto* cup =
        Cup<VQPfCustomerCupCoffee>(T::CustomerCupCoffee, [&](VQPfCustomerCupCoffee& c, eng::GameObject* go) {
            espresso = Child(go, "Espresso");
            latte = Child(go, "Latte");
            CupDesigner::SetSurfaces(c, {{R::CoffeeEspresso, espresso}, {R::CoffeeLatte, latte}});
        });
    EXPECT_FALSE(espresso->gameObject()->activeSelf());
    EXPECT_FALSE(latte->gameObject()->activeSelf());
    cup->NotifyRecipe(R::CoffeeLatte);
    EXPECT_EQ(cup->CurrentSurface(), latte);
    EXPECT_TRUE(latte->gameObject()->activeSelf());
    EXPECT_FALSE(espresso->gameObject()->activeSelf());
    struct Case {
        float fill;
        float scale, height;
    };
    // The expected values fit scale 1 + 0.48 * fill and height 0.09 * fill, so 0.5 gives 1.24 and
    // 0.045. At 1.5 the surface stays where 1 puts it, yet GetFillAmount still returns the
    // unclamped 1.5.
    for (const Case c : {Case{0.5f, 1.24f, 0.045f}, Case{1.f, 1.48f, 0.09f}, Case{1.5f, 1.48f, 0.09f}}) {
        SCOPED_TRACE(c.fill);
        cup->SetFillAmount(c.fill);
        EXPECT_EQ(cup->GetFillAmount(), c.fill);
        ExpectScale(latte, {c.scale, 1, c.scale});
        EXPECT_NEAR(latte->localPosition().y, c.height, 1e-4f);
    }
    // An empty cup collapses its surface to scale zero; the straight line above would have left it
    // at scale 1 for fill 0.
    for (float empty : {0.f, -1.f}) {
        cup->SetFillAmount(empty);
        ExpectScale(latte, {0, 0, 0});
    }
    // A recipe without a surface shows none and fills nothing.
    cup->NotifyRecipe(R::CoffeeMocha);
    EXPECT_EQ(cup->CurrentSurface(), nullptr);
    EXPECT_FALSE(latte->gameObject()->activeSelf());
    // With no current surface the 0.7 reaches nothing, so latte keeps the zero scale left by the
    // loop above.
    cup->SetFillAmount(0.7f);
    ExpectScale(latte, {0, 0, 0});
}

// The null latte entry must not stop espresso, listed before it, from being found, and must not be
// remembered as a final answer for latte.
TEST_F(CustomerCupsTest, AnIncompleteSurfaceListIsCachedUpToTheGapAndTriedAgainLater) {
    eng::Transform *espresso = nullptr, *latte = nullptr;
    VQPfCustomerCupCoffee* cup =
        Cup<VQPfCustomerCupCoffee>(T::CustomerCupCoffee, [&](VQPfCustomerCupCoffee& c, eng::GameObject* go) {
            espresso = Child(go, "Espresso");
            latte = Child(go, "Latte");
            CupDesigner::SetSurfaces(c, {{R::CoffeeEspresso, espresso}, {R::CoffeeLatte, nullptr}});
        });
    cup->NotifyRecipe(R::CoffeeEspresso);
    EXPECT_EQ(cup->CurrentSurface(), espresso);
    cup->NotifyRecipe(R::CoffeeLatte);
    EXPECT_EQ(cup->CurrentSurface(), nullptr);
    // The list is replaced on a live cup, after a lookup has already failed. The next NotifyRecipe
    // has to read the list again to find latte.
    CupDesigner::SetSurfaces(*cup, {{R::CoffeeEspresso, espresso}, {R::CoffeeLatte, latte}});
    cup->NotifyRecipe(R::CoffeeLatte);
    EXPECT_EQ(cup->CurrentSurface(), latte);
}

TEST_F(CustomerCupsTest, JuiceAndSmoothieTakeTheirFruitsMaterialAndNoneForAnotherDrink) {
    eng::Material *orange = eng::Material::Create(nullptr, "Orange"),
                  *apple = eng::Material::Create(nullptr, "Apple");
    eng::Material *strawberry = eng::Material::Create(nullptr, "Strawberry"),
                  *mango = eng::Material::Create(nullptr, "Mango");
    eng::MeshRenderer *juiceLiquid = nullptr, *smoothieLiquid = nullptr;
    auto* juice =
        Cup<VQPfCustomerCupJuice>(T::CustomerCupJuice, [&](VQPfCustomerCupJuice& c, eng::GameObject* go) {
            juiceLiquid = Liquid(go);
            CupDesigner::SetJuice(c, juiceLiquid, orange, apple);
        });
    // Through a curve that fills the top half first.
    auto* smoothie = Cup<VQPfCustomerCupSmoothie>(
        T::CustomerCupBlender, [&](VQPfCustomerCupSmoothie& c, eng::GameObject* go) {
            smoothieLiquid = Liquid(go);
            // The curve runs from 0.5 at input 0 to 1 at input 1, so a fill of 0.5 comes out as
            // 0.75.
            CupDesigner::SetSmoothie(c, smoothieLiquid, strawberry, mango,
                                     eng::AnimationCurve::Linear(0, 0.5f, 1, 1));
        });
    // Before any recipe arrives the liquids already show the orange and strawberry materials.
    EXPECT_EQ(juiceLiquid->sharedMaterial(), orange);
    EXPECT_EQ(smoothieLiquid->sharedMaterial(), strawberry);
    struct Case {
        R recipe;
        eng::Material* juice;
        eng::Material* smoothie;
    };
    // Both cups hear all four recipes. A recipe for the other drink clears the material to null,
    // but the juice cup still records it as its current recipe.
    for (const Case c :
         {Case{R::JuiceApple, apple, nullptr}, Case{R::JuiceOrange, orange, nullptr},
          Case{R::Smoothie_Mango, nullptr, mango}, Case{R::Smoothie_Strawberry, nullptr, strawberry}}) {
        juice->NotifyRecipe(c.recipe);
        smoothie->NotifyRecipe(c.recipe);
        EXPECT_EQ(juiceLiquid->sharedMaterial(), c.juice);
        EXPECT_EQ(smoothieLiquid->sharedMaterial(), c.smoothie);
        EXPECT_EQ(juice->CurrentRecipe(), c.recipe);
    }
    // Juice changes height only: 0.25 gives a y scale of 0.25 and 1.5 is held at 1. A negative
    // fill zeroes all three axes.
    juice->SetFillAmount(0.25f);
    ExpectScale(juiceLiquid->transform(), {1, 0.25f, 1});
    juice->SetFillAmount(1.5f);
    ExpectScale(juiceLiquid->transform(), {1, 1, 1});
    juice->SetFillAmount(-1.f);
    ExpectScale(juiceLiquid->transform(), {0, 0, 0});
    smoothie->SetFillAmount(0.5f);
    ExpectScale(smoothieLiquid->transform(), {1, 0.75f, 1});
    // The curve returns 0.5 for fill 0, so the smoothie stays at half height instead of collapsing
    // as the juice did.
    smoothie->SetFillAmount(0.f);
    ExpectScale(smoothieLiquid->transform(), {1, 0.5f, 1});
}

TEST_F(CustomerCupsTest, TheLidGrowsFromNothingOrAppearsAtOnce) {
    eng::Transform* lid = nullptr;
    auto* cup =
        Cup<VQPfCustomerCupCoffee>(T::CustomerCupCoffee, [&](VQPfCustomerCupCoffee& c, eng::GameObject* go) {
            lid = Child(go, "Lid");
            // An uneven scale other than 1 shows that closing restores the authored size and not a
            // plain unit scale.
            lid->SetLocalScale({1.1f, 0.9f, 1.1f});
            CupDesigner::SetLid(c, lid);
        });
    EXPECT_TRUE(cup->HasLid());
    EXPECT_FALSE(lid->gameObject()->activeSelf());
    // A duration of 0 must give the full size within the call, with no frame in between.
    cup->CloseLid(0.f);
    EXPECT_TRUE(lid->gameObject()->activeSelf());
    ExpectScale(lid, {1.1f, 0.9f, 1.1f});
    cup->Cleanup();
    EXPECT_FALSE(lid->gameObject()->activeSelf());
    // The lid was hidden by Cleanup, so this closing starts afresh. After 2 frames it is still
    // below its authored width of 1.1, and 20 more have to be enough to finish the 0.3 growth.
    cup->CloseLid(0.3f);
    Frames(2);
    EXPECT_LT(lid->localScale().x, 1.1f);
    Frames(20);
    ExpectScale(lid, {1.1f, 0.9f, 1.1f});
}

// Five attempts yield three hints, and the count is kept in the archive's tutorial record under ID
// 132, outside the cup.
TEST_F(CustomerCupsTest, TheReadyDrinkHintShowsThreeTimesInAPlayersHistory) {
    auto* cup =
        Cup<VQPfCustomerCupCoffee>(T::CustomerCupCoffee, [](VQPfCustomerCupCoffee&, eng::GameObject*) {});
    for (int i = 0; i < 5; ++i)
        cup->TryToShowTutorialHandForClick();
    EXPECT_EQ(eng::FindObjectsOfType<RecordingTutorialTap>().size(), 3u);
    EXPECT_EQ(services->Archive()->Tutorial().GetTutorialShowCountForTutorialID(132), 3);
}

// Pooling is switched off and a delay of 3 and an effect time of 2 are passed, yet the cup must be
// in the pool as soon as the call returns, with its recipe cleared.
TEST_F(CustomerCupsTest, ACupAlwaysGoesStraightBackToThePool) {
    auto* cup = Cup<VQPfCustomerCupCoffee>(
        T::CustomerCupCoffee,
        [](VQPfCustomerCupCoffee& c, eng::GameObject*) { ObjectsTestDesigner::SetPooling(c, false); });
    cup->NotifyRecipe(R::CoffeeLatte);
    cup->DestroySelf(3.f, 2.f);
    EXPECT_TRUE(cup->IsObjectPooled());
    EXPECT_EQ(cup->CurrentRecipe(), R::None);
    EXPECT_EQ(cup->GetFillAmount(), 0.f);
}

}  // namespace
}  // namespace cafe::test
