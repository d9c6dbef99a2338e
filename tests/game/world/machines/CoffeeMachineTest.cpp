#include <gtest/gtest.h>

#include "world/MachineRig.h"
#include "engine/physics/Collider.h"
#include "game/core/helpers/Define.h"
#include "game/data/archive/ArchiveManager.h"
#include "game/data/archive/ArchivePaths.h"
#include "game/world/machines/VQPfBeverageMachineShotCupBase.h"
#include "game/world/machines/VQPfCoffeeMachine.h"
#include "game/world/machines/VQPfCoffeeMachineLeverChocoSyrup.h"
#include "game/world/machines/VQPfCoffeeMachineLeverCinnamonPowder.h"
#include "game/world/machines/VQPfCoffeeMachineLeverCoffee.h"
#include "game/world/machines/VQPfCoffeeMachineLeverSteamMilk.h"
#include "game/world/machines/VQPfCoffeeMachineLeverWater.h"

template <>
struct eng::Designer<struct CoffeeTestTag> {
    using T = cafe::VQInteractableType::VQType;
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
                    cafe::VQPfBeverageMachineShotCupBase* shotWater) {
        m._interactableType = T::CoffeeMachine_CoffeeMachine;
        m._posCustomerCup = cupPoint;
        m._levelCoffee = coffee;
        m._leverSteamMilk = milk;
        m._leverWater = water;
        m._leverCinnamonPower = cinnamon;
        m._leverChocoSyrup = syrup;
        m._shotCupCoffee = shotCoffee;
        m._shotCupWater = shotWater;
        m._shotCups = {{T::FoodIngredient_CoffeeBean, shotCoffee}, {T::FreeFoodIngredient_Water, shotWater}};
        m._defaultConnectedCashierDesk = {T::CashierDesk_FrontDesk1};
    }
    static void SetPouringPoint(cafe::VQPfCoffeeMachineLeverChocoSyrup& l, eng::Transform* point) {
        l._pouringPoint = point;
    }
    static void SetPour(cafe::VQPfBeverageMachineShotCupBase& c, eng::Vector3 pos, eng::Vector3 angle) {
        c._localPosPouringPos = pos;
        c._pouringAngle = angle;
    }
};

template <>
struct eng::Designer<struct CoffeeSpeedTag> {
    static void Set(cafe::VQPfBeverageMachineBase& m, float speed) { m._beverageSpeed = speed; }
};

namespace cafe::test {
namespace {

using D = eng::Designer<CoffeeTestTag>;

class CoffeeMachineTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        eng::Object::Destroy(tables->gameObject());
        tables = BuildTestStaticData(MachineTables());
        RegisterRecordingCups();
        {
            eng::BuildScope scope;
            auto* root = MakeBody("CoffeeMachine", nullptr, {});
            detector = root->AddComponent<RecordingInputHandler3DClick>();
            auto* cupPoint = eng::GameObject::Create("CupPoint", root->transform())->transform();
            coffee = Lever<VQPfCoffeeMachineLeverCoffee>(root, VQType::Lever_Coffee_Coffee,
                                                         VQType::FoodIngredient_CoffeeBean);
            milk = Lever<VQPfCoffeeMachineLeverSteamMilk>(root, VQType::Lever_Coffee_SteamMilk,
                                                          VQType::FoodIngredient_Milk);
            water = Lever<VQPfCoffeeMachineLeverWater>(root, VQType::Lever_Coffee_Water,
                                                       VQType::FreeFoodIngredient_Water);
            cinnamon = Lever<VQPfCoffeeMachineLeverCinnamonPowder>(root, VQType::Lever_Coffee_CinnamonPowder,
                                                                   VQType::FoodIngredient_CinnamonPowder);
            syrup = Lever<VQPfCoffeeMachineLeverChocoSyrup>(root, VQType::Lever_Coffee_ChocorateSyrup,
                                                            VQType::FoodIngredient_ChocorateSyrup);
            pouringPoint = eng::GameObject::Create("PouringPoint", root->transform())->transform();
            pouringPoint->SetLocalPosition({0.05f, 0.3f, 0.15f});
            D::SetPouringPoint(*syrup, pouringPoint);
            auto shot = [root](const char* name) {
                auto* pivot = eng::GameObject::Create(name, root->transform());
                return eng::GameObject::Create("Cup", pivot->transform())
                    ->AddComponent<VQPfBeverageMachineShotCupBase>();
            };
            shotCoffee = shot("ShotCoffee");
            shotWater = shot("ShotWater");
            D::SetPour(*shotCoffee, {0.f, 0.05f, 0.02f}, {0.f, 0.f, 200.f});
            D::SetPour(*shotWater, {0.f, 0.05f, -0.02f}, {0.f, 0.f, -120.f});
            machine = root->AddComponent<VQPfCoffeeMachine>();
            D::Set(*machine, cupPoint, coffee, milk, water, cinnamon, syrup, shotCoffee, shotWater);
        }
    }

    template <class L>
    L* Lever(eng::GameObject* root, VQType leverType, VQType ingredient) {
        // Bottles rest at their pivot's origin.
        auto* pivot = eng::GameObject::Create("Pivot", root->transform())->transform();
        pivot->SetLocalPosition({0.f, 0.4f, 0.1f});
        auto* lever = MakeBody("Lever", pivot, {})->AddComponent<L>();
        D::SetLever(*lever, leverType, ingredient);
        return lever;
    }

    RecordingCup* Cup() const { return dynamic_cast<RecordingCup*>(machine->PeekCustomerCup()); }

    // One ingredient the way the player makes it; answers the seconds from the tap to its end.
    float MakeIngredient(VQType ingredient) {
        machine->SetIngredientReady(ingredient, true);
        EXPECT_TRUE(machine->IsIngredientReadyComplete(ingredient));
        machine->SetIngredientReadyComplete(ingredient, true);
        EXPECT_TRUE(detector->Click(machine->LeverOf(ingredient)->GetComponent<eng::Collider>()));
        return StepUntil([&] { return machine->IsIngredientComplete(ingredient); });
    }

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

TEST_F(CoffeeMachineTest, AnAmericanoPoursBothShotCupsTogetherForTheLongerPour) {
    machine->SetRecipeToMake(VQRecipeType::CoffeeAmericano, VQType::CashierDesk_FrontDesk1);
    // Handle: 0.05 s delay, 0.5 s turn, 1 s grind, 0.5 s back.
    EXPECT_NEAR(MakeIngredient(VQType::FoodIngredient_CoffeeBean), 2.05f, 4.5f / 60.f);
    EXPECT_FALSE(machine->CanMixIngredient());
    EXPECT_NEAR(MakeIngredient(VQType::FreeFoodIngredient_Water), 1.f, 1.5f / 60.f);
    ASSERT_TRUE(machine->CanMixIngredient());

    machine->MixAllIngredientsToCompleteRecipe(1.f, true);
    EXPECT_FALSE(machine->IsIngredentMixed());
    StepUntil([&] { return shotCoffee->transform()->localPosition().y > 0.049f; });
    EXPECT_NEAR(shotWater->transform()->localPosition().z, -0.02f, 1e-3f);
    const float seconds = StepUntil([&] { return machine->IsIngredentMixed(); });
    // The moves are already done; what is left is the 1 s pour.
    EXPECT_NEAR(seconds, 1.f, 2.5f / 60.f);
    ASSERT_NE(Cup(), nullptr);
    EXPECT_FLOAT_EQ(Cup()->GetFillAmount(), 1.f);
    // The cups go home to their parents' origin.
    StepUntil([&] { return false; }, 0.3f);
    EXPECT_NEAR(eng::Math::Magnitude(shotCoffee->transform()->localPosition()), 0.f, 1e-4f);

    EXPECT_TRUE(machine->SetCustomerCupInteractable(true, true));
    EXPECT_TRUE(detector->Click(Cup()->GetComponent<eng::Collider>()));
    EXPECT_TRUE(machine->IsRecipeComplete());
}

TEST_F(CoffeeMachineTest, AMochaMixesCoffeeAndMilkFirstAndPoursTheSyrupOnTheDrink) {
    machine->SetRecipeToMake(VQRecipeType::CoffeeMocha, VQType::CashierDesk_FrontDesk1);
    MakeIngredient(VQType::FoodIngredient_CoffeeBean);
    MakeIngredient(VQType::FoodIngredient_Milk);
    ASSERT_TRUE(machine->CanMixIngredient());
    machine->MixAllIngredientsToCompleteRecipe(1.f, true);
    StepUntil([&] { return machine->IsIngredentMixed(); });
    EXPECT_FALSE(machine->IsRecipeComplete());
    // Tilt 0.5 s, then the 1 s pour straight onto the drink.
    const eng::Vector3 rest = syrup->transform()->position();
    machine->SetIngredientReady(VQType::FoodIngredient_ChocorateSyrup, true);
    machine->SetIngredientReadyComplete(VQType::FoodIngredient_ChocorateSyrup, true);
    detector->Click(syrup->GetComponent<eng::Collider>());
    StepUntil([&] { return syrup->IsLeverWorking(); });
    // Over the drink and tipped while it pours.
    EXPECT_NEAR(eng::Math::Distance(syrup->transform()->position(), pouringPoint->position()), 0.f, 1e-3f);
    EXPECT_NEAR(syrup->transform()->localEulerAngles().z, 190.f, 0.5f);
    const float seconds =
        StepUntil([&] { return machine->IsIngredientComplete(VQType::FoodIngredient_ChocorateSyrup); });
    EXPECT_NEAR(seconds, 1.f, 1.5f / 60.f);
    StepUntil([&] { return false; }, 0.6f);
    EXPECT_NEAR(eng::Math::Distance(syrup->transform()->position(), rest), 0.f, 1e-3f);
    machine->ForceTapCustomerCup();
    EXPECT_TRUE(machine->IsRecipeComplete());
}

TEST_F(CoffeeMachineTest, ADrinkOfOnlyAfterMixIngredientsCannotMix) {
    machine->SetRecipeToMake(VQRecipeType::CoffeeCappuccino, VQType::CashierDesk_FrontDesk1);
    MakeIngredient(VQType::FoodIngredient_CinnamonPowder);
    EXPECT_FALSE(machine->CanMixIngredient());
}

TEST_F(CoffeeMachineTest, TheLeverHintIsGivenThreeTimesAndEachShowingIsSaved) {
    auto* banner = eng::GameObject::Create("Banner")->AddComponent<RecordingWhatToDo>();
    ArchiveTutorial& record = services->Archive()->Tutorial();
    const int id = int(VQTutorialID::TutorialID::LeverCoffeeBean);
    for (int showing = 1; showing <= 4; ++showing) {
        SCOPED_TRACE(showing);
        machine->SetRecipeToMake(showing % 2 ? VQRecipeType::CoffeeEspresso : VQRecipeType::CoffeeLatte,
                                 VQType::CashierDesk_FrontDesk1);
        machine->SetIngredientReady(VQType::FoodIngredient_CoffeeBean, true);
        machine->SetIngredientReadyComplete(VQType::FoodIngredient_CoffeeBean, true);
        EXPECT_EQ(record.GetTutorialShowCountForTutorialID(id), std::min(showing, 3));
        // Saved at once: a fresh load of the record reads the same count.
        ArchiveTutorial reloaded;
        reloaded.Load(ArchivePaths::GetArchivePathForSavingFile(Define::FileNameArchiveTutorial));
        EXPECT_EQ(reloaded.GetTutorialShowCountForTutorialID(id), std::min(showing, 3));
        machine->ResetBeverageMachine();
    }
    EXPECT_EQ(banner->texts.size(), 3u);
    IVQPfUIWhatToDo::SetInstance(nullptr);
}

TEST_F(CoffeeMachineTest, AFasterActionSpeedShortensTheHandleTurn) {
    eng::Designer<struct CoffeeSpeedTag>::Set(*machine, 2.f);
    machine->SetRecipeToMake(VQRecipeType::CoffeeEspresso, VQType::CashierDesk_FrontDesk1);
    // 0.025 s, 0.25 s, 0.5 s of grinding, 0.25 s back.
    EXPECT_NEAR(MakeIngredient(VQType::FoodIngredient_CoffeeBean), 1.025f, 4.5f / 60.f);
}

}  // namespace
}  // namespace cafe::test
