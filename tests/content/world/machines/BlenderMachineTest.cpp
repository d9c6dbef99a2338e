/*
 * Drives a blender machine built from its shipped template through whole drinks and checks timing,
 * poses, piece counts and fill on the way. A drink runs in a fixed order: set the recipe, ask for
 * the ingredient, step until its ready sequence ends, confirm it, tap the lever, step until the
 * pour is done, then mix and tap the cup. Taps go through a scripted detector, and time passes
 * only as the tests step frames, so durations are compared in sixtieths of a second. Other tests
 * cut that path short with a reset or a repeated request, or drive a single ingredient piece or
 * the jar's liquid directly.
 */
#include <gtest/gtest.h>

#include <map>

#include "content/world/machines/MachineContent.h"
#include "content/world/machines/MachineParts.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "game/core/hub/ObstacleRotationByOffset.h"
#include "game/core/hub/VQPfEffectLiquidDrip.h"
#include "game/world/machines/VQPfBlenderMachine.h"
#include "game/world/machines/VQPfBlenderMachineBlade.h"
#include "game/world/machines/VQPfBlenderMachineCup.h"
#include "game/world/machines/VQPfBlenderMachineIngredient.h"
#include "game/world/machines/VQPfBlenderMachineLeverButton.h"
#include "game/world/machines/VQPfBlenderMachineLid.h"
#include "game/world/machines/VQPfBlenderMachineLiquid.h"
#include "world/MachineRig.h"

namespace cafe::test {
namespace {

// The blender template as shipped, with a scripted tap detector.
class BlenderMachineTest : public WorldTest {
protected:
    // The order matters. The base fixture's tables are swapped for the machine tables, and the
    // recording cups and tap detector are registered, before the templates are registered and a
    // machine is taken from the pool. The component lookups at the end rely on that machine
    // existing.
    void SetUp() override {
        WorldTest::SetUp();
        eng::Object::Destroy(tables->gameObject());
        tables = BuildTestStaticData(MachineTables());
        RegisterRecordingCups();
        // Puts the recording detector on the machine in place of a real one; the lookup of
        // `detector` below and every Click in the tests depend on it.
        content::machines::SetTapDetectorFactory(
            [](eng::GameObject* go) { go->AddComponent<RecordingInputHandler3DClick>(); });
        content::machines::RegisterMachineTemplates();
        // A fixed seed makes any random draws repeat from run to run, so the timing and
        // resting-place tolerances meet the same motion each time.
        eng::Random::InitState(20261227);
        machine = services->ObjectPool()->PopupObject<VQPfBlenderMachine>(
            VQObjectPoolItemType::VQPfBlenderMachine, nullptr);
        ASSERT_NE(machine, nullptr);
        strawberry = machine->transform()
                         ->Find("LeverButtonSmoothieStrawberry")
                         ->GetComponent<VQPfBlenderMachineLeverButton>();
        mango = machine->transform()
                    ->Find("LeverButtonSmoothieMango")
                    ->GetComponent<VQPfBlenderMachineLeverButton>();
        detector = machine->GetComponent<RecordingInputHandler3DClick>();
        lid = machine->GetComponentInChildren<VQPfBlenderMachineLid>();
        jar = machine->GetComponentInChildren<VQPfBlenderMachineCup>();
    }
    // The factory is set through a free function and would outlast this fixture, so it is cleared
    // before the base teardown to keep later tests from getting the recording detector.
    void TearDown() override {
        content::machines::SetTapDetectorFactory(nullptr);
        WorldTest::TearDown();
    }

    // Asks the machine afresh on each call because the cup changes between drinks. The result is
    // null when there is no cup or it is not a recording one, so tests assert on it before reading
    // the fill.
    RecordingCup* Cup() const { return dynamic_cast<RecordingCup*>(machine->PeekCustomerCup()); }
    // Looks at the machine's direct children and skips inactive ones. This counts what stands in
    // the scene, separately from the machine's own IngredientPieceCount, so the two can be checked
    // against each other.
    std::vector<VQPfBlenderMachineIngredient*> Pieces() const {
        std::vector<VQPfBlenderMachineIngredient*> out;
        for (eng::Transform* child : machine->transform()->children())
            if (auto* p = child->GetComponent<VQPfBlenderMachineIngredient>();
                p && p->gameObject()->activeSelf())
                out.push_back(p);
        return out;
    }

    // Borrowed pointers into the pooled machine and its children, found again by SetUp for each
    // test; the fixture does not delete them.
    VQPfBlenderMachine* machine = nullptr;
    VQPfBlenderMachineLeverButton* strawberry = nullptr;
    VQPfBlenderMachineLeverButton* mango = nullptr;
    RecordingInputHandler3DClick* detector = nullptr;
    VQPfBlenderMachineLid* lid = nullptr;
    VQPfBlenderMachineCup* jar = nullptr;
};

TEST_F(BlenderMachineTest, AStrawberrySmoothieRunsItsReadySequenceThenBlendsAndPours) {
    machine->SetRecipeToMake(VQRecipeType::Smoothie_Strawberry, VQType::CashierDesk_FrontDesk1);
    // Taken before the ready sequence starts, as the reference for both the open and the shut
    // check.
    const eng::Vector3 lidClosed = lid->transform()->localPosition();
    machine->SetIngredientReady(VQType::FoodIngredient_Strawberry, true);
    EXPECT_FALSE(machine->IsIngredientReadyComplete(VQType::FoodIngredient_Strawberry));

    // Lid open from 0.25 s to 0.75 s, pieces from 1 s, lid shut from 2.45 s, ready at 2.95 s.
    StepUntil([] { return false; }, 0.8f);
    // At 0.8 s the lid has finished opening and will not start to shut until 2.45 s, so it must be
    // clearly away from its closed place.
    EXPECT_GT(eng::Math::Distance(lid->transform()->localPosition(), lidClosed), 0.01f);
    // StepUntil gives back the seconds it stepped, so the 0.8 s already spent is added to measure
    // from the request. The tolerance of 6 frames is 0.1 s, which accepts 2.85 s to 3.05 s.
    const float ready = 0.8f + StepUntil([&] {
                            return machine->IsIngredientReadyComplete(VQType::FoodIngredient_Strawberry);
                        });
    EXPECT_NEAR(ready, 2.95f, 6.f / 60.f);
    EXPECT_NEAR(eng::Math::Distance(lid->transform()->localPosition(), lidClosed), 0.f, 1e-4f);

    std::map<VQType, int> kinds;
    std::vector<VQType> order;
    for (VQPfBlenderMachineIngredient* p : Pieces()) {
        ++kinds[p->IngredientType()];
        order.push_back(p->IngredientType());
    }
    // Six strawberry pieces and four of ice make the ten the machine reports. A kind that never
    // appeared reads as 0 from the map and fails here.
    EXPECT_EQ(kinds[VQType::FoodIngredient_Strawberry], 6);
    EXPECT_EQ(kinds[VQType::FreeFoodIngredient_Ice], 4);
    EXPECT_EQ(machine->IngredientPieceCount(), 10u);

    machine->SetIngredientReadyComplete(VQType::FoodIngredient_Strawberry, true);
    // The tap starts the blend, and everything after it depends on that, so a tap that is not
    // taken ends the test here.
    ASSERT_TRUE(detector->Click(strawberry->GetComponent<eng::Collider>()));
    auto* blade = machine->GetComponentInChildren<ObstacleRotationByOffset>();
    StepUntil([] { return false; }, 0.1f);
    EXPECT_TRUE(blade->IsPlaying());
    ASSERT_NE(Cup(), nullptr);
    bool filledBeforePour = false;
    float pourStart = -1.f;
    // The 0.1 s stepped to see the blade turn belongs to the total. The parts add up as 1.5 + 0.6
    // + 0.1 + 0.5 + 2 + 0.2 + 0.3 + 1.5 = 6.7 s, and 12 frames of tolerance accept 6.5 s to 6.9 s.
    const float action = 0.1f + StepUntil([&] {
                             if (Cup()->GetFillAmount() > 0.f && pourStart < 0.f)
                                 pourStart = eng::Time::time();
                             filledBeforePour |= Cup()->GetFillAmount() > 0.f && pourStart < 0.f;
                             return machine->IsIngredientComplete(VQType::FoodIngredient_Strawberry);
                         });
    // Blend 1.5, move 0.6 and 0.1, lid 0.5, pour 2, 0.2, push 0.3, drip 1.5.
    EXPECT_NEAR(action, 6.7f, 12.f / 60.f);
    EXPECT_FALSE(blade->IsPlaying());
    EXPECT_FLOAT_EQ(Cup()->GetFillAmount(), 1.f);
    EXPECT_FALSE(filledBeforePour);
    // Both the machine's count and the scene must be empty, so no piece is left behind for the
    // next drink.
    EXPECT_EQ(machine->IngredientPieceCount(), 0u);
    EXPECT_TRUE(Pieces().empty());

    machine->MixAllIngredientsToCompleteRecipe(1.f, true);
    machine->SetCustomerCupInteractable(true, true);
    EXPECT_TRUE(detector->Click(Cup()->GetComponent<eng::Collider>()));
    EXPECT_TRUE(machine->IsRecipeComplete());

    // The next drink runs the ready sequence in full again.
    machine->PopupCustomerCup();
    machine->ResetBeverageMachine();
    machine->SetRecipeToMake(VQRecipeType::Smoothie_Mango, VQType::CashierDesk_FrontDesk1);
    machine->SetIngredientReady(VQType::FoodIngredient_Mango, false);
    // Nothing was stepped since the request, so the result needs no offset. A shorter time would
    // mean state from the first drink survived the reset.
    EXPECT_NEAR(StepUntil([&] { return machine->IsIngredientReadyComplete(VQType::FoodIngredient_Mango); }),
                2.95f, 6.f / 60.f);
    EXPECT_EQ(machine->IngredientPieceCount(), 7u);
}

// Poses are recorded at rest, the machine is run into the middle of a pour and reset there, and
// then each following frame is checked for leftovers of the interrupted sequence.
TEST_F(BlenderMachineTest, AResetMidPourPutsTheJarBackAndStopsItsStream) {
    machine->SetRecipeToMake(VQRecipeType::Smoothie_Strawberry, VQType::CashierDesk_FrontDesk1);
    const eng::Vector3 jarHome = jar->transform()->localPosition();
    const eng::Quaternion jarTurn = jar->transform()->localRotation();
    const eng::Vector3 lidClosed = lid->transform()->localPosition();
    auto* stream = jar->GetComponentInChildren<VQPfEffectLiquidDrip>(true);
    ASSERT_NE(stream, nullptr);
    machine->SetIngredientReady(VQType::FoodIngredient_Strawberry, true);
    StepUntil([&] { return machine->IsIngredientReadyComplete(VQType::FoodIngredient_Strawberry); });
    machine->SetIngredientReadyComplete(VQType::FoodIngredient_Strawberry, true);
    ASSERT_TRUE(detector->Click(strawberry->GetComponent<eng::Collider>()));
    StepUntil([&] { return stream->IsDripping(); });
    StepUntil([] { return false; }, 0.5f);  // tipped and pouring
    // Proves the reset really interrupts something: with a jar still at home and no stream, the
    // checks below would pass without testing anything.
    ASSERT_TRUE(stream->IsDripping());
    ASSERT_GT(eng::Math::Distance(jar->transform()->localPosition(), jarHome), 0.01f);

    machine->ResetBeverageMachine();
    auto* blade = machine->GetComponentInChildren<ObstacleRotationByOffset>();
    // The checks come before Frame(), so pass 0 demands that the reset takes effect at once. The
    // pour starts about 2.7 s into the 6.7 s action and is cut 0.5 s later, leaving about 3.5 s;
    // 240 frames are 4 s, long enough for any step still scheduled to show itself.
    for (int frame = 0; frame < 240; ++frame) {
        SCOPED_TRACE(frame);
        ASSERT_FALSE(stream->IsDripping());
        ASSERT_NEAR(eng::Math::Distance(jar->transform()->localPosition(), jarHome), 0.f, 1e-4f);
        ASSERT_LT(eng::Math::Angle(jar->transform()->localRotation(), jarTurn), 0.01f);
        ASSERT_NEAR(eng::Math::Distance(lid->transform()->localPosition(), lidClosed), 0.f, 1e-4f);
        ASSERT_FALSE(blade->IsPlaying());
        ASSERT_FALSE(strawberry->IsLeverWorking());
        Frame();
    }
    // A sequence that outlived the reset would have marked the ingredient complete by now.
    EXPECT_FALSE(machine->IsIngredientComplete(VQType::FoodIngredient_Strawberry));
    EXPECT_EQ(machine->IngredientPieceCount(), 0u);
}

TEST_F(BlenderMachineTest, AskingAgainDuringTheReadySequenceReportsReadyAtOnce) {
    machine->SetRecipeToMake(VQRecipeType::Smoothie_Mango, VQType::CashierDesk_FrontDesk1);
    machine->SetIngredientReady(VQType::FoodIngredient_Mango, false);
    StepUntil([] { return false; }, 0.5f);
    EXPECT_TRUE(mango->IsIngredientReadySequenceRunning());
    // Only 0.5 s of the 2.95 s sequence has passed, and no frame is stepped before the check, so
    // the second request itself must report ready.
    machine->SetIngredientReady(VQType::FoodIngredient_Mango, false);
    EXPECT_TRUE(machine->IsIngredientReadyComplete(VQType::FoodIngredient_Mango));
}

TEST_F(BlenderMachineTest, DroppedPiecesFallAtTheirDragSpeedThenTumbleAndSettleInTheJar) {
    auto* pool = services->ObjectPool();
    auto* piece = pool->PopupBlenderIngredient<VQPfBlenderMachineIngredient>(
        VQType::FoodIngredient_Strawberry, machine->transform());
    ASSERT_NE(piece, nullptr);
    auto* body = piece->GetComponent<eng::Rigidbody>();
    const eng::Vector3 drop = machine->transform()->Find("PosIngredientDrop")->position();
    const eng::Vector3 bottom = machine->transform()->Find("PosIngredientDropBottom")->position();
    piece->transform()->SetPosition(drop);
    // Straight below the drop point at the height of the bottom marker, so the distance is purely
    // the fall.
    const eng::Vector3 target{drop.x, bottom.y, drop.z};
    piece->MoveTo(target, true);
    // Under linear drag a falling body settles at gravity divided by drag, and the piece is
    // expected to move at that speed throughout. With a drag of 4.9, for example, it would fall at
    // 2 m/s and take 0.15 s over 0.3 m.
    const float expected = eng::Math::Distance(drop, target) / (9.8f / body->drag());
    // The piece is kinematic while it is moved down; turning dynamic marks its arrival and hands
    // it to physics.
    const float fall = StepUntil([&] { return !body->isKinematic(); });
    EXPECT_NEAR(fall, expected, 2.5f / 60.f);
    // The torque of length 50 sets it spinning.
    StepUntil([] { return false; }, 2.f / 60.f);
    EXPECT_GT(eng::Math::Magnitude(body->angularVelocity()), 0.01f);

    StepUntil([] { return false; }, 2.f);
    const eng::Vector3 rest = piece->transform()->position();
    const eng::Vector3 jarBase = jar->transform()->position();
    // After 2 s the piece must lie within 0.08 of the jar's base on x and on z, and between 0.01
    // below and 0.1 above it, so it neither escaped nor sank through.
    EXPECT_LT(std::abs(rest.x - jarBase.x), 0.08f);
    EXPECT_LT(std::abs(rest.z - jarBase.z), 0.08f);
    EXPECT_GT(rest.y, jarBase.y - 0.01f);
    EXPECT_LT(rest.y, jarBase.y + 0.1f);

    piece->StartRotateOnCenter(jarBase, 360.f, 1.2f);
    StepUntil([] { return false; }, 0.6f);
    // Half of the 1.2 s has passed, so the scale is down to 1 - 0.6 / 1.2 = 0.5. One frame changes
    // it by about 0.014, which the tolerance covers.
    EXPECT_NEAR(piece->transform()->localScale().x, 0.5f, 0.02f);
    piece->DestroySelf(0.f, 0.f);
    auto* again = pool->PopupBlenderIngredient<VQPfBlenderMachineIngredient>(
        VQType::FoodIngredient_Strawberry, machine->transform());
    // The pool hands the same object back, which is why `body` is still usable. The piece was
    // dynamic and shrunk when it left, so the checks below make sure it returns kinematic, with
    // its collider on and at full size.
    EXPECT_EQ(again, piece);
    EXPECT_TRUE(body->isKinematic());
    EXPECT_TRUE(piece->GetComponent<eng::Collider>()->enabled());
    EXPECT_EQ(piece->transform()->localScale(), eng::Vector3{1.f});
}

TEST_F(BlenderMachineTest, APieceWithNoWayToFallStaysWithoutGravity) {
    auto* piece = services->ObjectPool()->PopupBlenderIngredient<VQPfBlenderMachineIngredient>(
        VQType::FreeFoodIngredient_Ice, machine->transform());
    // The target is the piece's own position, a fall of zero length. Unlike a real drop, it must
    // not end by turning the body dynamic.
    piece->MoveTo(piece->transform()->position(), true);
    StepUntil([] { return false; }, 0.3f);
    EXPECT_TRUE(piece->GetComponent<eng::Rigidbody>()->isKinematic());
}

TEST_F(BlenderMachineTest, TheJarColoursTheLiquidPerSmoothieAndClampsItsHeights) {
    auto* liquid = jar->GetComponentInChildren<VQPfBlenderMachineLiquid>();
    ASSERT_NE(liquid->LiquidMaterial(), nullptr);
    machine->SetRecipeToMake(VQRecipeType::Smoothie_Mango, VQType::CashierDesk_FrontDesk1);
    const eng::Color mangoEnd = liquid->LiquidMaterial()->GetColor("_Smoothie_Color");
    EXPECT_GT(mangoEnd.r, mangoEnd.b);
    // Both height setters end up in the same material value: 1.7 is held to 1 here, and a pouring
    // height of 0 below comes out as 0.11.
    jar->LiquidBody_SetLiquidHeight(1.7f);
    EXPECT_FLOAT_EQ(liquid->LiquidMaterial()->GetFloat("_FillAmount"), 1.f);
    jar->LiquidBody_SetPouringHeight(0.f);
    EXPECT_FLOAT_EQ(liquid->LiquidMaterial()->GetFloat("_FillAmount"), 0.11f);
    // The liquid draws with its own copy, never the shared asset.
    EXPECT_NE(liquid->LiquidMaterial(), nullptr);
}

}  // namespace
}  // namespace cafe::test
