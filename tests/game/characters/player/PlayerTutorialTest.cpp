/*
 * Checks the guidance a new player gets: the look and walk dialogs, the hand on an action button,
 * the line to a target and the checkout bubble. Fakes registered in the object pool stand in for
 * the dialogs, and an action bar double records where the hand pointed, so a test drives the
 * player through the accessor struct or the task notifications and then reads what the fakes kept.
 * How often a hint was shown lives in the tutorial archive, which the tests both set and read to
 * check the limits. The fixture must have registered its fakes before anything asks for a dialog,
 * and takes the templates out again at the end.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "PlayerActionsKit.h"
#include "PlayerCheckoutDoubles.h"
#include "PlayerDialogDoubles.h"
#include "engine/core/Time.h"
#include "game/characters/links/IVQPfUITutorialCheckoutChatDialog.h"
#include "game/characters/links/IVQPfUITutorialDialogBase.h"
#include "game/characters/links/IVQPfUITutorialDirectionToTarget.h"
#include "game/core/helpers/AfxGlobal.h"
#include "game/core/helpers/Define.h"
#include "game/data/archive/framework/ArchivePaths.h"
#include "game/data/static/VQStaticDataTaskInfo.h"
#include "game/data/vocabulary/VQTutorialID.h"
#include "game/world/shelves/VQPfPlateContainer.h"

// Specialising the accessor on a tag declared right here gives the tests static entry points to
// the player's underscore members. The thin wrappers keep each test free of member names, so a
// renamed member is changed in this one place.
template <>
struct eng::Designer<struct PlayerTutorialTag> {
    using P = cafe::VQPfCharacterPlayer;
    using Entries = cafe::IVQPfUIInteractableActions::ActionEntries;
    // Sets the targets directly instead of dragging a finger, so a test decides exactly how far
    // the view moves in each frame.
    static void Turn(P& p, float yaw, float lookAt) {
        p._targetRotateH = yaw;
        p._targetCameraLootAtPos = lookAt;
    }
    static void TaskHand(P& p) { p._TryToShowTutorialActionForTask(); }
    static void AcceptHand(P& p, const Entries& actions) { p._TryToShowTutorialActionForMakeRecipe(actions); }
    // Uses the target's own centre point as the end of the line, which is also what the
    // task-driven test expects the line to run to.
    static void Line(P& p, cafe::VQPfInteractableObjectBase* target) {
        p._TryToCreateTutorialDirectionToTarget(target, target->GetCenterPoint());
    }
    static void Aimed(P& p, cafe::VQPfInteractableObjectBase* o) { p._OnEnterInteractable(o); }
    static void LeftAim(P& p, cafe::VQPfInteractableObjectBase* o) { p._OnExitInteractable(o); }
    static bool CanShowLine(const P& p) { return p._CanShowTutorialDirectionToTarget(); }
    static void Bubble(P& p, cafe::IVQPfUICheckoutMethodBase* screen,
                       cafe::DescriptorElement::VQPaymentType t) {
        p._TryToShowTutorialForCheckout(screen, t);
    }
    static void ClearCheckoutAids(P& p) { p._TryToClearTutorialForCheckout(); }
    static void SetGuides(cafe::VQPfPosDevice& pos, eng::Transform* total, eng::Transform* change) {
        pos._tutorialPosMoneyGuide_Total = total;
        pos._tutorialPosMoneyGuide_Change = change;
    }
};

namespace cafe::test {
namespace {

using Tutorial = eng::Designer<PlayerTutorialTag>;
using Task = VQTaskType::VQTask;
using TID = VQTutorialID::TutorialID;
using Pay = DescriptorElement::VQPaymentType;

// The look or walk dialog: keeps its exit callback and runs it once when closed.
class FakeInputDialog : public VQObjectPoolItemBase, public IVQPfUITutorialDialogBase {
public:
    // An empty callback is refused before anything is counted, so a test that sees shown at 1 also
    // knows that a usable exit callback was handed over.
    bool ShowTutorial(bool, std::function<void()> onExit) override {
        if (!onExit) return false;
        _onExit = std::move(onExit);
        ++shown;
        return true;
    }
    void InitializeObjectPool() override {}
    void CleanupObjectPool() override {}
    // The callback is moved out and the member emptied before it runs. If the callback closes the
    // dialog again, the nested call finds nothing to run, so the exit is reported once. Both delay
    // arguments are ignored and the object is destroyed straight away.
    void DestroySelf(float, float) override {
        auto onExit = std::move(_onExit);
        _onExit = nullptr;
        if (onExit) onExit();
        eng::Object::Destroy(gameObject());
    }
    int shown = 0;

private:
    std::function<void()> _onExit;
};

// Draws nothing and keeps the arguments of the latest call. The shown counter tells a line that
// was left alone from one that was set up a second time, which the stored arguments could not
// show.
class FakeDirectionLine : public PooledDialog, public IVQPfUITutorialDirectionToTarget {
public:
    void ShowLineToTarget(VQPfInteractableObjectBase* targetInteractable, eng::Transform* from,
                          eng::Transform* to, float minDistance) override {
        ++shown;
        target = targetInteractable;
        this->from = from;
        this->to = to;
        distance = minDistance;
    }
    VQPfInteractableObjectBase* GetTargetObject() const override { return target.Get(); }
    void SetCanShow(bool show) override { canShow = show; }
    eng::Ref<VQPfInteractableObjectBase> target;
    eng::Ref<eng::Transform> from, to;
    float distance = 0.f;
    // Starts as true, so an expectation of false proves that the player called SetCanShow, while
    // an expectation of true on a fresh line only proves that nothing hid it.
    bool canShow = true;
};

// Keeps the texts as own strings, since the string views passed in need not outlive the call. The
// destination is held by reference, to be compared with the guide points on the desk.
class FakeCheckoutBubble : public PooledDialog, public IVQPfUITutorialCheckoutChatDialog {
public:
    void SetPaymentIcon(eng::Sprite* sprite) override { icon = sprite; }
    void SetDescription(std::string_view text) override { description = text; }
    void SetPriceText(std::string_view text) override { price = text; }
    void ShowDialog(eng::Transform* to) override {
        ++shown;
        destination = to;
    }
    eng::Sprite* icon = nullptr;
    std::string description, price;
    eng::Ref<eng::Transform> destination;
};

// The action bar that points its hand at any shown button, or at every button when told so.
class HandActionBar : public RecordingActionBar {
public:
    // Answers whether the hand found a button and records the action only when it did. With
    // anyButton off and Order_AcceptOrder the one entry shown, asking for BoxOpen returns false
    // and leaves hands as it was. The return value matters, because the leave-desk hint is counted
    // only after a true.
    bool ShowTutorialForActionMenu(IT::VQInteractionType action) override {
        bool isShown = anyButton;
        for (const Entry& e : shown)
            isShown = isShown || e.Type == action;
        if (isShown) hands.push_back(action);
        return isShown;
    }
    std::vector<IT::VQInteractionType> hands;
    // On by default, so most tests need not fill the bar with buttons first. Turn it off to test
    // what happens when the wanted button is absent.
    bool anyButton = true;
};

class PlayerTutorialTest : public PlayerActionsTest {
protected:
    // The fixture keeps a share of the very table it puts into the assets. That is why a test can
    // swap the task rows later through its own pointer, without building the static data again.
    void AdjustTables(VQStaticDataAssets& assets) override {
        PlayerActionsTest::AdjustTables(assets);
        tasks = std::make_shared<VQStaticDataTaskInfo>();
        assets.TaskInfo = tasks;
    }
    // The base fixture creates the player, director and hand, so it has to run first. The look and
    // walk pool entries both use FakeInputDialog, which lets Dialogs() find either kind. Wiring
    // comes last and puts the hand-recording bar on the player.
    void SetUp() override {
        PlayerActionsTest::SetUp();
        RegisterPoolDouble<FakeInputDialog>(VQObjectPoolItemType::VQPfUITutorialInputControlRotate);
        RegisterPoolDouble<FakeInputDialog>(VQObjectPoolItemType::VQPfUITutorialInputControlMove);
        RegisterPoolDouble<FakeDirectionLine>(VQObjectPoolItemType::VQPfUITutorialDirectionToTarget);
        RegisterPoolDouble<FakeCheckoutBubble>(VQObjectPoolItemType::VQPfUITutorialCheckoutChatDialog);
        handBar = eng::GameObject::Create("HandBar")->AddComponent<HandActionBar>();
        PlayerActions::Wire(*player, handBar, director, hand);
    }
    // The templates registered in SetUp are dropped while the base fixture is still up, in the
    // reverse order of setting up, so none is left for the next test.
    void TearDown() override {
        ForgetDialogTemplates({VQObjectPoolItemType::VQPfUITutorialInputControlRotate,
                               VQObjectPoolItemType::VQPfUITutorialInputControlMove,
                               VQObjectPoolItemType::VQPfUITutorialDirectionToTarget,
                               VQObjectPoolItemType::VQPfUITutorialCheckoutChatDialog});
        PlayerActionsTest::TearDown();
    }

    // The chain holds this one task, and it is current.
    void CurrentTask(Task type, bool actionGuide = true, IT::VQType target = IT::VQType::None) {
        VQStaticTaskInfoData row;
        row.TaskType = type;
        row.TotalCount = 1;
        row.TargetInteractableType = target;
        row.ShowInteractionActionGuide = actionGuide;
        // Replaces all rows at once, so the previous task is gone and the new row is the whole
        // chain. Calling this again inside a loop therefore starts each case from a single current
        // task.
        tasks->SetRows({row});
    }
    // Builds a row without putting it into the table. It is for the notification calls, which take
    // the task info as an argument, whereas CurrentTask is for code that looks the current task
    // up.
    static VQStaticTaskInfoData Row(Task type, IT::VQType target = IT::VQType::None) {
        VQStaticTaskInfoData row;
        row.TaskType = type;
        row.TotalCount = 1;
        row.TargetInteractableType = target;
        return row;
    }
    int Hint(TID id) const { return Archive()->Tutorial().GetTutorialShowCountForTutorialID(int(id)); }
    // The record only adds to a count.
    void SetHint(TID id, int count) {
        // Adds the gap between the wanted and the present count, which may be negative. Going from
        // 3 to 0 adds -3, and going from 0 to 1 adds 1.
        Archive()->Tutorial().AddTutorialShowCountForTutorialID(int(id), count - Hint(id));
    }
    void StartTutorialRoutine(Task type) {
        // The routine is run by the director, the same double that collects the completion
        // reports. It goes on as frames are stepped, so a test has to call Frame() for it to get
        // anywhere.
        director->StartRoutine(player->CoroutineTryToStartTutorialForTask(type));
    }
    static std::vector<FakeInputDialog*> Dialogs() { return eng::FindObjectsOfType<FakeInputDialog>(); }
    static FakeDirectionLine* Line() {
        // Gives null both for no line and for two or more. A non-null result thus proves there is
        // exactly one, but a test that wants to prove there is none should look at the list
        // itself.
        auto lines = LiveDialogs<FakeDirectionLine>();
        return lines.size() == 1 ? lines[0] : nullptr;
    }

    std::shared_ptr<VQStaticDataTaskInfo> tasks;
    HandActionBar* handBar = nullptr;
};

// Each pose isolates one way to close the dialog. The first turns one degree a frame, 40 out and
// 40 back, and closes at 80 although the net turn is zero, so travel is summed. Looking up moves
// 0.5 a frame and closes after 30 frames, at 15. The wiggle gathers only about 30 degrees in 300
// frames, so the five seconds end it.
TEST_F(PlayerTutorialTest, TheRotateDialogClosesOnTurningLookingOrAfterFiveSeconds) {
    struct Case {
        const char* name;
        // Per frame: the yaw and look-at targets the player turns to.
        std::function<std::pair<float, float>(int frame)> pose;
        int framesOpen;  // frames stepped before the dialog closes
    };
    const Case cases[] = {
        // 40 degrees right then back: the view ends where it started, the travel is 80.
        {"there and back",
         [](int f) {
             return std::pair{f <= 40 ? float(f) : float(80 - f), 0.f};
         },
         80},
        {"looking up",
         [](int f) {
             return std::pair{0.f, 0.5f * float(f)};
         },
         30},
        {"a small wiggle waits out the time",
         [](int f) {
             return std::pair{f % 2 == 0 ? 0.f : 0.1f, 0.f};
         },
         300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The reports of the case before have to go, since the count of one below is exact.
        director->reports.clear();
        // The pose goes back to zero before the routine starts. Otherwise the jump from the last
        // case's final pose could count as travel in the new one.
        Tutorial::Turn(*player, 0.f, 0.f);
        StartTutorialRoutine(Task::Task_TutorialRotate);
        ASSERT_EQ(Dialogs().size(), 1u);
        EXPECT_EQ(Dialogs()[0]->shown, 1);
        int frame = 0;
        // The cap of 400 frames lies above the longest expected case of 300, so a dialog that
        // stays open fails the frame check instead of hanging the test.
        while (!Dialogs().empty() && frame < 400) {
            ++frame;
            const auto [yaw, lookAt] = c.pose(frame);
            Tutorial::Turn(*player, yaw, lookAt);
            Frame();
        }
        // One frame of slack covers the float sums and whether the closing is noticed in the same
        // frame or the next.
        EXPECT_NEAR(frame, c.framesOpen, 1);
        EXPECT_EQ(director->Count(Task::Task_TutorialRotate), 1);
        // The rotate task shows no walk dialog after it.
        Frames(3);
        EXPECT_TRUE(Dialogs().empty());
        EXPECT_EQ(director->reports.size(), 1u);
    }
}

TEST_F(PlayerTutorialTest, TheMoveDialogClosesOnWalkingOrAfterFiveSecondsUntouched) {
    player->EnableInput(true);
    StartTutorialRoutine(Task::Task_TutorialMove);
    ASSERT_EQ(Dialogs().size(), 1u);
    const float start = eng::Time::time();
    // Waits on game time with a limit of twice the expected five seconds, so a dialog that does
    // not close ends as a failed check.
    while (!Dialogs().empty() && eng::Time::time() - start < 10.f)
        Frame();
    EXPECT_NEAR(eng::Time::time() - start, 5.f, 0.05f);
    EXPECT_EQ(director->Count(Task::Task_TutorialMove), 1);

    // A full push of the stick gathers the travel of 40 in well under a second.
    StartTutorialRoutine(Task::Task_TutorialMove);
    ASSERT_EQ(Dialogs().size(), 1u);
    const float pushed = eng::Time::time();
    // The finger goes down at the stick's centre and then moves up by one full radius, which is
    // the full push. All touch calls use the same number 5, so they belong to one finger.
    TouchDown(5, kStickCentre);
    Frame();
    TouchMove(5, kStickCentre + eng::Vector2{0, 1} * kStickRadius);
    while (!Dialogs().empty() && eng::Time::time() - pushed < 10.f)
        Frame();
    TouchUp(5, kStickCentre);
    Frame();
    // The bound is far below the five seconds of the first half, which proves that the walking
    // closed the dialog and not the timeout.
    EXPECT_LT(eng::Time::time() - pushed, 1.5f);
    // The reports were not cleared between the halves, so the count is two: one for the timeout
    // and one for the walk.
    EXPECT_EQ(director->Count(Task::Task_TutorialMove), 2);
    EXPECT_EQ(director->Count(Task::Task_TutorialRotate), 0);
}

TEST_F(PlayerTutorialTest, OtherTasksAndMissingDialogsShowNothing) {
    StartTutorialRoutine(Task::Task_OpenCafe);
    EXPECT_TRUE(Dialogs().empty());
    // With the templates gone the pool has no dialog to give for either task. No dialog must also
    // mean no completion report, or the task would count as done without the player having seen
    // anything.
    ForgetDialogTemplates({VQObjectPoolItemType::VQPfUITutorialInputControlRotate,
                           VQObjectPoolItemType::VQPfUITutorialInputControlMove});
    StartTutorialRoutine(Task::Task_TutorialRotate);
    StartTutorialRoutine(Task::Task_TutorialMove);
    // Longer than the 300 frames after which an open dialog gives up, so a late report from a
    // hidden timeout would show here too.
    Frames(400);
    EXPECT_TRUE(director->reports.empty());
}

// The table pairs a task, and where it matters the thing in hand, with the one button that should
// get the hand. Furniture is the task with several steps: empty hands need the pick-up, a closed
// box needs opening and an open box needs placing.
TEST_F(PlayerTutorialTest, TheHandGoesOnTheButtonTheCurrentTaskNeeds) {
    using A = IT::VQInteractionType;
    VQPfContainerBox* closedBox = BeanBox(2, {3, 0, 3}, false, 2001);
    VQPfContainerBox* openBox = BeanBox(2, {-3, 0, 3}, true, 2002);
    struct Case {
        const char* name;
        Task task;
        VQPfInteractableObjectBase* holding;
        int pickUpHintCount;
        A expected;  // None for no hand
    };
    const Case cases[] = {
        {"pick up a first box", Task::Task_PickUpContainerBox, nullptr, 0, A::CommonPickUp},
        {"pick up once boxes are known", Task::Task_PickUpContainerBox, nullptr, 1, A::None},
        {"open the box", Task::Task_OpenContainerBox, nullptr, 0, A::BoxOpen},
        {"shelve the stock", Task::Task_PlaceStockOnShelf, nullptr, 0, A::BoxPlaceItem},
        {"throw the box away", Task::Task_TrashEmptyContainerBox, nullptr, 0, A::BoxThrowAway},
        {"coffee menu", Task::Task_TapMenuForCoffeeMachine, nullptr, 0, A::Price_SetPrice},
        {"juice menu", Task::Task_TapMenuForJuiceMachine, nullptr, 0, A::Price_SetPrice},
        {"blender menu", Task::Task_TapMenuForBlenderMachine, nullptr, 0, A::Price_SetPrice},
        {"set a price", Task::Task_SetPriceOfMenu, nullptr, 0, A::Price_SetPrice},
        {"run the desk", Task::Task_CheckoutCustomer, nullptr, 0, A::CashierDesk_StartCheckout},
        {"furniture, empty hands", Task::Task_PlaceFurniture, nullptr, 0, A::CommonPickUp},
        {"furniture, closed box", Task::Task_PlaceFurniture, closedBox, 0, A::BoxOpen},
        {"furniture, open box", Task::Task_PlaceFurniture, openBox, 0, A::PlaceFurniture_Place},
        {"open the cafe has no button", Task::Task_OpenCafe, nullptr, 0, A::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CurrentTask(c.task);
        // Set for every case, since the count is kept in the archive and the value 1 of the second
        // case would otherwise carry over into the later ones.
        SetHint(TID::PickUpContainerBox, c.pickUpHintCount);
        PlayerActions::Holding(*player, c.holding);
        handBar->hands.clear();
        Tutorial::TaskHand(*player);
        // None becomes an empty list, so the comparison covers both kinds of case. Comparing whole
        // lists also fails when the hand is shown twice.
        const std::vector<A> expected = c.expected == A::None ? std::vector<A>{} : std::vector<A>{c.expected};
        EXPECT_EQ(handBar->hands, expected);
    }
    // The last furniture case may leave a box in the player's hands, which would change what the
    // remaining checks mean.
    PlayerActions::Holding(*player, nullptr);
    // Rows without the guide flag, and a finished chain, point nowhere.
    handBar->hands.clear();
    CurrentTask(Task::Task_OpenContainerBox, false);
    Tutorial::TaskHand(*player);
    tasks->SetRows({});
    Tutorial::TaskHand(*player);
    EXPECT_TRUE(handBar->hands.empty());
}

TEST_F(PlayerTutorialTest, TheAcceptHandShowsOnThreeOrdersAndIsSavedEachTime) {
    using A = IT::VQInteractionType;
    const IVQPfUIInteractableActions::ActionEntries order = {{A::Order_AcceptOrder, 1001},
                                                             {A::CashierDesk_StopCheckout, 11}};
    const IVQPfUIInteractableActions::ActionEntries noOrder = {{A::CashierDesk_StopCheckout, 11}};
    Tutorial::AcceptHand(*player, noOrder);
    EXPECT_TRUE(handBar->hands.empty());
    // Five offers but three hands: the count climbs 1, 2, 3 with the first three, and the last two
    // find the limit reached.
    for (int i = 0; i < 5; ++i)
        Tutorial::AcceptHand(*player, order);
    EXPECT_EQ(handBar->hands, std::vector<A>(3, A::Order_AcceptOrder));
    EXPECT_EQ(Hint(TID::AcceptOrderButton), 3);
    // The count is on disk already.
    ArchiveTutorial reread;
    // A second archive object loaded from the file cannot see the count held in memory, so this
    // fails if the hint was counted but not written.
    reread.Load(ArchivePaths::GetArchivePathForSavingFile(Define::FileNameArchiveTutorial));
    EXPECT_EQ(reread.GetTutorialShowCountForTutorialID(int(TID::AcceptOrderButton)), 3);
}

TEST_F(PlayerTutorialTest, TheLeaveDeskHandShowsOnceWhenAnOrderIsOnItsWay) {
    using A = IT::VQInteractionType;
    const VQStaticTaskInfoData wait =
        Row(Task::Task_WaitOrderOrUseEnergy, IT::VQType::FoodIngredient_CoffeeBean);
    // Without the button the hint waits for a later chance.
    handBar->anyButton = false;
    player->NotifyUserTaskComplete(0, &wait);
    EXPECT_EQ(Hint(TID::LeaveCashierDesk), 0);
    handBar->anyButton = true;
    // The first of these two calls shows the hand and raises the count from 0 to 1. The second
    // finds the count used up and adds nothing, which the one-entry list below confirms.
    player->NotifyUserTaskComplete(0, &wait);
    player->NotifyUserTaskComplete(1, &wait);
    EXPECT_EQ(handBar->hands, std::vector<A>{A::CashierDesk_StopCheckout});
    EXPECT_EQ(Hint(TID::LeaveCashierDesk), 1);
    // A completion without task info has to pass without a row to read.
    player->NotifyUserTaskComplete(0, nullptr);
}

TEST_F(PlayerTutorialTest, TheDirectionLineLeadsToThePlateUntilTwoShelfTasksAreDone) {
    VQPfPlateBase* plate = BeanShelfPlate({0, 1, 4});
    world->Stock()->AddOrUpdateInstallableInventoryItem(plate->PlateContainerRef.Get(), true, false);
    const VQStaticTaskInfoData shelve =
        Row(Task::Task_PlaceStockOnShelf, IT::VQType::FoodIngredient_CoffeeBean);
    // Rounds 0 and 1 each draw a line and raise the saved count to 1 and then 2. Round 2 then
    // finds the limit of two reached and must draw nothing, which is where the loop ends.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        player->NotifyUserTaskStart(round, &shelve);
        player->NotifyUserTaskStart(round, &shelve);  // a second start keeps the one line
        FakeDirectionLine* line = Line();
        if (round == 2) {
            EXPECT_EQ(line, nullptr);
            break;
        }
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->shown, 1);
        EXPECT_EQ(line->GetTargetObject(), plate);
        EXPECT_EQ(line->from.Get(), player->GetBodyWaistPoint());
        EXPECT_EQ(line->to.Get(), plate->GetCenterPoint());
        EXPECT_FLOAT_EQ(line->distance, 5.f);
        EXPECT_EQ(line->transform()->parent(), player->transform());
        // Completing the task both takes the line down and counts the hint. Starting it does not
        // count, so an unfinished task does not use up one of the two showings.
        player->NotifyUserTaskComplete(round, &shelve);
        EXPECT_TRUE(LiveDialogs<FakeDirectionLine>().empty());
        EXPECT_EQ(Hint(TID::AimDirectionLineToTarget), round + 1);
    }
    // Tasks of other kinds draw no line.
    SetHint(TID::AimDirectionLineToTarget, 0);
    const VQStaticTaskInfoData open = Row(Task::Task_OpenContainerBox);
    player->NotifyUserTaskStart(0, &open);
    player->NotifyUserTaskStart(0, nullptr);
    EXPECT_EQ(Line(), nullptr);
}

TEST_F(PlayerTutorialTest, TheDirectionLineHidesWhileItsTargetIsAimedAndFollowsWhatIsCarried) {
    VQPfContainerBox* box = BeanBox(2, {0, 0, 2}, false, 2001);
    VQPfPlateBase* plate = BeanShelfPlate({2, 1, 4});
    Tutorial::Line(*player, box);
    FakeDirectionLine* line = Line();
    ASSERT_NE(line, nullptr);
    Tutorial::Aimed(*player, plate);
    EXPECT_TRUE(line->canShow);
    Tutorial::Aimed(*player, box);
    EXPECT_FALSE(line->canShow);
    // A box target is worth showing with empty hands only.
    EXPECT_TRUE(Tutorial::CanShowLine(*player));
    Tutorial::LeftAim(*player, box);
    EXPECT_TRUE(line->canShow);
    PlayerActions::Holding(*player, box);
    EXPECT_FALSE(Tutorial::CanShowLine(*player));
    PlayerActions::Holding(*player, nullptr);

    // Any other target only once a box is carried.
    eng::Object::Destroy(line->gameObject());
    Frame();
    Tutorial::Line(*player, plate);
    line = Line();
    ASSERT_NE(line, nullptr);
    EXPECT_FALSE(Tutorial::CanShowLine(*player));
    PlayerActions::Holding(*player, box);
    EXPECT_TRUE(Tutorial::CanShowLine(*player));
    PlayerActions::Holding(*player, nullptr);
    // Holding() just sets what is carried, while this goes through the real pick-up and drop.
    // Those are the steps that must refresh the line's visibility by themselves, on with the box
    // in hand and off once it is dropped.
    PlayerActions::Target(*player, box);
    ASSERT_TRUE(PlayerActions::PickUp(*player));
    EXPECT_TRUE(line->canShow);
    ASSERT_TRUE(PlayerActions::Drop(*player));
    EXPECT_FALSE(line->canShow);
}

// Card and cash have separate counts, so three card screens do not use up the cash hint. The card
// bubble points at the total and shows 12.50, while the cash bubble points at the change and shows
// 20 - 5 = 15.
TEST_F(PlayerTutorialTest, TheCheckoutBubbleShowsOnTheFirstThreeCardAndThreeCashScreens) {
    RegisterTestTray(3);
    DeskRig rig = BuildTestDesk();
    auto* totalPoint = eng::GameObject::Create("GuideTotal", rig.pos.pos->transform())->transform();
    auto* changePoint = eng::GameObject::Create("GuideChange", rig.pos.pos->transform())->transform();
    Tutorial::SetGuides(*rig.pos.pos, totalPoint, changePoint);
    PlayerActions::Desk(*player, rig.desk);
    auto* screen = eng::GameObject::Create("Screen")->AddComponent<FakeCheckoutScreen>();

    struct Case {
        const char* name;
        Pay type;
        float total, cash;
        eng::Transform* destination;
        const char* description;
        std::string price;
        eng::Sprite* icon;
        TID hint;
    };
    // The sprite manager may be null in this setup. The expected icon is then null as well, so the
    // comparison holds either way.
    SpriteManager* sprites = services->Sprites();
    const Case cases[] = {
        {"card", Pay::CreditCard, 12.5f, 0.f, totalPoint, "TextTutorialPaymentCard",
         Text("TextTotalPriceColon") + " " + AfxGlobal::PriceToString(12.5f, false, true, true),
         sprites ? sprites->IconPaymentTypeCard.Get() : nullptr, TID::Checkout_Card},
        {"cash", Pay::Cash, 5.f, 20.f, changePoint, "TextTutorialPaymentCash",
         Text("TextChangeColon") + " " + AfxGlobal::PriceToString(15.f, false, true, true),
         sprites ? sprites->IconPaymentTypeCash.Get() : nullptr, TID::Checkout_Cash},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        screen->type = c.type;
        screen->total = c.total;
        screen->cash = c.cash;
        for (int opened = 0; opened < 4; ++opened) {
            SCOPED_TRACE(opened);
            // The flag is lowered before each opening, or the value from the opening before would
            // hide that the fourth one leaves it alone.
            screen->tutorial = false;
            Tutorial::Bubble(*player, screen, c.type);
            const std::vector<FakeCheckoutBubble*> bubbles = LiveDialogs<FakeCheckoutBubble>();
            if (opened == 3) {
                EXPECT_TRUE(bubbles.empty());
                EXPECT_FALSE(screen->tutorial);
                continue;
            }
            ASSERT_EQ(bubbles.size(), 1u);
            EXPECT_EQ(bubbles[0]->destination.Get(), c.destination);
            EXPECT_EQ(bubbles[0]->description, Text(c.description));
            EXPECT_EQ(bubbles[0]->price, c.price);
            EXPECT_EQ(bubbles[0]->icon, c.icon);
            EXPECT_TRUE(screen->tutorial);
            EXPECT_EQ(Hint(c.hint), opened + 1);
            // Paying, leaving or closing takes the aids down.
            Tutorial::ClearCheckoutAids(*player);
            EXPECT_TRUE(LiveDialogs<FakeCheckoutBubble>().empty());
        }
    }
    // Other payment types get nothing.
    SetHint(TID::Checkout_Card, 0);
    Tutorial::Bubble(*player, screen, Pay::None);
    EXPECT_TRUE(LiveDialogs<FakeCheckoutBubble>().empty());
    EXPECT_EQ(Hint(TID::Checkout_Card), 0);
}

}  // namespace
}  // namespace cafe::test
