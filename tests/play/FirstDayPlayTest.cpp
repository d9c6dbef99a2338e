// A fresh game played from its splash scene by a player's hands only: touches on the screen
// through the input layer, aimed by reading where things are in the world.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "DayEndHands.h"
#include "DeskHands.h"
#include "Ledger.h"
#include "PhoneHands.h"
#include "PlayDriver.h"
#include "PlayWorld.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshPath.h"
#include "game/characters/input/VQPfUIInputHandlerSimulator.h"
#include "game/characters/player/VQPfCharacterPlayer.h"
#include "game/data/archive/cafe/ArchiveCityDataWrapper.h"
#include "game/data/archive/player/ArchiveItems.h"
#include "game/data/static/VQStaticData.h"
#include "game/data/static/VQStaticDataTaskInfo.h"
#include "game/director/main/VQTaskMyGameMain.h"
#include "game/orderapp/manage/VQPfUIOrderAppPageManageMenuPriceItem.h"
#include "game/orderapp/shell/VQPfUIOrderApp.h"
#include "game/ui/dialogs/VQPfUIQueryRecipePrice.h"
#include "game/world/city/VQPfCafe.h"
#include "game/world/city/VQPfCity.h"
#include "game/world/desks/VQPfFrontDesk.h"
#include "game/world/desks/VQPfTipBox.h"
#include "game/world/facilities/VQPfStaffOccupyFacilityBase.h"
#include "game/world/machines/VQPfCoffeeMachine.h"
#include "game/world/objects/VQPfContainerBox.h"
#include "game/world/objects/VQPfContainerSpace.h"
#include "game/world/shelves/VQPfPlateBase.h"
#include "game/world/shelves/VQPfPlateContainer.h"
#include "game/world/shelves/VQPfPriceTag.h"
#include "game/world/shelves/VQPfSignBoardOpen.h"
#include "game/world/trash/VQPfTrashCanBase.h"
#include "support/TempDir.h"

namespace cafe::test {
namespace {

using Action = VQInteractableType::VQInteractionType;

VQPfContainerBox* FreeBox() {
    for (VQPfContainerBox* box : eng::FindObjectsOfType<VQPfContainerBox>())
        if (box->gameObject()->activeInHierarchy() && !box->IsEmptyBox()) return box;
    return nullptr;
}

// Customers served at most before the test gives up on seeing both kinds of payment.
constexpr int kMostCustomers = 14;

// The first task after the run of checkout tasks in the shipped chain; -1 without one.
int FirstTaskAfterTheCheckouts() {
    const VQStaticDataTaskInfo* tasks =
        VQStaticData::HasInstance() ? VQStaticData::Instance()->TaskInfo() : nullptr;
    if (!tasks) return -1;
    bool inRun = false;
    for (int i = 0; const VQStaticTaskInfoData* task = tasks->TaskOf(i); ++i) {
        const bool checkout = task->TaskType == VQTaskType::VQTask::Task_CheckoutCustomer;
        if (inRun && !checkout) return i;
        inRun = inRun || checkout;
    }
    return -1;
}

// The front desk's tip box is up and holds a tip.
bool FrontDeskTipBoxHolds() {
    VQTaskMyGameMain* director = PlayWorld::Director();
    VQPfCity* city = director ? director->City() : nullptr;
    VQPfCafe* cafe = city ? city->Cafe() : nullptr;
    VQPfFrontDesk* desk = cafe ? cafe->FrontDesk() : nullptr;
    VQPfTipBox* box = desk ? desk->TipBox() : nullptr;
    return box && box->gameObject()->activeInHierarchy() && box->GetCurrentTip() > 0.f;
}

// The emptiest-first pick a new player makes: the nearest plate that takes the box's stock and
// holds nothing at all.
VQPfPlateBase* EmptyPlateFor(const VQPfContainerBox& box, eng::Vector3 from) {
    const VQPfInteractableObjectBase::AimingTypes types = box.GetAvailableAimingTypesOnHolding();
    if (!types) return nullptr;
    VQPfPlateBase* best = nullptr;
    float bestDistance = 1e9f;
    for (VQPfPlateBase* plate : eng::FindObjectsOfType<VQPfPlateBase>()) {
        if (!plate->gameObject()->activeInHierarchy() || !plate->IsContainerSpaceEmpty() ||
            std::find(types->begin(), types->end(), plate->InteractableType()) == types->end())
            continue;
        const float d = eng::Math::Distance(plate->transform()->position(), from);
        if (d < bestDistance) {
            bestDistance = d;
            best = plate;
        }
    }
    return best;
}

// Of the empty plates on that plate's shelf, the one nearest the eye.
VQPfPlateBase* EasiestEmptyPlateOn(const VQPfPlateBase& any, const VQPfCharacterPlayer& player) {
    const VQPfPlateContainer* shelf = any.PlateContainerRef.Get();
    if (!shelf) return nullptr;
    const float eye = player.GetPosition().y + 1.5f;
    VQPfPlateBase* best = nullptr;
    for (int i = 0; i < shelf->GetPlateCount(); ++i) {
        VQPfPlateBase* plate = shelf->GetPlateOf(i);
        if (!plate || !plate->IsContainerSpaceEmpty() || plate->InteractableType() != any.InteractableType())
            continue;
        if (!best || std::abs(plate->transform()->position().y - eye) <
                         std::abs(best->transform()->position().y - eye))
            best = plate;
    }
    return best;
}

// Where a player stands to reach a plate: in front of its shelf.
eng::Vector3 StandPointFor(const VQPfPlateBase& plate) {
    const VQPfPlateContainer* shelf = plate.PlateContainerRef.Get();
    const eng::Transform* point = shelf ? shelf->StaffPlacePoint() : nullptr;
    return point ? point->position() : plate.transform()->position();
}

// The one of those objects the player reaches by the shortest walk.
template <class T>
T* NearestByWalk(const std::vector<T*>& among, eng::Vector3 from) {
    T* best = nullptr;
    float bestLength = 1e9f;
    for (T* found : among) {
        if (!found || !found->gameObject()->activeInHierarchy()) continue;
        eng::NavMeshPath path;
        if (!eng::NavMesh::CalculatePath(from, found->transform()->position(), eng::NavMesh::AllAreas, path))
            continue;
        float length = 0.f;
        for (size_t i = 1; i < path.corners().size(); ++i)
            length += eng::Math::Distance(path.corners()[i - 1], path.corners()[i]);
        if (length < bestLength) {
            bestLength = length;
            best = found;
        }
    }
    return best;
}

// The menu card on the first coffee machine that has one.
VQPfPriceTag* CoffeeMenuTag() {
    for (VQPfCoffeeMachine* machine : eng::FindObjectsOfType<VQPfCoffeeMachine>()) {
        if (!machine->gameObject()->activeInHierarchy()) continue;
        if (VQPfPriceTag* tag = machine->GetPriceTagForMenu(0)) return tag;
    }
    return nullptr;
}

// Where a player stands to work a facility: where its staff would.
eng::Vector3 StandPointFor(const VQPfInteractableObjectBase* object) {
    const auto* facility = dynamic_cast<const VQPfStaffOccupyFacilityBase*>(object);
    const eng::Transform* point = facility ? facility->GetStaffWorkingPoint() : nullptr;
    return point ? point->position() : object ? object->transform()->position() : eng::Vector3{0};
}

VQPfUIOrderAppPageManageMenuPriceItem* PriceCardOf(VQInteractableType::VQRecipeType recipe) {
    for (auto* card : eng::FindObjectsOfType<VQPfUIOrderAppPageManageMenuPriceItem>())
        if (card->gameObject()->activeInHierarchy() && card->RecipeType() == recipe) return card;
    return nullptr;
}

template <class T>
T* Shown() {
    for (T* found : eng::FindObjectsOfType<T>())
        if (found->gameObject()->activeInHierarchy()) return found;
    return nullptr;
}

// Shuts the engine down when the test ends, however it ends, while the test's folder still stands.
struct EngineGuard {
    ~EngineGuard() { eng::Engine::Shutdown(); }
};

float Yaw(const VQPfCharacterPlayer& player) {
    const eng::Vector3 f = player.transform()->forward();
    return std::atan2(f.x, f.z);
}

// The sounds started since the last look, in order, from the headless backend's log; the log is
// emptied, so each look hears one action's sounds.
std::vector<std::string> SoundsSinceLastLook() {
    std::vector<std::string> heard;
    eng::RecordingAudioBackend* log = eng::AudioSystem::Recorder();
    if (!log) return heard;
    for (const eng::RecordingAudioBackend::Entry& e : log->entries())
        if (e.kind == eng::RecordingAudioBackend::Kind::Play) heard.push_back(e.clipName);
    log->Clear();
    return heard;
}

// Each of `sounds` is among `heard`, in that order; a name ending in '*' stands for any sound it
// begins (a customer thanks the player in a man's or a woman's voice).
void ExpectInOrder(const std::vector<std::string>& heard, const std::string& action,
                   std::initializer_list<std::string_view> sounds) {
    std::string all;
    for (const std::string& h : heard)
        all += (all.empty() ? "" : " ") + h;
    auto at = heard.begin();
    for (std::string_view sound : sounds) {
        const bool prefix = !sound.empty() && sound.back() == '*';
        const std::string_view stem = prefix ? sound.substr(0, sound.size() - 1) : sound;
        at = std::find_if(at, heard.end(), [&](const std::string& h) {
            return prefix ? std::string_view(h).substr(0, stem.size()) == stem : h == stem;
        });
        if (at == heard.end()) {
            ADD_FAILURE() << action << ": no \"" << sound << "\" was heard in its place (heard: "
                          << (all.empty() ? "nothing" : all) << ")";
            return;
        }
        ++at;
    }
}

// The sounds of one action, heard since the last look.
void ExpectHeard(const std::string& action, std::initializer_list<std::string_view> sounds) {
    ExpectInOrder(SoundsSinceLastLook(), action, sounds);
}

TEST(FirstDayPlayTest, ANewPlayerPlaysTheFirstDayFromTheSplashIntoTheSecond) {
    TempDir dir;
    EngineGuard guard;
    eng::Log::Capture errors(eng::LogLevel::Error);
    ASSERT_TRUE(PlayWorld::Boot(dir.Path(), PlayDriver::Seed()))
        << "the cafe never opened from the splash scene";
    ASSERT_EQ(PlayDriver::TaskIndex(), 0);

    // The welcome cards close on taps in the middle of the screen; then the player can move.
    ASSERT_TRUE(TapAwayWelcomeCards()) << "the welcome cards never let the player move";
    ASSERT_NE(eng::AudioSystem::Recorder(), nullptr) << "the headless run logs what it plays";
    ExpectHeard("the game's start", {"bgm_main"});
    // The books from the first frame the player may act: every cent from here on is accounted for.
    Ledger ledger;
    ledger.Open();
    std::string why;

    // Look around: a drag on the right of the screen turns the view.
    VQPfCharacterPlayer* player = PlayWorld::Player();
    ASSERT_NE(player, nullptr);
    const float yaw = Yaw(*player);
    PlayDriver::LookDrag({300, 0});
    PlayWorld::Step(10);
    EXPECT_GT(std::abs(Yaw(*player) - yaw), 0.05f) << "a look drag did not turn the view";
    EXPECT_TRUE(PlayDriver::RunUntil(
        [] {
            if (PlayDriver::TaskIndex() < 1) PlayDriver::LookDrag({200, 0});
            return PlayDriver::TaskIndex() >= 1;
        },
        20.f))
        << "looking around left the chain at task " << PlayDriver::TaskIndex();

    // Walk: the stick moves the player.
    const eng::Vector3 start = player->GetPosition();
    PlayDriver::HoldStick({0, 1}, 1.f);
    EXPECT_GT(eng::Math::Distance(start, player->GetPosition()), 0.5f) << "the stick did not walk the player";
    EXPECT_TRUE(PlayDriver::RunUntil(
        [] {
            if (PlayDriver::TaskIndex() < 2) PlayDriver::HoldStick({0, 1}, 0.5f);
            return PlayDriver::TaskIndex() >= 2;
        },
        20.f))
        << "walking left the chain at task " << PlayDriver::TaskIndex();

    // The free box: walk to it along the mesh, aim at it and tap its pick-up button.
    VQPfContainerBox* box = FreeBox();
    ASSERT_NE(box, nullptr) << "a fresh cafe has its free box";
    ASSERT_TRUE(PlayDriver::WalkTo(box->transform()->position(), 1.4f)) << "no walk to the free box";
    ASSERT_TRUE(PlayDriver::AimAt(box)) << "the aim marker never rested on the free box";
    ASSERT_TRUE(PlayDriver::RunUntil([] { return PlayDriver::TapAction(Action::CommonPickUp); }, 3.f))
        << "no pick-up button; shown: " << PlayDriver::ShownActions();
    EXPECT_TRUE(PlayDriver::RunUntil([box] { return box->IsBoxHeld(); }, 5.f)) << "the box was not picked up";
    EXPECT_TRUE(PlayDriver::RunUntil([] { return PlayDriver::TaskIndex() >= 3; }, 5.f))
        << "task " << PlayDriver::TaskIndex();

    ExpectHeard("picking up the free box", {"pickup_box"});

    // Open it in the player's hands.
    ASSERT_TRUE(PlayDriver::RunUntil([] { return PlayDriver::TapAction(Action::BoxOpen); }, 3.f))
        << "no open button; shown: " << PlayDriver::ShownActions();
    EXPECT_TRUE(PlayDriver::RunUntil([box] { return box->IsBoxOpened(); }, 5.f)) << "the box did not open";
    EXPECT_TRUE(PlayDriver::RunUntil([] { return PlayDriver::TaskIndex() >= 4; }, 5.f))
        << "task " << PlayDriver::TaskIndex();

    ExpectHeard("opening the box", {"button_click"});

    // Stock the beans on a shelf plate that holds nothing yet, one tap of the place button a bean.
    VQPfPlateBase* plate = EmptyPlateFor(*box, player->GetPosition());
    ASSERT_NE(plate, nullptr) << "no empty plate takes the free box's stock";
    ASSERT_TRUE(PlayDriver::WalkTo(StandPointFor(*plate), 0.4f)) << "no walk to the shelf";
    // The plate nearest the eye on that shelf is the one a player aims at; a low one hides under
    // the shelf above.
    plate = EasiestEmptyPlateOn(*plate, *player);
    ASSERT_NE(plate, nullptr);
    ASSERT_TRUE(PlayDriver::AimAt(plate)) << "the aim marker never rested on an empty plate";
    const int inBox = box->ContainerSpace()->GetCurrentOccupyCount();
    ASSERT_GT(inBox, 0);
    EXPECT_TRUE(PlayDriver::RunUntil(
        [&] {
            if (!box->ContainerSpace()->IsEmpty()) PlayDriver::TapAction(Action::BoxPlaceItem);
            return box->ContainerSpace()->IsEmpty();
        },
        30.f))
        << "the place button stopped with " << box->ContainerSpace()->GetCurrentOccupyCount()
        << " left; shown: " << PlayDriver::ShownActions();
    EXPECT_EQ(plate->GetContainingStockCount(), inBox);
    EXPECT_TRUE(PlayDriver::RunUntil([] { return PlayDriver::TaskIndex() >= 5; }, 5.f))
        << "task " << PlayDriver::TaskIndex();

    ExpectHeard("stocking the beans", {"place_stock"});

    // The last bean asks for the price of what it makes; the player leaves that for later.
    if (PlayDriver::RunUntil([] { return Shown<VQPfUIQueryRecipePrice>() != nullptr; }, 3.f)) {
        EXPECT_TRUE(PlayDriver::RunUntil(
            [] {
                VQPfUIQueryRecipePrice* dialog = Shown<VQPfUIQueryRecipePrice>();
                if (dialog) PlayDriver::TapOn(dialog->ButtonExit());
                return dialog == nullptr;
            },
            5.f))
            << "the price dialog stayed";
        EXPECT_TRUE(PlayDriver::RunUntil([] { return PlayDriver::InputOn(); }, 20.f))
            << "the price dialog kept the controls";
    }

    // The empty box goes in the nearest of the trash cans outside, the ones with a lid.
    ASSERT_NE(PlayWorld::Director(), nullptr);
    ASSERT_NE(PlayWorld::Director()->City(), nullptr);
    VQPfTrashCanBase* can =
        NearestByWalk(PlayWorld::Director()->City()->GetOutdoorTrashCans(), player->GetPosition());
    ASSERT_NE(can, nullptr) << "no trash can on the way";
    // A step further out than where a busser stands: the can backs onto a wall, and a box held
    // over the wall would not be let go.
    const eng::Vector3 canAt = can->transform()->position();
    const eng::Vector3 busser = StandPointFor(can);
    const eng::Vector3 out =
        canAt + (busser - canAt) * (1.3f / std::max(0.1f, eng::Math::Distance(busser, canAt)));
    ASSERT_TRUE(PlayDriver::WalkTo(out, 0.3f)) << "no walk to the trash can";
    ASSERT_TRUE(PlayDriver::AimAt(can)) << "the aim marker never rested on the trash can";
    ASSERT_TRUE(PlayDriver::RunUntil([] { return PlayDriver::TapAction(Action::BoxThrowAway); }, 3.f))
        << "no throw-away button; shown: " << PlayDriver::ShownActions();
    EXPECT_TRUE(
        PlayDriver::RunUntil([player] { return player->CurrentHoldingInteractable() == nullptr; }, 5.f))
        << "the box stayed in the player's hands at " << player->GetPosition().x << ", "
        << player->GetPosition().z << " by the can at " << can->transform()->position().x << ", "
        << can->transform()->position().z << "; aimed at "
        << (player->CurrentTargetInteractable() ? player->CurrentTargetInteractable()->gameObject()->name()
                                                : "nothing");
    EXPECT_TRUE(PlayDriver::RunUntil([] { return PlayDriver::TaskIndex() >= 6; }, 5.f))
        << "task " << PlayDriver::TaskIndex();
    ASSERT_TRUE(PlayDriver::RunUntil([] { return PlayDriver::InputOn(); }, 20.f))
        << "the controls never came back";

    ExpectHeard("throwing the box away", {"drop_box", "trash_box"});

    // The coffee machine's menu card opens the order app on the menu prices.
    VQPfPriceTag* menu = CoffeeMenuTag();
    ASSERT_NE(menu, nullptr) << "the coffee machine has no menu card";
    ASSERT_TRUE(PlayDriver::WalkTo(StandPointFor(menu->ConnectedContainer()), 0.4f))
        << "no walk to the coffee machine";
    ASSERT_TRUE(PlayDriver::AimAt(menu)) << "the aim marker never rested on the menu card";
    ASSERT_TRUE(PlayDriver::RunUntil([] { return PlayDriver::TapAction(Action::Price_SetPrice); }, 3.f))
        << "no price button; shown: " << PlayDriver::ShownActions();

    // The espresso's price card: one step up on its plus button, then confirm.
    VQPfUIOrderAppPageManageMenuPriceItem* card = nullptr;
    ASSERT_TRUE(PlayDriver::RunUntil(
        [&card] {
            card = PriceCardOf(VQInteractableType::VQRecipeType::CoffeeEspresso);
            return card != nullptr;
        },
        5.f))
        << "the menu prices show no espresso card";
    const float before = card->CurrentPrice();
    ASSERT_LT(before, card->MaxPrice()) << "the espresso is at its highest price already";
    EXPECT_TRUE(PlayDriver::RunUntil(
        [&] {
            if (card->CurrentPrice() <= before) PlayDriver::TapOn(card->PlusButton());
            return card->CurrentPrice() > before;
        },
        3.f))
        << "the plus button left the price at " << before << " (" << card->MinPrice() << " to "
        << card->MaxPrice() << ")";
    const float price = card->CurrentPrice();
    ASSERT_TRUE(PlayDriver::RunUntil([card] { return PlayDriver::TapOn(card->ConfirmButton()); }, 2.f));
    ASSERT_NE(PlayWorld::Cafe(), nullptr);
    EXPECT_NEAR(PlayWorld::Cafe()->MenuPrice().GetPriceOf(VQInteractableType::VQRecipeType::CoffeeEspresso),
                price, 0.005f);
    ASSERT_TRUE(PlayDriver::RunUntil(
        [] {
            VQPfUIOrderApp* app = Shown<VQPfUIOrderApp>();
            if (app && app->IsShowing()) PlayDriver::TapOn(app->ExitButton());
            return (!app || !app->IsShowing()) && PlayDriver::InputOn();
        },
        10.f))
        << "the order app did not close";
    // Closing the app counts both the tap on the menu and the price seen to.
    EXPECT_TRUE(PlayDriver::RunUntil([] { return PlayDriver::TaskIndex() >= 8; }, 5.f))
        << "task " << PlayDriver::TaskIndex();

    ExpectHeard("setting the espresso's price", {"button_click"});

    // The sign outside the door opens the cafe with a tap.
    VQPfSignBoardOpen* sign = Shown<VQPfSignBoardOpen>();
    ASSERT_NE(sign, nullptr);
    ASSERT_FALSE(PlayWorld::Cafe()->GlobalData().IsCafeOpened());
    ASSERT_TRUE(PlayDriver::WalkTo(sign->transform()->position(), 1.5f)) << "no walk to the sign";
    ASSERT_TRUE(PlayDriver::AimAt(sign)) << "the aim marker never rested on the sign";
    EXPECT_TRUE(PlayDriver::RunUntil(
        [] {
            if (!PlayWorld::Cafe()->GlobalData().IsCafeOpened()) PlayDriver::TapAimed();
            return PlayWorld::Cafe()->GlobalData().IsCafeOpened();
        },
        3.f))
        << "a tap on the sign did not open the cafe";
    EXPECT_TRUE(PlayDriver::RunUntil([] { return PlayDriver::TaskIndex() >= 9; }, 5.f))
        << "task " << PlayDriver::TaskIndex();

    ExpectHeard("opening the cafe", {"tap_open_sign"});

    // The first customers at the front desk: card and cash as they come, a coffee pulled on the
    // machine, until the checkout tasks are behind.
    const int checkoutsDone = FirstTaskAfterTheCheckouts();
    ASSERT_GT(checkoutsDone, 9) << "the chain has no run of checkout tasks";
    DeskRecord& desk = TheDeskRecord();
    desk.Clear();
    ASSERT_TRUE(TakeTheFrontDesk(why)) << why;
    auto served = [&] {
        return desk.Payments(true) >= 1 && desk.Payments(false) >= 1 && desk.DrinksMade() >= 1 &&
               PlayDriver::TaskIndex() >= checkoutsDone;
    };
    while (!served() && int(desk.takings.size()) < kMostCustomers)
        ASSERT_TRUE(ServeTheNextCustomer(why)) << why;
    EXPECT_GE(desk.Payments(true), 1) << "no card payment in " << desk.takings.size() << " customers";
    EXPECT_GE(desk.Payments(false), 1) << "no cash payment in " << desk.takings.size() << " customers";
    EXPECT_GE(desk.DrinksMade(), 1) << "no drink was made on the machine";
    EXPECT_GE(PlayDriver::TaskIndex(), checkoutsDone)
        << "the checkouts left the chain at task " << PlayDriver::TaskIndex();
    ASSERT_TRUE(LeaveTheDesk(why)) << why;
    const std::vector<std::string> atTheDesk = SoundsSinceLastLook();
    ExpectInOrder(atTheDesk, "pulling a coffee", {"lever_coffee_grinder_click", "liquid_drip", "tap_customer_cup"});
    ExpectInOrder(atTheDesk, "a cash checkout",
                  {"tap_cash_to_begin_checkout", "start_cash_checkout", "cash_checkout_success"});
    ExpectInOrder(atTheDesk, "a card checkout",
                  {"tap_card_to_begin_checkout", "start_card_checkout", "card_button_click", "card_checkout_success"});
    ExpectInOrder(atTheDesk, "a customer who has paid", {"payment_success_*"});

    // The tip box, where the cafe's level already shows it and a customer left something.
    if (FrontDeskTipBoxHolds()) {
        EXPECT_TRUE(CollectTheTipBox(why)) << why;
        EXPECT_FALSE(FrontDeskTipBoxHolds()) << "the tip box kept its tips";
    }

    // A chocolate cake ordered on the phone, waited for, unpacked onto a plate, its box trashed.
    const int orderTask = PlayDriver::TaskIndex();
    ResetMoneySpentOnStock();
    ASSERT_TRUE(OpenTheOrderApp(why)) << why;
    ASSERT_TRUE(OrderStock(VQInteractableType::VQType::FoodCake_Chocolate, 1, why)) << why;
    EXPECT_TRUE(CloseTheOrderApp(why)) << why;
    EXPECT_GT(MoneySpentOnStock(), 0.0);
    EXPECT_TRUE(PlayDriver::RunUntil([orderTask] { return PlayDriver::TaskIndex() > orderTask; }, 5.f))
        << "the order left the chain at task " << PlayDriver::TaskIndex();
    ASSERT_TRUE(WaitForTheDeliveryOrUseEnergy(why)) << why;
    EXPECT_TRUE(PlayDriver::RunUntil([orderTask] { return PlayDriver::TaskIndex() > orderTask + 1; }, 5.f))
        << "the delivery left the chain at task " << PlayDriver::TaskIndex();
    ASSERT_TRUE(UnpackAndStockTheDeliveredBox(why)) << why;
    EXPECT_GT(ItemsStockedFromTheLastBox(), 0);
    EXPECT_TRUE(PlayDriver::RunUntil([orderTask] { return PlayDriver::TaskIndex() > orderTask + 2; }, 5.f))
        << "stocking the cake left the chain at task " << PlayDriver::TaskIndex();
    EXPECT_TRUE(ThrowAwayTheEmptyBox(why)) << why;

    ExpectHeard("a cake ordered, delivered, stocked and its box thrown away",
                {"order_delivered", "pickup_box", "place_stock", "drop_box", "trash_box"});

    // Closing time: the close dialog, the daily report read against the books, and day 2.
    ASSERT_EQ(PlayWorld::Cafe()->DayAndNight().GetCurrentDay(), 1);
    ASSERT_TRUE(CloseTheCafeAtClosingTime(why)) << why;
    ASSERT_TRUE(ReadTheDailyReport(why, &ledger)) << why << "\n" << ledger.Text();
    ExpectHeard("the day's report", {"star_rating_*"});
    ledger.Close();
    EXPECT_EQ(LastDailyReportSeen().day, 1);
    EXPECT_NEAR(ledger.Sales(), desk.Sales(), 0.005f) << "the books and the desk's takings differ\n"
                                                      << ledger.Text();
    EXPECT_NEAR(ledger.StockBought(), MoneySpentOnStock(), 0.005) << ledger.Text();
    ASSERT_TRUE(StartDayTwo(why)) << why;
    EXPECT_EQ(PlayWorld::Cafe()->DayAndNight().GetCurrentDay(), 2);
    EXPECT_NEAR(PlayWorld::Items()->Money(),
                ledger.MoneyAtStart() + ledger.Sales() + ledger.Tips() + ledger.Deliveries() +
                    ledger.Rewards() - ledger.StockBought(),
                0.005f)
        << ledger.Text();

    // What was played is on disk, and a program started afresh reads it as the game left it.
    EXPECT_TRUE(ReloadInAFreshProcess(why)) << why;
    EXPECT_TRUE(errors.Texts().empty()) << errors.Texts().front();
}

}  // namespace
}  // namespace cafe::test
