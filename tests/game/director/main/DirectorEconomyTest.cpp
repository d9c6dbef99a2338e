// What checkouts and the phone app feed: experience, level-ups and their reward, the daily
// report's counts and expenses, the gift crate, the coin burst and the special skin event.
#include "DirectorChainTestKit.h"
#include "engine/events/EventBus.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIFactory.h"
#include "game/core/fx/VQPfUIEffectCoinCollectedCircle.h"
#include "game/data/static/VQStaticDataCafeService.h"
#include "game/data/static/VQStaticDataSkin.h"
#include "game/data/static/VQStaticDataStaffInfo.h"
#include "game/director/links/IVQPfUICafeLevelUpgraded.h"
#include "game/director/links/IVQPfUIDialogSpecialSkinEvent.h"
#include "game/director/links/IVQPfUIQueryApplySkinInstantly.h"
#include "game/world/managers/VQGameManagerDayAndNight.h"

namespace cafe::test {
// Plays a cafe through calls to the director and checks what reaches the saved records, the event
// bus and the screens that open. SetUp registers recording screens, dialogs and queries as
// templates, so when the director asks for one it gets a recorder that keeps its arguments and
// exit handler, and a test then plays the customer's or player's part by closing or answering it.
// The fixture also listens for money events. The tables hold small round numbers, so expected sums
// can be worked by hand. A test calls Play before it expects progress; only the crate picker is
// tried without it.
class EconomyTest;
}

// The specialization is named after a class that is only declared so far, which is enough for a
// template argument. It must stand before the first use of its members. Through it the tests reach
// underscored members of the director and the coin burst.
template <>
struct eng::Designer<cafe::test::EconomyTest> {
    static cafe::VQInteractableType::VQType Pick(std::vector<cafe::VQInteractableType::VQType> candidates) {
        return cafe::VQTaskMyGameMain::_PickGiftCrateStock(std::move(candidates));
    }
    // Flying coins and the pool of spare ones get the same parent, so a single rect is enough to
    // build a burst.
    static void SetBurst(cafe::VQPfUIEffectCoinCollectedCircle& e, eng::Image* prefab, eng::RectTransform* root,
                         eng::Text* amount) {
        e._prefabImage = prefab;
        e._imageRoot = root;
        e._rootObjectPool = root;
        e._textCoin = amount;
    }
};

namespace cafe::test {

using Skin = DescriptorElement::VQSkinType;
using Result = DescriptorElement::VQEventResult;
using ST = DescriptorElement::VQStaffType;
using Service = DescriptorElement::VQCafeServiceType;
using Event = DescriptorElement::VQCityChangeEventType;
using R = VQInteractableType::VQRecipeType;

// Keeps its exit handler until Close runs, so a non-empty exit marks a screen that is still open;
// OpenScreen depends on that.
class RecordingLevelUpScreen : public VQObjectPoolItemBase, public IVQPfUICafeLevelUpgraded {
public:
    void ShowDialogBox(int cafeLevel, float rewardMoney, bool pauseTimer, bool, std::function<void(IVQPfUICafeLevelUpgraded*)> onExit) override {
        level = cafeLevel;
        reward = rewardMoney;
        paused = pauseTimer;
        exit = std::move(onExit);
    }
    // The handler is moved out and the member emptied before the call, so OpenScreen no longer
    // finds this screen while the handler runs and a second Close cannot report the exit twice.
    // Going back to the pool comes last, because the handler still receives this object.
    void Close() {
        auto onExit = std::move(exit);
        exit = nullptr;
        if (onExit) onExit(this);
        DestroySelf(0, 0);
    }
    void InitializeObjectPool() override {}
    void CleanupObjectPool() override {}
    void DestroySelf(float, float) override { _ReturnToPoolOrDestroy(); }
    int level = 0;
    float reward = 0;
    // Starts as true, so the test's expectation of false can pass only if ShowDialogBox was really
    // given false.
    bool paused = true;
    std::function<void(IVQPfUICafeLevelUpgraded*)> exit;
};

class RecordingSkinEventDialog : public VQObjectPoolItemBase, public IVQPfUIDialogSpecialSkinEvent {
public:
    void ShowDialog(Skin type, eng::Transform*, std::function<void()> onClaim, std::function<void()> onComplete) override {
        skin = type;
        claim = std::move(onClaim);
        complete = std::move(onComplete);
    }
    // The count is how a test tells a claim that was turned down from one that was granted.
    void RefreshUI() override { ++refreshes; }
    void SetOnBrowserSkin(std::function<void()> onBrowse) override { browse = std::move(onBrowse); }
    void InitializeObjectPool() override {}
    // The pool forgets the dialog's handlers, as the real one does.
    void CleanupObjectPool() override {
        claim = nullptr;
        complete = nullptr;
    }
    void DestroySelf(float, float) override { _ReturnToPoolOrDestroy(); }
    Skin skin = Skin::None;
    int refreshes = 0;
    std::function<void()> claim, complete, browse;
};

// Unlike the two recorders above this is a plain component and no pool item: DestroySelf destroys
// its object outright instead of handing it back, and SetUp registers its template by hand.
class RecordingApplySkinQuery : public eng::Component, public IVQPfUIQueryApplySkinInstantly {
public:
    void ShowDialogBox(Skin type, bool, std::function<void(bool)> onExit) override {
        skin = type;
        exit = std::move(onExit);
    }
    void DestroySelf(float, float) override { eng::Object::Destroy(gameObject()); }
    Skin skin = Skin::None;
    std::function<void(bool)> exit;
};

class EconomyTest : public DirectorChainTest {
protected:
    using Pick = eng::Designer<EconomyTest>;

    // Box values 10, 40, 20 and 30 for four shelf stocks of nine a box; beans as the kit has them.
    void AdjustTables(VQStaticDataAssets& assets) override {
        // The base fills its tables first, so the rows set below come last for a table that both
        // touch.
        DirectorChainTest::AdjustTables(assets);
        auto row = [](T type, float boxValue) {
            VQStaticDataInventoryItemInfo::Row r;
            r.Inventory = type;
            r.SpaceType = S::Space3x3Narrow;
            // The table holds a price per piece while the tests think in boxes, so the box value
            // is divided by the nine pieces that fit the space. Milk at 40 a box becomes about
            // 4.44 a piece, and an order of one box is booked as 40 again.
            r.UnitPrice = boxValue / float(VQInteractableType::ContainableCountOf(S::Space3x3Narrow));
            r.PlateTypes = T::Plate_BeanShelf;
            r.DeliveryBox = T::ContainerBox_BoxItemSmall;
            return r;
        };
        assets.InventoryFood->SetRows({row(T::FoodIngredient_CoffeeBean, 10), row(T::FoodIngredient_Milk, 40),
                                       row(T::FoodCroissant_Croissant, 20), row(T::FoodCake_Cheese, 30)});
        VQStaticDataStaffInfo::Row barista;
        barista.StaffType = ST::Barista1;
        barista.PermanantHireEnergyPrice = 60;
        // One entry per level with the money price first, starting at level 1: an upgrade to level
        // 2 uses the second entry and costs 120.
        barista.UpgradeInfo = {{0, 1.f}, {120, 1.2f}, {300, 1.4f}};
        assets.StaffInfo->SetRows({barista});
        VQStaticDataCafeService::Row drive;
        drive.CafeServiceType = Service::DriveThru;
        drive.OpeningCost = 400;
        assets.CafeService->SetRows({drive});
        // Opens at cafe level 2, asks for three points and lasts an hour. The skin event test
        // relies on these numbers: five checkouts reach level 2 and three points fill the goal.
        VQStaticDataSkin::VQStaticDataSpecialEventSkinItem event;
        event.MainSkinType = Skin::Cafe6;
        event.CafeLevelToOpen = 2;
        event.AcquireCondition = 3;
        event.EventDurationInSeconds = 3600;
        assets.Skin->SetRows({event}, {});
    }

    void SetUp() override {
        DirectorChainTest::SetUp();
        RegisterRecorder<RecordingLevelUpScreen>(P::VQPfUICafeLevelUpgraded, screens);
        RegisterRecorder<RecordingSkinEventDialog>(P::VQPfUIDialogSpecialSkinEvent, dialogs);
        // The lambda holds its own shared pointer to the list, so the registered template can be
        // called without touching the fixture.
        eng::Templates::Register(ObjectPoolItemTypes::PathOf(P::VQPfUIQueryApplySkinInstantly),
                                 [q = queries](eng::Transform* parent) {
                                     auto* go = eng::GameObject::Create("Query", parent);
                                     q->emplace_back(go->AddComponent<RecordingApplySkinQuery>());
                                     return go;
                                 });
        // Amounts are appended and not overwritten, which lets a test check that no event came too
        // early as well as what the last one said.
        moneyListener = eng::EventBus::AddListener(
            "EVENT_MONEY_CHANGED", std::function<void(float)>([this](float m) { moneyEvents.push_back(m); }));
    }
    void TearDown() override {
        // The listener captures this fixture, so it has to be gone before the fixture is. Removing
        // it ahead of the base teardown also keeps events sent during that teardown out of the
        // list.
        eng::EventBus::RemoveListener("EVENT_MONEY_CHANGED", moneyListener);
        DirectorChainTest::TearDown();
    }

    // Reads the archive and not the money event, so a credit can be seen before the event that
    // announces it.
    float Money() const { return services->Archive()->Items().Money(); }
    int CafeLevel() const { return Cafe()->GlobalData().CafeLevel_GetCurrentLevel(); }
    float Exp() const { return Cafe()->GlobalData().CafeLevel_GetCurrentExp(); }
    // Closed screens may stay in the list, so the first one that still has a handler is the open
    // one. The null check covers entries whose object has been destroyed.
    RecordingLevelUpScreen* OpenScreen() const {
        for (const auto& s : *screens)
            if (s && s->exit) return s.Get();
        return nullptr;
    }
    // Checkouts until the next level-up screen opens; the count it took.
    int CheckoutUntilLevelUp() {
        // An earlier screen must be closed first, or the loop would find it after one checkout and
        // return 1. The limit of 99 checkouts turns a level-up that does not come into -1 instead
        // of an endless loop.
        for (int n = 1; n < 100; ++n) {
            director->AddCafeExpByCheckout(1);
            if (OpenScreen()) return n;
        }
        return -1;
    }

    Made<RecordingLevelUpScreen> screens = NewList<RecordingLevelUpScreen>();
    Made<RecordingSkinEventDialog> dialogs = NewList<RecordingSkinEventDialog>();
    std::shared_ptr<std::vector<eng::Ref<RecordingApplySkinQuery>>> queries =
        std::make_shared<std::vector<eng::Ref<RecordingApplySkinQuery>>>();
    eng::EventBus::ListenerId moneyListener = 0;
    std::vector<float> moneyEvents;
};

namespace {

TEST_F(EconomyTest, TheFirstThreeCheckoutsGiveNoExperienceAndEachLaterOneAHundred) {
    Play();
    for (int i = 0; i < 3; ++i)
        director->AddCafeExpByCheckout(1);
    EXPECT_EQ(Exp(), 0.f);
    EXPECT_EQ(services->Archive()->Status().TotalCheckoutCount, 3);
    director->AddCafeExpByCheckout(1);
    EXPECT_EQ(Exp(), 100.f);
    // The counter stops at three: the fourth call gave experience and left it unchanged, so it
    // cannot be read as a lifetime total.
    EXPECT_EQ(services->Archive()->Status().TotalCheckoutCount, 3);
}

TEST_F(EconomyTest, LevelUpsPayFiftyThenSixtyAndTheMoneyEventWaitsForTheScreen) {
    Play();
    // Uses up the three checkouts that give no experience, so the count that follows is exact: 2
    // times 100 fills the 200 for level 2.
    for (int i = 0; i < 3; ++i)
        director->AddCafeExpByCheckout(1);
    const float before = Money();
    EXPECT_EQ(CheckoutUntilLevelUp(), 2);  // 200 experience for level 2
    RecordingLevelUpScreen* screen = OpenScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->level, 2);
    EXPECT_EQ(screen->reward, 50.f);
    EXPECT_FALSE(screen->paused);
    EXPECT_EQ(Money(), before + 50);  // credited and saved at once
    // The archive already holds the reward while listeners have heard nothing. If the event were
    // sent along with the credit, this list would have one entry here.
    EXPECT_TRUE(moneyEvents.empty());
    screen->Close();
    ASSERT_EQ(moneyEvents.size(), 1u);
    EXPECT_EQ(moneyEvents.back(), before + 50);

    // The first screen has lost its handler by now, so the loop waits for a new one. The number of
    // checkouts does not matter here, but -1 would fail the test.
    ASSERT_GT(CheckoutUntilLevelUp(), 0);
    screen = OpenScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->level, 3);
    EXPECT_EQ(screen->reward, 60.f);
    // Both rewards together: 50 + 60 = 110. The second screen is still open, which again does not
    // delay the credit.
    EXPECT_EQ(Money(), before + 110);
}

TEST_F(EconomyTest, TheDayBooksSalesAtTheMenuPriceCustomersCarsAndTheAppsMoneyExpenses) {
    Play();
    ArchiveCityDataDailyReport& report = Cafe()->DailyReport();
    // The price is set before the sales are booked. Two espressos at 4.5 make the 9 expected
    // below, and the flag passed with each sale does not change its amount.
    Cafe()->MenuPrice().SetPriceOf(R::CoffeeEspresso, 4.5f, true);
    director->DailyReport_AddIncomeForSales(R::CoffeeEspresso, false);
    director->DailyReport_AddIncomeForSales(R::CoffeeEspresso, true);
    director->DailyReport_AddCustomerCount(true);
    // A delivery order counts as a customer too, which is why the report shows 2 after a single
    // AddCustomerCount.
    director->DailyReport_AddDeliveryOrderCount(true);
    director->DailyReport_AddCustomerCarCount(true);
    EXPECT_EQ(report.GetTotalIncome(), 9.f);
    EXPECT_EQ(report.GetCustomerCount(), 2);
    EXPECT_EQ(report.GetCustomerCarCount(), 1);

    RecordingOrderApp* app = OpenApp();
    ASSERT_NE(app, nullptr);
    app->Raise(Event::Cafe_InventoryOrdered, VQCityChangeParam::Enum(T::FoodIngredient_Milk));  // box of 40
    // Without a row there is no price to look up, so this order must leave the 40 of the milk as
    // it is.
    app->Raise(Event::Cafe_InventoryOrdered, VQCityChangeParam::Enum(T::Blender_Blender));      // no row
    app->Raise(Event::Cafe_StaffUpgraded, VQCityChangeParam::Enum(ST::Barista1), VQCityChangeParam::Int(2));
    // The milk goes through a rounded unit price, nine pieces at 40/9, so the sum is compared with
    // a float tolerance: 40 + 120 = 160.
    EXPECT_FLOAT_EQ(report.GetTotalExpense(), 40.f + 120.f);
    director->DailyReport_AddExpenseForOpenService(Service::DriveThru);
    // Opening the drive-thru adds the 400 of its row: 160 + 400 = 560.
    EXPECT_FLOAT_EQ(report.GetTotalExpense(), 40.f + 120.f + 400.f);
}

TEST_F(EconomyTest, TheGiftCrateHoldsOneOfTheTwoMostValuableStocks) {
    const std::vector<T> candidates = {T::FoodIngredient_CoffeeBean, T::FoodIngredient_Milk, T::FoodCroissant_Croissant,
                                       T::FoodCake_Cheese};
    // Either of the top two is accepted, milk at 40 or cheese at 30. A pick spread evenly over all
    // four stocks would survive 20 draws only about once in a million runs, one half to the power
    // of 20, so the loop is long enough to notice it.
    for (int i = 0; i < 20; ++i) {
        const T pick = Pick::Pick(candidates);
        EXPECT_TRUE(pick == T::FoodIngredient_Milk || pick == T::FoodCake_Cheese) << int(pick);
    }
    // With fewer than two candidates there is no pair to choose from: a single stock is returned
    // as it is, and an empty list gives None.
    EXPECT_EQ(Pick::Pick({T::FoodCroissant_Croissant}), T::FoodCroissant_Croissant);
    EXPECT_EQ(Pick::Pick({}), T::None);
}

TEST_F(EconomyTest, NoGiftCrateOnTheFirstDayOrInTheLastHourBeforeClosing) {
    Play();
    ASSERT_EQ(Cafe()->DayAndNight().GetCurrentDay(), 1);
    EXPECT_FALSE(director->TryToCreateADContainerBox());
    // Moving to day 2 takes the first-day rule out of play, so the refusal below has to come from
    // the hour.
    Cafe()->DayAndNight().SetCurrentDay(2, true);
    // 20:30 of a day that closes at 21:00.
    Clock()->ResetElapsedSecondsWith(20.5f * 3600.f);
    // 20.5 hours are 73800 seconds and closing time is 75600, so 1800 seconds remain, less than an
    // hour.
    EXPECT_FALSE(director->TryToCreateADContainerBox());
}

TEST_F(EconomyTest, TheCoinBurstFliesTheAmountToTheMoneyCounterAndGoesBackToThePool) {
    Play();
    auto made = NewList<VQPfUIEffectCoinCollectedCircle>();
    // Has to be registered before the director asks for the effect, because this lambda builds the
    // burst and puts it in the list the test reads.
    eng::Templates::Register(ObjectPoolItemTypes::PathOf(P::VQPfUIEffectCoinCollectedCircle),
                             [made](eng::Transform* parent) {
                                 eng::BuildScope scope;
                                 eng::Canvas* canvas = eng::UIFactory::CreateCanvas("Burst", parent);
                                 eng::GameObject* go = canvas->gameObject();
                                 eng::RectTransform* root = eng::UIFactory::CreateRect(
                                     "Root", go->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0});
                                 eng::Image* coin = eng::UIFactory::CreateImage("Coin", root, {0, 0}, {10, 10});
                                 // The coin is the pattern to copy, so it is switched off and does
                                 // not show beside the flying one.
                                 coin->gameObject()->SetActive(false);
                                 eng::Text* text = eng::UIFactory::CreateText("Amount", root, "", 20, {0, 0}, {100, 30});
                                 auto* burst = go->AddComponent<VQPfUIEffectCoinCollectedCircle>();
                                 Pick::SetBurst(*burst, coin, root, text);
                                 D::Stamp(*burst, P::VQPfUIEffectCoinCollectedCircle);
                                 made->emplace_back(burst);
                                 return go;
                             });
    director->ShowMoneyCollectedEffectAt({1, 1, 1}, 12);
    ASSERT_EQ(made->size(), 1u);
    VQPfUIEffectCoinCollectedCircle* burst = made->back().Get();
    EXPECT_TRUE(burst->IsShowing());
    Frames(4);  // past the first 0.05 s
    EXPECT_EQ(burst->AllImages().size(), 1u) << "one coin whatever the amount";
    EXPECT_EQ(burst->TextCoin()->text(), "+ 12");
    EXPECT_TRUE(burst->TextCoin()->gameObject()->activeSelf());
    // Long enough for the flight to end. The burst is switched off and not destroyed, so the
    // pointer can still be asked afterwards.
    Frames(90);
    EXPECT_FALSE(burst->IsShowing());
    EXPECT_FALSE(burst->gameObject()->activeInHierarchy());
}

TEST_F(EconomyTest, ASkinEventStartsAtItsLevelFillsWithCheckoutsAndIsClaimedOnce) {
    Play();
    ArchiveCityDataSkin& skins = Cafe()->Skin();
    for (int i = 0; i < 3; ++i)
        director->AddCafeExpByCheckout(1);
    // After the three checkouts without experience, two of 100 each reach level 2, the level the
    // event's row asks for.
    ASSERT_EQ(CheckoutUntilLevelUp(), 2);
    // Closing the screen runs the director's exit handler; the event and its dialog are expected
    // only after that.
    OpenScreen()->Close();
    ASSERT_TRUE(skins._SpecialSkinEvent_HasEvent());
    ASSERT_EQ(dialogs->size(), 1u);
    RecordingSkinEventDialog* dialog = dialogs->back().Get();
    EXPECT_EQ(dialog->skin, Skin::Cafe6);

    // Claiming before the goal only refreshes.
    dialog->claim();
    EXPECT_EQ(dialog->refreshes, 1);
    EXPECT_FALSE(skins.HasSkinType(Skin::Cafe6));
    for (int i = 0; i < 3; ++i)
        director->TryToAddPointForSpecialSkinEvent(1);
    // Three points against a goal of three mark the event completed, but it stays registered until
    // it is claimed.
    EXPECT_EQ(skins.SpecialSkinEvent_GetCurrentEvent()->EventResult, Result::EventCompleted);

    // The same handler now takes the other path: the skin is granted, the event removed, one
    // design event logged and the apply query opened.
    dialog->claim();
    EXPECT_TRUE(skins.HasSkinType(Skin::Cafe6));
    EXPECT_FALSE(skins._SpecialSkinEvent_HasEvent());
    // Comparing the whole list also proves that the early claim logged nothing.
    EXPECT_EQ(analytics.designEvents, std::vector<std::string>{"skin:Cafe6"});
    ASSERT_EQ(queries->size(), 1u);
    EXPECT_EQ(queries->back()->skin, Skin::Cafe6);
    // The dialog went with the claim and is forgotten: a later dialog may open again.
    EXPECT_FALSE(dialog->gameObject()->activeInHierarchy());
    queries->back()->exit(true);
    ASSERT_FALSE(apps->empty());
    EXPECT_EQ(apps->back()->tabs.back(),
              std::make_pair(VQLocaleHandler::VQTabMenuItemType::Service,
                             VQLocaleHandler::VQTabMenuItemType::Service_Skin_Cafe));
    // A second event with another skin gives the HUD's skin callback something to show. Had the
    // director gone on treating the claimed dialog as open, the callback would bring up none.
    skins.SpecialSkinEvent_RegisterNewEvent(Skin::Staff5, 3, 0, eng::Clock::UtcNow(), 3600, true);
    hud->skin(nullptr);
    EXPECT_EQ(Alive(dialogs), 1);
}

TEST_F(EconomyTest, AnEventWhoseTimeRunsOutIsDroppedAndNeverOfferedAgain) {
    Play();
    ArchiveCityDataSkin& skins = Cafe()->Skin();
    // The clock is pinned before the event is registered, because the event takes this instant as
    // its start. With a duration of 60 seconds it runs until 12:01:00.
    eng::Clock::SetUtcNow(eng::DateTime::FromParts(2026, 3, 1, 12));
    skins.SpecialSkinEvent_RegisterNewEvent(Skin::Cafe6, 3, 1, eng::Clock::UtcNow(), 60, true);
    hud->skinTime(nullptr);
    EXPECT_TRUE(skins._SpecialSkinEvent_HasEvent());  // still running
    // 61 seconds after the start, one past the duration. The HUD's time callback then drops the
    // event.
    eng::Clock::SetUtcNow(eng::DateTime::FromParts(2026, 3, 1, 12, 1, 1));
    hud->skinTime(nullptr);
    EXPECT_FALSE(skins._SpecialSkinEvent_HasEvent());
    // Completed here means over, not won: the mark is set although the skin was never acquired, as
    // the next check shows.
    EXPECT_TRUE(skins.SpecialSkinEvent_IsEventCompleted(Skin::Cafe6));
    EXPECT_FALSE(skins.HasSkinType(Skin::Cafe6));
}

}  // namespace
}  // namespace cafe::test
