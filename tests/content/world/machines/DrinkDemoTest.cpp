// The drink demo: a scripted player and a scripted barista make four drinks at the three machine
// templates, one ingredient at a time as the checkout does, and each drink's timeline is printed.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "content/world/machines/MachineContent.h"
#include "content/world/machines/MachineParts.h"
#include "engine/physics/Collider.h"
#include "game/data/static/VQStaticData.h"
#include "game/world/machines/VQPfBeverageMachineBase.h"
#include "world/MachineRig.h"

namespace cafe::test {
namespace {

// A moment in one drink's timeline. The time is in seconds since that drink began, not engine
// time, so drinks made one after another on the same machine can be compared with fixed figures.
struct Step {
    std::string what;
    float at;
};

class DrinkDemoTest : public WorldTest {
protected:
    void SetUp() override {
        // The base set-up has to run first: the table object destroyed next is one it leaves
        // behind. The replacement is built from MachineTables, whose recipe rows MakeDrink walks.
        WorldTest::SetUp();
        eng::Object::Destroy(tables->gameObject());
        tables = BuildTestStaticData(MachineTables());
        RegisterRecordingCups();
        // The factory is in place before the templates are registered and before a machine is
        // popped, because MakeDrink fetches a RecordingInputHandler3DClick from the machine and
        // sends the player's taps through it.
        content::machines::SetTapDetectorFactory(
            [](eng::GameObject* go) { go->AddComponent<RecordingInputHandler3DClick>(); });
        content::machines::RegisterMachineTemplates();
        player = eng::GameObject::Create("Player")->AddComponent<RecordingCharacterPlayer>();
        barista = eng::GameObject::Create("Barista")->AddComponent<RecordingNPCStaff>();
    }
    void TearDown() override {
        // The factory is set through a free function and so outlives the fixture; clearing it
        // keeps the recording detector out of later tests.
        content::machines::SetTapDetectorFactory(nullptr);
        WorldTest::TearDown();
    }

    VQPfBeverageMachineBase* Machine(VQObjectPoolItemType item) {
        auto* m = services->ObjectPool()->PopupObject<VQPfBeverageMachineBase>(item, nullptr);
        return m;
    }

    // One drink along the checkout's calling order; the player taps, the barista forces its taps.
    std::vector<Step> MakeDrink(VQPfBeverageMachineBase* machine, VQRecipeType recipe, bool byPlayer) {
        std::vector<Step> timeline;
        // The clock starts before the machine is occupied, so the first ingredient's time includes
        // its whole preparation.
        const float start = eng::Time::time();
        auto note = [&](std::string what) {
            timeline.push_back({std::move(what), eng::Time::time() - start});
        };
        auto* detector = machine->GetComponent<RecordingInputHandler3DClick>();
        if (byPlayer)
            machine->Occupy(static_cast<IVQPfCharacterPlayer*>(player));
        else
            machine->Occupy(static_cast<IVQPfNPCStaffBase*>(barista));
        machine->SetRecipeToMake(recipe, VQType::CashierDesk_FrontDesk1);
        const auto* row = VQStaticData::Instance()->RecipeInfo()->RecipeInfoOf(recipe);
        for (const auto& line : row->Ingredients) {
            const VQType ingredient = line.IngredientType;
            const std::string name = std::to_string(int(ingredient));
            // Each ingredient goes through two waits: ready, when its lever may be tapped, and
            // complete, when its work has ended. Starting the next one only after both keeps the
            // steps from overlapping, so differences between notes measure single phases.
            EXPECT_TRUE(machine->SetIngredientReady(ingredient, byPlayer));
            StepUntil([&] { return machine->IsIngredientReadyComplete(ingredient); });
            note("ingredient " + name + " ready");
            // The player needs two calls, one to confirm readiness and one to click the lever's
            // collider. The barista's forced tap stands in for both and touches no collider.
            if (byPlayer) {
                machine->SetIngredientReadyComplete(ingredient, true);
                EXPECT_TRUE(detector->Click(machine->LeverOf(ingredient)->GetComponent<eng::Collider>()));
            } else {
                machine->ForceTapCurrentIngredient(false);
            }
            StepUntil([&] { return machine->IsIngredientComplete(ingredient); });
            note("ingredient " + name + " done");
            // Mixing is tried after every ingredient rather than once at the end, since some
            // recipes add more afterwards. For the mocha it happens before ingredient 10104 is
            // begun; once mixed, the first condition keeps it from running again.
            if (!machine->IsIngredentMixed() && machine->CanMixIngredient()) {
                machine->MixAllIngredientsToCompleteRecipe(1.f, byPlayer);
                StepUntil([&] { return machine->IsIngredentMixed(); });
                note("mixed");
            }
        }
        if (byPlayer) {
            machine->SetCustomerCupInteractable(true, true);
            auto* cup = machine->PeekCustomerCup();
            // The null test comes first, so a missing cup is recorded as a failed expectation
            // instead of being dereferenced.
            EXPECT_TRUE(cup && detector->Click(cup->GetComponent<eng::Collider>()));
        } else {
            machine->ForceTapCustomerCup();
        }
        EXPECT_TRUE(machine->IsRecipeComplete());
        note("cup tapped");
        // The finished cup is taken before the reset, and the occupant leaves last. This hands the
        // machine back for the next drink: the coffee machine serves the player's americano and
        // then the barista's mocha.
        EXPECT_NE(machine->PopupCustomerCup(), nullptr);
        machine->ResetBeverageMachine();
        machine->Unoccupy();
        std::printf("%s %d:", byPlayer ? "player" : "barista", int(recipe));
        for (const Step& s : timeline)
            std::printf(" | %.2f s %s", s.at, s.what.c_str());
        std::printf("\n");
        return timeline;
    }

    // Finds the first step whose text matches exactly. A missing step records a failure before -1
    // is returned, so the test fails even where a comparison such as "mixed no later than ready"
    // would accept -1.
    static float At(const std::vector<Step>& t, const std::string& what) {
        for (const Step& s : t)
            if (s.what == what) return s.at;
        ADD_FAILURE() << "no step " << what;
        return -1.f;
    }

    RecordingCharacterPlayer* player = nullptr;
    RecordingNPCStaff* barista = nullptr;
};

TEST_F(DrinkDemoTest, APlayerAndABaristaMakeFourDrinksOnTheThreeMachines) {
    // Eight frames at 60 per second, about 0.13 s. Conditions are noticed on frame boundaries and
    // a drink passes through several waits, so exact times can't be expected.
    constexpr float kSlack = 8.f / 60.f;
    auto* coffee = Machine(VQObjectPoolItemType::VQPfCoffeeMachine);
    auto* juicer = Machine(VQObjectPoolItemType::VQPfJuiceMachine);
    auto* blender = Machine(VQObjectPoolItemType::VQPfBlenderMachine);

    // Orange juice: push, 0.3 s, a 1.5 s drip.
    auto juice = MakeDrink(juicer, VQRecipeType::JuiceOrange, true);
    // With a single ingredient the absolute time serves: 0.3 + 1.5 = 1.8 s, accepted from about
    // 1.67 to 1.93 s.
    EXPECT_NEAR(At(juice, "ingredient 10105 done"), 1.8f, kSlack);

    // Americano: the grinder (2.05 s), the water (1 s), then the shot cups pour together (0.5 + 1 s).
    auto americano = MakeDrink(coffee, VQRecipeType::CoffeeAmericano, true);
    EXPECT_NEAR(At(americano, "ingredient 10101 done"), 2.05f, kSlack);
    // Mixing is requested right after the last ingredient is done, so the difference isolates the
    // pour, 0.5 + 1 = 1.5 s, whatever the grinder and water took.
    EXPECT_NEAR(At(americano, "mixed") - At(americano, "ingredient 6001 done"), 1.5f, kSlack);

    // Mocha by the barista: coffee and milk are mixed before the syrup pours onto the drink.
    auto mocha = MakeDrink(coffee, VQRecipeType::CoffeeMocha, false);
    // Equal times are allowed because no frame need pass between noting "mixed" and finding the
    // syrup ready.
    EXPECT_LE(At(mocha, "mixed"), At(mocha, "ingredient 10104 ready"));
    EXPECT_NEAR(At(mocha, "ingredient 10104 done") - At(mocha, "ingredient 10104 ready"), 1.5f, kSlack);

    // Strawberry smoothie by the barista: ready at 2.95 s, then about 6.7 s of blending and pouring.
    auto smoothie = MakeDrink(blender, VQRecipeType::Smoothie_Strawberry, false);
    EXPECT_NEAR(At(smoothie, "ingredient 10107 ready"), 2.95f, kSlack);
    // Twice the slack, about 0.27 s, for the longest phase: anything from roughly 6.43 to 6.97 s
    // passes.
    EXPECT_NEAR(At(smoothie, "ingredient 10107 done") - At(smoothie, "ingredient 10107 ready"), 6.7f,
                2 * kSlack);

    // Every machine must end idle and free to occupy, which shows that the reset and release at
    // the end of MakeDrink took effect.
    for (VQPfBeverageMachineBase* m : {coffee, juicer, blender}) {
        EXPECT_FALSE(m->IsMachineWorking());
        EXPECT_TRUE(m->CanOccupy());
    }
}

}  // namespace
}  // namespace cafe::test
