// The streams of the shipped machine templates: each pouring lever's colour, and an espresso
// made on the real coffee machine pouring, full, then drained and hidden.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "content/world/machines/MachineContent.h"
#include "content/world/machines/MachineParts.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/core/hub/VQPfEffectLiquidDrip.h"
#include "game/data/static/VQStaticData.h"
#include "game/world/machines/VQPfBeverageMachineBase.h"
#include "game/world/machines/VQPfBeverageMachineShotCupBase.h"
#include "world/MachineRig.h"

namespace cafe::test {
namespace {

using Pred = std::function<bool(eng::Color)>;

// Puts the shipped templates on test tables, with recording cups and a recording tap detector, so
// a lever can be clicked from code while the streams under test are the templates' own.
class MachineStreamsTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // The base set-up's tables are replaced before a machine is popped, so the espresso recipe
        // is looked up in the test rows.
        eng::Object::Destroy(tables->gameObject());
        tables = BuildTestStaticData(MachineTables());
        RegisterRecordingCups();
        content::machines::SetTapDetectorFactory(
            [](eng::GameObject* go) { go->AddComponent<RecordingInputHandler3DClick>(); });
        content::machines::RegisterMachineTemplates();
        player = eng::GameObject::Create("Player")->AddComponent<RecordingCharacterPlayer>();
    }
    void TearDown() override {
        // The detector factory is not part of the fixture and would otherwise stay set for the
        // tests that follow.
        content::machines::SetTapDetectorFactory(nullptr);
        WorldTest::TearDown();
    }
    VQPfBeverageMachineBase* Machine(VQObjectPoolItemType item) {
        return services->ObjectPool()->PopupObject<VQPfBeverageMachineBase>(item, nullptr);
    }
    // Finds the nth stream of a given name, counting from zero in the order the child search
    // returns them. The name is compared first, so the counter drops only on a match: "Pour" with
    // 2 skips two streams called "Pour" and returns the third. The search includes inactive
    // children, because a stream's objects may be hidden while nothing flows. Returns null when
    // there are too few.
    static VQPfEffectLiquidDrip* Stream(eng::Component* machine, const std::string& name, int nth = 0) {
        for (VQPfEffectLiquidDrip* d : machine->gameObject()->GetComponentsInChildren<VQPfEffectLiquidDrip>(true))
            if (d->gameObject()->name() == name && nth-- == 0) return d;
        return nullptr;
    }
    // Reads the drip's own copy of the material, where its progress shows: the tests below see 0.5
    // for a full stream and 1 for a drained one.
    static float State(VQPfEffectLiquidDrip* d) { return d->CopiedMaterial()->GetFloat("_LiquidState"); }
    static float Flow(VQPfEffectLiquidDrip* d) { return d->CopiedMaterial()->GetFloat("_FlowAmount"); }
    RecordingCharacterPlayer* player = nullptr;
};

TEST_F(MachineStreamsTest, EveryPouringPartHasAStreamOfItsLiquidsColour) {
    // The colours are tested as ranges and channel orders, so a shade can be adjusted without
    // breaking the test. Brown and chocolate share the same order and differ only in the limit on
    // red: a red of 0.35 passes as brown but not as chocolate, while a chocolate also passes as
    // brown.
    const Pred brown = [](eng::Color c) { return c.r > c.g && c.g > c.b && c.r < 0.45f; };
    const Pred chocolate = [](eng::Color c) { return c.r > c.g && c.g > c.b && c.r < 0.3f; };
    const Pred white = [](eng::Color c) { return c.r > 0.9f && c.g > 0.9f && c.b > 0.85f; };
    const Pred paleBlue = [](eng::Color c) { return c.b > c.r && c.b > 0.9f && c.r > 0.6f; };
    const Pred orange = [](eng::Color c) { return c.r > 0.9f && c.g > 0.45f && c.g < 0.75f && c.b < 0.3f; };
    const Pred paleGreen = [](eng::Color c) { return c.g > c.r && c.g > c.b && c.g > 0.8f; };
    const Pred pink = [](eng::Color c) { return c.r > 0.8f && c.g < 0.5f && c.b > c.g; };
    struct Case {
        VQObjectPoolItemType machine;
        const char* stream;
        int nth;
        Pred colour;
    };
    using PT = VQObjectPoolItemType;
    // Where a machine has several streams of one name, the index tells them apart, so these rows
    // also fix their order: the coffee machine's "Pour" streams are brown, white and pale blue,
    // and the juicer's are orange and then pale green.
    const Case cases[] = {
        {PT::VQPfCoffeeMachine, "CoffeeStream", 0, brown},  {PT::VQPfCoffeeMachine, "MilkStream", 0, white},
        {PT::VQPfCoffeeMachine, "WaterStream", 0, paleBlue}, {PT::VQPfCoffeeMachine, "SyrupStream", 0, chocolate},
        {PT::VQPfCoffeeMachine, "Pour", 0, brown},          {PT::VQPfCoffeeMachine, "Pour", 1, white},
        {PT::VQPfCoffeeMachine, "Pour", 2, paleBlue},       {PT::VQPfJuiceMachine, "JuiceStream", 0, orange},
        {PT::VQPfJuiceMachine, "JuiceStream", 1, paleGreen}, {PT::VQPfBlenderMachine, "JarStream", 0, pink},
    };
    for (const Case& c : cases) {
        VQPfBeverageMachineBase* m = Machine(c.machine);
        ASSERT_NE(m, nullptr);
        VQPfEffectLiquidDrip* d = Stream(m, c.stream, c.nth);
        ASSERT_NE(d, nullptr) << c.stream << " " << c.nth;
        // The colour is read from the copied material, so the copy must already exist on a freshly
        // popped machine, before anything has poured.
        ASSERT_NE(d->CopiedMaterial(), nullptr) << c.stream;
        const eng::Color colour = d->CopiedMaterial()->GetColor("_LiquidColor");
        EXPECT_TRUE(c.colour(colour)) << c.stream << " " << c.nth << ": " << colour.r << " " << colour.g << " "
                                      << colour.b;
        EXPECT_FALSE(d->Pivot()->gameObject()->activeSelf()) << "hidden until it flows";
        // The tests below rely on this length: their 0.3 s waits outlast a 0.2 s fill or drain,
        // and a 0.1 s wait lands in the middle of one.
        EXPECT_FLOAT_EQ(d->DurationDrip(), 0.2f);
        // Handed back before the next row pops its machine; the coffee machine is popped for seven
        // rows.
        services->ObjectPool()->ReturnObject(m);
    }
}

TEST_F(MachineStreamsTest, AnEspressoPoursItsStreamFullWhileTheLeverWorksThenDrainsAndHides) {
    VQPfBeverageMachineBase* machine = Machine(VQObjectPoolItemType::VQPfCoffeeMachine);
    ASSERT_NE(machine, nullptr);
    VQPfEffectLiquidDrip* stream = Stream(machine, "CoffeeStream");
    ASSERT_NE(stream, nullptr);
    const VQType bean = VQType::FoodIngredient_CoffeeBean;
    // The same order as a player's drink at the checkout: occupy, choose the recipe, ready the
    // ingredient, wait, confirm, then tap. The lever is clicked only once the ingredient reports
    // ready.
    machine->Occupy(static_cast<IVQPfCharacterPlayer*>(player));
    machine->SetRecipeToMake(VQRecipeType::CoffeeEspresso, VQType::CashierDesk_FrontDesk1);
    ASSERT_TRUE(machine->SetIngredientReady(bean, true));
    StepUntil([&] { return machine->IsIngredientReadyComplete(bean); });
    machine->SetIngredientReadyComplete(bean, true);
    auto* detector = machine->GetComponent<RecordingInputHandler3DClick>();
    ASSERT_TRUE(detector->Click(machine->LeverOf(bean)->GetComponent<eng::Collider>()));
    // The stream starts some time after the tap, so it is waited for. The limit of 3 s ends the
    // wait if it never starts, and the assertion after it then stops the test.
    StepUntil([&] { return stream->IsDripping(); }, 3.f);
    ASSERT_TRUE(stream->IsDripping());
    // A condition that never holds makes StepUntil run out its limit, so this simply lets 0.3 s
    // pass, enough for the 0.2 s fill to finish while the lever still works.
    StepUntil([] { return false; }, 0.3f);
    EXPECT_TRUE(stream->Pivot()->gameObject()->activeSelf());
    // Full is the midpoint of the state, not its end: the value stays at 0.5 while the liquid
    // flows and goes on to 1 as the stream drains.
    EXPECT_NEAR(State(stream), 0.5f, 1e-6f);
    EXPECT_NEAR(Flow(stream), 0.99f, 1e-6f);
    // The stream hangs straight down from the group head.
    EXPECT_NEAR(stream->Pivot()->up().y, 1.f, 1e-4f);
    StepUntil([&] { return machine->IsIngredientComplete(bean); });
    // Dripping must have stopped by the time the ingredient counts as complete, but the drain
    // still needs its own 0.2 s, hence the further wait before the stream is expected to be
    // hidden.
    EXPECT_FALSE(stream->IsDripping());
    StepUntil([] { return false; }, 0.3f);
    EXPECT_NEAR(State(stream), 1.f, 1e-6f);
    // The flow rests at a small positive value rather than zero, just as its full value is 0.99
    // rather than 1.
    EXPECT_NEAR(Flow(stream), 0.001f, 1e-6f);
    EXPECT_FALSE(stream->Pivot()->gameObject()->activeSelf());
}

TEST_F(MachineStreamsTest, AShotCupThatPoursTwiceStartsItsStreamOnce) {
    VQPfBeverageMachineBase* machine = Machine(VQObjectPoolItemType::VQPfCoffeeMachine);
    ASSERT_NE(machine, nullptr);
    // Drives a shot cup directly, with no occupant, recipe or lever, so only the cup's own
    // handling of repeated calls is tested.
    auto* shot = machine->gameObject()->GetComponentInChildren<VQPfBeverageMachineShotCupBase>(true);
    ASSERT_NE(shot, nullptr);
    VQPfEffectLiquidDrip* stream = shot->gameObject()->GetComponentInChildren<VQPfEffectLiquidDrip>(true);
    ASSERT_NE(stream, nullptr);
    shot->StartEffectPouring(VQType::FoodIngredient_CoffeeBean);
    // Half of the 0.2 s fill, so the second call arrives while the stream is still filling and a
    // restart would show.
    StepUntil([] { return false; }, 0.1f);
    const float halfway = State(stream);
    EXPECT_GT(halfway, 0.1f);
    shot->StartEffectPouring(VQType::FoodIngredient_CoffeeBean);
    // A single frame is enough to tell the cases apart: a fill begun again would have covered only
    // about a twelfth of its length and fall below the value just read, while a running one moves
    // past it.
    eng::Engine::Instance().Step(1.0 / 60.0);
    EXPECT_GT(State(stream), halfway) << "the running fill goes on";
    // One stop ends the stream although pouring was requested twice, so starts are not counted.
    // The 0.3 s that follow cover the drain, after which the pivot is hidden.
    shot->StopEffectPouring();
    StepUntil([] { return false; }, 0.3f);
    EXPECT_FALSE(stream->Pivot()->gameObject()->activeSelf());
}

}  // namespace
}  // namespace cafe::test
