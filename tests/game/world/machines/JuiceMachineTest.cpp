/*
 * Takes the juice machine through orders by a player and by staff, and checks cups, levers,
 * timings, ingredient use and clean-up. The fixture builds a machine with an orange and an apple
 * button, a tap detector and a log that receives the consumption callback. MakeJuiceByPlayer holds
 * the full order of calls for one drink, while the other tests stop part-way or leave steps out to
 * look at a single rule. Time passes only while a test steps frames, so a state read right after a
 * call shows what that call did at once.
 */
#include <gtest/gtest.h>

#include "world/MachineRig.h"
#include "engine/physics/Collider.h"
#include "game/world/machines/VQPfJuiceMachine.h"
#include "game/world/machines/VQPfJuiceMachineLeverButton.h"

// Fills the fields of the machine and its buttons from code. The tag keeps this specialisation
// apart from those of other tests.
template <>
struct eng::Designer<struct JuiceTestTag> {
    static void Set(cafe::VQPfJuiceMachine& m, eng::Transform* cupPoint,
                    cafe::VQPfJuiceMachineLeverButton* orange, cafe::VQPfJuiceMachineLeverButton* apple,
                    std::vector<cafe::VQInteractableType::VQType> desks) {
        // The parts are wired by pointer, and the desk list becomes the default one, which Cleanup
        // is expected to keep.
        m._interactableType = cafe::VQInteractableType::VQType::Juicer_Juicer;
        m._posCustomerCup = cupPoint;
        m._leverButtonOrange = orange;
        m._leverButtonApple = apple;
        m._defaultConnectedCashierDesk = std::move(desks);
    }
    static void SetButton(cafe::VQPfJuiceMachineLeverButton& b, cafe::VQInteractableType::VQType ingredient) {
        b._interactableType = cafe::VQInteractableType::VQType::Lever_Juicer_Button;
        b.IngredientType = ingredient;
    }
    static void SetSpeed(cafe::VQPfBeverageMachineBase& m, float speed) { m._beverageSpeed = speed; }
};

namespace cafe::test {
namespace {

using D = eng::Designer<JuiceTestTag>;

class JuiceMachineTest : public WorldTest {
protected:
    // Replaces the base fixture's tables with ones that hold the juice recipes, and registers the
    // cup templates before a machine exists to ask for them.
    void SetUp() override {
        WorldTest::SetUp();
        eng::Object::Destroy(tables->gameObject());
        tables = BuildTestStaticData(MachineTables());
        RegisterRecordingCups();
        {
            // The inner braces end the build scope once all parts are created and their fields
            // set. What follows them works on the finished machine.
            eng::BuildScope scope;
            auto* root = MakeBody("Juicer", nullptr, {});
            detector = root->AddComponent<RecordingInputHandler3DClick>();
            cupPoint = eng::GameObject::Create("CupPoint", root->transform())->transform();
            orange = MakeBody("Orange", root->transform(), {-0.1f, 0.3f, 0.1f})
                         ->AddComponent<VQPfJuiceMachineLeverButton>();
            apple = MakeBody("Apple", root->transform(), {0.1f, 0.3f, 0.1f})
                        ->AddComponent<VQPfJuiceMachineLeverButton>();
            D::SetButton(*orange, VQType::FoodIngredient_Orange);
            D::SetButton(*apple, VQType::FoodIngredient_Apple);
            machine = root->AddComponent<VQPfJuiceMachine>();
            D::Set(*machine, cupPoint, orange, apple, {VQType::CashierDesk_FrontDesk1});
            log = root->AddComponent<ConsumptionLog>();
        }
        // Connected after the build, so that ingredient use reaches the log from the first order
        // on.
        machine->OnConsumingIngredient.Set(log, &ConsumptionLog::Consume);
    }

    RecordingCup* Cup() const { return dynamic_cast<RecordingCup*>(machine->PeekCustomerCup()); }

    // The player's road through one juice: arm, tap, wait, mix, tap the cup. Answers the seconds
    // from the lever tap to the ingredient's end.
    float MakeJuiceByPlayer(VQRecipeType recipe, VQType fruit, VQPfJuiceMachineLeverButton* button) {
        // Each step depends on the one before: the recipe decides which fruit may be armed, arming
        // opens the tap, the finished drip allows the mix, and the mix makes the cup tappable. The
        // EXPECT on each answer shows which link broke.
        machine->SetRecipeToMake(recipe, VQType::CashierDesk_FrontDesk1);
        EXPECT_TRUE(machine->SetIngredientReady(fruit, true));
        EXPECT_TRUE(machine->IsIngredientReadyComplete(fruit));
        EXPECT_TRUE(machine->SetIngredientReadyComplete(fruit, true));
        // The detector is on because the ingredient was armed with true; the staff test passes
        // false and it stays off.
        EXPECT_TRUE(detector->GetEnabled());
        EXPECT_TRUE(detector->Click(button->GetComponent<eng::Collider>()));
        const float seconds = StepUntil([&] { return machine->IsIngredientComplete(fruit); });
        EXPECT_TRUE(machine->CanMixIngredient());
        machine->MixAllIngredientsToCompleteRecipe(1.f, true);
        // Juice has no mixing movement, so the flag is up right after the call without a frame
        // stepped, unlike the coffee machine.
        EXPECT_TRUE(machine->IsIngredentMixed());
        EXPECT_TRUE(machine->SetCustomerCupInteractable(true, true));
        EXPECT_TRUE(detector->Click(Cup()->GetComponent<eng::Collider>()));
        EXPECT_TRUE(machine->IsRecipeComplete());
        // Covers only lever tap to finished ingredient; the mix and the cup tap come after the
        // measurement.
        return seconds;
    }

    RecordingInputHandler3DClick* detector = nullptr;
    eng::Transform* cupPoint = nullptr;
    VQPfJuiceMachineLeverButton* orange = nullptr;
    VQPfJuiceMachineLeverButton* apple = nullptr;
    VQPfJuiceMachine* machine = nullptr;
    ConsumptionLog* log = nullptr;
};

TEST_F(JuiceMachineTest, AnOrangeJuiceWaitsForThePushThenDripsAndFillsTheCup) {
    // Goes through the whole order first, then reads what it left behind on the cup, the log and
    // the buttons.
    const float seconds = MakeJuiceByPlayer(VQRecipeType::JuiceOrange, VQType::FoodIngredient_Orange, orange);
    // 0.3 s for the push, then the juice's 1.5 s drip; a frame of slack for each wait.
    EXPECT_NEAR(seconds, 1.8f, 2.5f / 60.f);
    ASSERT_NE(Cup(), nullptr);
    EXPECT_FLOAT_EQ(Cup()->GetFillAmount(), 1.f);
    EXPECT_EQ(Cup()->CurrentRecipe(), VQRecipeType::JuiceOrange);
    EXPECT_EQ(Cup()->ObjectItemType(), VQObjectPoolItemType::VQPfCustomerCupJuice);
    EXPECT_EQ(Cup()->transform()->parent(), cupPoint);
    // Exactly one entry with count 1: pushing, dripping and mixing together use the fruit once.
    ASSERT_EQ(log->used.size(), 1u);
    EXPECT_EQ(log->used[0], std::make_pair(VQType::FoodIngredient_Orange, 1));
    EXPECT_TRUE(orange->IsVisible());
    EXPECT_FALSE(apple->IsVisible());

    // Popping hands the cup over and leaves the machine holding none. The pointer is kept so the
    // cup can still be checked after the reset.
    VQPfCustomerCupBase* cup = machine->PopupCustomerCup();
    EXPECT_EQ(machine->PeekCustomerCup(), nullptr);
    machine->ResetBeverageMachine();
    EXPECT_FALSE(machine->IsMachineWorking());
    EXPECT_FALSE(detector->GetEnabled());
    // The handed-over cup is the desk's now: the reset leaves it alone.
    EXPECT_EQ(dynamic_cast<RecordingCup*>(cup)->returns, 0);
}

// Setting a recipe decides which button shows, and a reset does not touch that. The next recipe
// switches it, which the second half proves by going from apple to orange.
TEST_F(JuiceMachineTest, ButtonsFollowTheJuiceAndKeepTheirLookAfterAReset) {
    machine->SetRecipeToMake(VQRecipeType::JuiceApple, VQType::CashierDesk_FrontDesk1);
    EXPECT_FALSE(orange->IsVisible());
    EXPECT_TRUE(apple->IsVisible());
    machine->ResetBeverageMachine();
    EXPECT_FALSE(orange->IsVisible());
    EXPECT_TRUE(apple->IsVisible());
    machine->SetRecipeToMake(VQRecipeType::JuiceOrange, VQType::CashierDesk_FrontDesk1);
    EXPECT_TRUE(orange->IsVisible());
    EXPECT_FALSE(apple->IsVisible());
}

// Speed 2 halves the 1.5 s drip to 0.75 s, while the 0.3 s push stays whole, giving 1.05 s. If the
// push were scaled too, the result would be 0.9 s and miss the tolerance of about 0.04 s.
TEST_F(JuiceMachineTest, ActionSpeedShortensTheDripButNotThePushWait) {
    D::SetSpeed(*machine, 2.f);
    const float seconds = MakeJuiceByPlayer(VQRecipeType::JuiceOrange, VQType::FoodIngredient_Orange, orange);
    EXPECT_NEAR(seconds, 0.3f + 0.75f, 2.5f / 60.f);
}

TEST_F(JuiceMachineTest, TheButtonIsBackAtRestBeforeTheJuiceRuns) {
    // Positions are local, so the push depth is measured along the button's own parent axes.
    const eng::Vector3 rest = orange->transform()->localPosition();
    machine->SetRecipeToMake(VQRecipeType::JuiceOrange, VQType::CashierDesk_FrontDesk1);
    machine->SetIngredientReady(VQType::FoodIngredient_Orange, true);
    machine->SetIngredientReadyComplete(VQType::FoodIngredient_Orange, true);
    detector->Click(orange->GetComponent<eng::Collider>());
    float deepest = 0.f;
    // The condition also samples: StepUntil calls it before each frame, so deepest collects the
    // furthest push seen until the lever starts working. The peak may fall between two frames,
    // hence the 0.001 tolerance.
    StepUntil([&] {
        deepest = std::max(deepest, orange->transform()->localPosition().z - rest.z);
        return orange->IsLeverWorking();
    });
    EXPECT_NEAR(deepest, 0.0056f, 0.001f);
    // Checked at the very moment the lever reports working, so the button has to be back before
    // the juice runs, not during it.
    EXPECT_NEAR(eng::Math::Distance(orange->transform()->localPosition(), rest), 0.f, 1e-4f);
}

// Repeating a recipe must not cost a cup, while a different one returns the old cup once and takes
// another.
TEST_F(JuiceMachineTest, TheSameRecipeKeepsItsCupAndAnotherTakesANewOne) {
    machine->SetRecipeToMake(VQRecipeType::JuiceOrange, VQType::CashierDesk_FrontDesk1);
    RecordingCup* first = Cup();
    ASSERT_NE(first, nullptr);
    machine->SetRecipeToMake(VQRecipeType::JuiceOrange, VQType::CashierDesk_FrontDesk1);
    EXPECT_EQ(Cup(), first);
    EXPECT_EQ(first->returns, 0);
    machine->SetRecipeToMake(VQRecipeType::JuiceApple, VQType::CashierDesk_FrontDesk1);
    // The count survives the return, because RecordingCup clears its fills and recipe for the pool
    // but not this number.
    EXPECT_EQ(first->returns, 1);
    ASSERT_NE(Cup(), nullptr);
    EXPECT_EQ(Cup()->CurrentRecipe(), VQRecipeType::JuiceApple);
}

// The recipe is the same as for the front desk, so the desk alone selects the to-go cup type. The
// desk need not be among the fixture's default ones for the recipe to be taken.
TEST_F(JuiceMachineTest, TheDeliveryDeskGetsAToGoCup) {
    machine->SetRecipeToMake(VQRecipeType::JuiceOrange, VQType::CashierDesk_Delivery1);
    ASSERT_NE(Cup(), nullptr);
    EXPECT_EQ(Cup()->ObjectItemType(), VQObjectPoolItemType::VQPfCustomerCupJuiceToGo);
}

// Orange is armed and waiting, so a wrong tap has a real chance to start it. The taps go to the
// other button, to the machine's own body and to the cup.
TEST_F(JuiceMachineTest, TapsOnAnythingButTheCurrentLeverAreIgnored) {
    machine->SetRecipeToMake(VQRecipeType::JuiceOrange, VQType::CashierDesk_FrontDesk1);
    machine->SetIngredientReady(VQType::FoodIngredient_Orange, true);
    machine->SetIngredientReadyComplete(VQType::FoodIngredient_Orange, true);
    detector->Click(apple->GetComponent<eng::Collider>());
    detector->Click(machine->GetComponent<eng::Collider>());
    // A cup tap before the mix is no cup tap.
    detector->Click(Cup()->GetComponent<eng::Collider>());
    EXPECT_TRUE(log->used.empty());
    EXPECT_FALSE(machine->IsIngredientMaking(VQType::FoodIngredient_Orange));
    // Beans are not in the juice's ingredient list, so arming them answers false.
    EXPECT_FALSE(machine->SetIngredientReady(VQType::FoodIngredient_CoffeeBean, true));
}

// Staff pass false throughout and use the forced taps in place of detector clicks. Here the lever
// can be tapped straight after arming, without the ready-complete call.
TEST_F(JuiceMachineTest, AStaffMemberDrivesTheMachineWithoutTheTapDetector) {
    machine->SetRecipeToMake(VQRecipeType::JuiceApple, VQType::CashierDesk_FrontDesk1);
    machine->SetIngredientReady(VQType::FoodIngredient_Apple, false);
    machine->ForceTapCurrentIngredient(false);
    EXPECT_TRUE(machine->IsIngredientMaking(VQType::FoodIngredient_Apple));
    StepUntil([&] { return machine->IsIngredientComplete(VQType::FoodIngredient_Apple); });
    machine->MixAllIngredientsToCompleteRecipe(1.f, false);
    // Mixing alone does not finish the order; the cup tap does, for staff as for players.
    EXPECT_FALSE(machine->IsRecipeComplete());
    machine->ForceTapCustomerCup();
    EXPECT_TRUE(machine->IsRecipeComplete());
    EXPECT_FALSE(detector->GetEnabled());
}

// Cleanup goes further than a reset: it also drops desks added at run time, returns the cup still
// held and clears the consumption callback.
TEST_F(JuiceMachineTest, CleanupForgetsAddedDesksAndKeepsTheDefaultOnes) {
    machine->CashierDesk_AddWorkingCashierDesk(VQType::CashierDesk_DriveThru1);
    EXPECT_TRUE(machine->CashierDesk_CanWork(VQType::CashierDesk_DriveThru1));
    machine->SetRecipeToMake(VQRecipeType::JuiceOrange, VQType::CashierDesk_FrontDesk1);
    // Fetched before Cleanup, as the machine is no longer the place to look for it afterwards.
    RecordingCup* cup = Cup();
    machine->Cleanup();
    EXPECT_FALSE(machine->CashierDesk_CanWork(VQType::CashierDesk_DriveThru1));
    EXPECT_TRUE(machine->CashierDesk_CanWork(VQType::CashierDesk_FrontDesk1));
    EXPECT_FALSE(machine->IsMachineWorking());
    EXPECT_EQ(cup->returns, 1);
    EXPECT_FALSE(machine->OnConsumingIngredient);
}

}  // namespace
}  // namespace cafe::test
