/*
 * Drives the coffee machine through whole drinks the way a player does, by arming an ingredient,
 * tapping its lever, mixing and tapping the cup, and checks timings, part positions and state
 * flags on the way. The fixture inherits the rig, so machine, detector, levers and shot cups are
 * rebuilt for each test. Nothing moves by itself: StepUntil and Frame advance the engine, and the
 * float that StepUntil returns is what the timing checks compare. Ingredients follow a fixed
 * order, since a recipe must be set before an ingredient is armed and mixing comes after the
 * pre-mix ingredients are complete.
 */
#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "game/core/helpers/Define.h"
#include "game/data/archive/framework/ArchiveManager.h"
#include "game/data/archive/framework/ArchivePaths.h"
#include "world/CoffeeMachineRig.h"

// A specialisation under its own tag, through which a test writes the machine's speed field
// directly.
template <>
struct eng::Designer<struct CoffeeSpeedTag> {
    static void Set(cafe::VQPfBeverageMachineBase& m, float speed) { m._beverageSpeed = speed; }
};

namespace cafe::test {
namespace {

// The rig's parts are the fixture's members.
class CoffeeMachineTest : public WorldTest, protected CoffeeMachineRig {
protected:
    // The base fixture comes first because it creates the tables object that is then destroyed and
    // replaced by one holding the drink recipes. The cups are registered before the rig is built,
    // so their templates exist by the time a machine asks for one. The cast assigns only the rig
    // part of the fixture, filling the inherited pointers in one go.
    void SetUp() override {
        WorldTest::SetUp();
        eng::Object::Destroy(tables->gameObject());
        tables = BuildTestStaticData(MachineTables());
        RegisterRecordingCups();
        static_cast<CoffeeMachineRig&>(*this) = BuildTestCoffeeMachine();
    }

    // Null both when the machine holds no cup and when the cup is not a RecordingCup, so tests
    // assert on it before use.
    RecordingCup* Cup() const { return dynamic_cast<RecordingCup*>(machine->PeekCustomerCup()); }

    // One ingredient the way the player makes it; answers the seconds from the tap to its end.
    float MakeIngredient(VQType ingredient) {
        // Arming takes two calls, and the tap counts only after the second. The passed true marks
        // the player's path, in which the tap comes through the detector.
        machine->SetIngredientReady(ingredient, true);
        EXPECT_TRUE(machine->IsIngredientReadyComplete(ingredient));
        machine->SetIngredientReadyComplete(ingredient, true);
        EXPECT_TRUE(detector->Click(machine->LeverOf(ingredient)->GetComponent<eng::Collider>()));
        // The clock starts after the click, so the arming calls add nothing to the answer. If the
        // ingredient never completes, StepUntil gives up at its 20 s limit and the caller's timing
        // check fails.
        return StepUntil([&] { return machine->IsIngredientComplete(ingredient); });
    }
};

TEST_F(CoffeeMachineTest, AnAmericanoPoursBothShotCupsTogetherForTheLongerPour) {
    // The fixture row for this drink needs coffee beans and water, which is why both shots are
    // poured.
    machine->SetRecipeToMake(VQRecipeType::CoffeeAmericano, VQType::CashierDesk_FrontDesk1);
    // Handle: 0.05 s delay, 0.5 s turn, 1 s grind, 0.5 s back.
    EXPECT_NEAR(MakeIngredient(VQType::FoodIngredient_CoffeeBean), 2.05f, 4.5f / 60.f);
    // One of two ingredients is done, so mixing must still be refused.
    EXPECT_FALSE(machine->CanMixIngredient());
    // Water has no handle to turn, so only its 1 s drip time from the fixture tables remains.
    EXPECT_NEAR(MakeIngredient(VQType::FreeFoodIngredient_Water), 1.f, 1.5f / 60.f);
    ASSERT_TRUE(machine->CanMixIngredient());

    machine->MixAllIngredientsToCompleteRecipe(1.f, true);
    // The mix is played over frames, so the flag is still down right after the call.
    EXPECT_FALSE(machine->IsIngredentMixed());
    // Waits until the coffee cup has been lifted to nearly 0.05. The water cup must have reached
    // its own place by then, which shows that the two move together and not one after the other.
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
    // The recipe lists three ingredients, yet mixing is allowed after two, because the syrup
    // belongs after the mix and does not hold it back.
    ASSERT_TRUE(machine->CanMixIngredient());
    machine->MixAllIngredientsToCompleteRecipe(1.f, true);
    StepUntil([&] { return machine->IsIngredentMixed(); });
    EXPECT_FALSE(machine->IsRecipeComplete());
    // Tilt 0.5 s, then the 1 s pour straight onto the drink.
    const eng::Vector3 rest = syrup->transform()->position();
    machine->SetIngredientReady(VQType::FoodIngredient_ChocorateSyrup, true);
    machine->SetIngredientReadyComplete(VQType::FoodIngredient_ChocorateSyrup, true);
    detector->Click(syrup->GetComponent<eng::Collider>());
    // The lever reports working only once it is in place and pouring. Waiting for that first keeps
    // the 0.5 s tilt out of the seconds measured below, which then cover the 1 s pour alone.
    StepUntil([&] { return syrup->IsLeverWorking(); });
    // Over the drink and tipped while it pours.
    EXPECT_NEAR(eng::Math::Distance(syrup->transform()->position(), pouringPoint->position()), 0.f, 1e-3f);
    EXPECT_NEAR(syrup->transform()->localEulerAngles().z, 190.f, 0.5f);
    const float seconds =
        StepUntil([&] { return machine->IsIngredientComplete(VQType::FoodIngredient_ChocorateSyrup); });
    EXPECT_NEAR(seconds, 1.f, 1.5f / 60.f);
    // Leaves the bottle 0.6 s to travel back before its place is compared.
    StepUntil([&] { return false; }, 0.6f);
    EXPECT_NEAR(eng::Math::Distance(syrup->transform()->position(), rest), 0.f, 1e-3f);
    machine->ForceTapCustomerCup();
    EXPECT_TRUE(machine->IsRecipeComplete());
}

// Interrupts the syrup in the middle of its pour, since that is when it is furthest from rest and
// has movement still to come.
TEST_F(CoffeeMachineTest, AResetStopsALeverMidActionAndPutsItBackAtRest) {
    machine->SetRecipeToMake(VQRecipeType::CoffeeMocha, VQType::CashierDesk_FrontDesk1);
    MakeIngredient(VQType::FoodIngredient_CoffeeBean);
    MakeIngredient(VQType::FoodIngredient_Milk);
    machine->MixAllIngredientsToCompleteRecipe(1.f, true);
    StepUntil([&] { return machine->IsIngredentMixed(); });
    const eng::Vector3 rest = syrup->transform()->localPosition();
    const eng::Vector3 restAngles = syrup->transform()->localEulerAngles();
    machine->SetIngredientReady(VQType::FoodIngredient_ChocorateSyrup, true);
    machine->SetIngredientReadyComplete(VQType::FoodIngredient_ChocorateSyrup, true);
    detector->Click(syrup->GetComponent<eng::Collider>());
    StepUntil([&] { return syrup->IsLeverWorking(); });
    ASSERT_TRUE(syrup->IsLeverWorking()) << "tipped over the drink and pouring";

    machine->ResetBeverageMachine();
    // 150 frames are 2.5 s, longer than the 1 s pour and the way back together, so a movement that
    // survived the reset would show up here. Frame() comes last in the loop, so round 0 checks the
    // state straight after the reset, before any step.
    for (int frame = 0; frame < 150; ++frame) {
        SCOPED_TRACE(frame);
        EXPECT_FALSE(syrup->IsLeverWorking());
        ASSERT_NEAR(eng::Math::Distance(syrup->transform()->localPosition(), rest), 0.f, 1e-4f);
        ASSERT_NEAR(eng::Math::Distance(syrup->transform()->localEulerAngles(), restAngles), 0.f, 1e-3f);
        Frame();
    }
    // An action cut short must not count as finished later on.
    EXPECT_FALSE(machine->IsIngredientComplete(VQType::FoodIngredient_ChocorateSyrup));
}

// The fixture's cappuccino row holds cinnamon alone. Even with that complete there is nothing to
// mix, so "all listed ingredients done" is not enough for CanMixIngredient.
TEST_F(CoffeeMachineTest, ADrinkOfOnlyAfterMixIngredientsCannotMix) {
    machine->SetRecipeToMake(VQRecipeType::CoffeeCappuccino, VQType::CashierDesk_FrontDesk1);
    MakeIngredient(VQType::FoodIngredient_CinnamonPowder);
    EXPECT_FALSE(machine->CanMixIngredient());
}

TEST_F(CoffeeMachineTest, TheLeverHintIsGivenThreeTimesAndEachShowingIsSaved) {
    auto* banner = eng::GameObject::Create("Banner")->AddComponent<RecordingWhatToDo>();
    ArchiveTutorial& record = services->Archive()->Tutorial();
    const int id = int(VQTutorialID::TutorialID::LeverCoffeeBean);
    // Four rounds against a limit of three: the expected counts are 1, 2, 3 and 3. Odd rounds make
    // an espresso and even ones a latte, so each round starts a different recipe that still needs
    // beans.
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
    // The fourth round neither raised the count nor put a text on the banner.
    EXPECT_EQ(banner->texts.size(), 3u);
    // The instance is shared beyond this test, so it is cleared to keep later tests from reaching
    // this banner.
    IVQPfUIWhatToDo::SetInstance(nullptr);
}

// At speed 2 each phase takes half as long, the delay included: 2.05 s becomes 1.025 s.
TEST_F(CoffeeMachineTest, AFasterActionSpeedShortensTheHandleTurn) {
    eng::Designer<struct CoffeeSpeedTag>::Set(*machine, 2.f);
    machine->SetRecipeToMake(VQRecipeType::CoffeeEspresso, VQType::CashierDesk_FrontDesk1);
    // 0.025 s, 0.25 s, 0.5 s of grinding, 0.25 s back.
    EXPECT_NEAR(MakeIngredient(VQType::FoodIngredient_CoffeeBean), 1.025f, 4.5f / 60.f);
}

}  // namespace
}  // namespace cafe::test
