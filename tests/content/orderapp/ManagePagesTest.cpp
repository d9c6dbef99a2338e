// The management tab's licence, cafe service and section pages through the real phone, over
// recipe, service and section tables of the test's own.
#include <gtest/gtest.h>

#include "OrderAppFixture.h"
#include "engine/ui/RecyclingListView.h"
#include "game/orderapp/manage/VQPfUIOrderAppPageManageCafeService.h"
#include "game/orderapp/manage/VQPfUIOrderAppPageManageGrowth.h"
#include "game/orderapp/manage/VQPfUIOrderAppPageManageGrowthItemList.h"
#include "game/orderapp/manage/VQPfUIOrderAppPageManageRecipe.h"
#include "game/orderapp/manage/VQPfUIOrderAppPageManageRecipeItemList.h"

// Drives the management pages by launching the phone on a chosen sub-tab, letting frames pass, and
// then reading page lists, card widgets, money, toasts and recorded events. Card state is read
// through this specialization of eng::Designer, which copies a card's underscore members into
// plain structs, so a struct taken before a tap or refresh is stale afterwards. Tables and the
// guided task go in while the fixture sets up, whereas level, money and the growth pack can change
// later. Page and row lookups depend on an earlier Open, and on the wanted row being scrolled into
// view.
template <>
struct eng::Designer<struct ManagePagesProbeTag> {
    // An empty reference counts as off. It reads the object's own switch, so a node that is on
    // below a switched-off parent still counts as on.
    static bool On(const eng::Ref<eng::Transform>& t) { return t && t->gameObject()->activeSelf(); }
    struct Licence {
        std::string name, line1, line2, price;
        bool freeFace, pricedFace, acquired, notAcquired, locked;
    };
    // The two faces are judged by the visibility of their buttons, the three states by their root
    // objects. The groups are independent, so a free recipe can show both its free face and the
    // acquired root.
    static Licence Of(const cafe::VQPfUIOrderAppPageManageRecipeItem& c) {
        return {c._textRecipeName->text(),        c._textIngredient->text(),      c._textIngredientExtended->text(),
                c._textRecipeAcquirePrice->text(), c._btnAcquireForFree->IsVisible(), c._btnAcquire->IsVisible(),
                On(c._rootAcquired),               On(c._rootNotAcquired),          On(c._rootLocked)};
    }
    struct Service {
        std::string condition, cost;
        bool locked, notOpened, opened;
    };
    static Service Of(const cafe::VQPfUIOrderAppPageManageCafeServiceItem& c) {
        return {c._textOpenCondition->text(), c._textOpeningCost->text(), On(c._rootLocked), On(c._rootNotOpened),
                On(c._rootOpened)};
    }
    // normal and special tell which look the card wears, while shown tells whether the slot is in
    // use at all.
    struct Section {
        std::string name, condition, price;
        bool normal, special, owned, shown;
    };
    // Takes the first of the name and condition texts, so both lists must be non-empty, and a
    // difference in a later entry goes unnoticed.
    static Section Of(const cafe::VQPfUIOrderAppPageManageGrowthItem& c) {
        return {c._textSectionNames.front()->text(), c._textUnlockConditions.front()->text(), c._textUnlockPrice->text(),
                On(c._rootNormalSection),            On(c._rootSpecialSection),              On(c._rootOwned),
                On(c._pivot)};
    }
};

namespace cafe::test {
namespace {

using Probe = eng::Designer<ManagePagesProbeTag>;
using R = VQInteractableType::VQRecipeType;
using Service = DescriptorElement::VQCafeServiceType;
using Pack = DescriptorElement::VQOrderAppServiceType;

class ManagePagesTest : public OrderAppTest {
protected:
    // The base fills its tables first and the rows here then replace them. In the other order the
    // base could overwrite the test's rows.
    void AdjustTables(VQStaticDataAssets& assets) override {
        OrderAppTest::AdjustTables(assets);
        auto recipe = [](R type, int unlock, float licence, std::vector<VQType> ingredients) {
            VQStaticDataRecipeInfo::Row r;
            r.RecipeType = type;
            r.UnlockCafeLevel = unlock;
            r.RecipeAcquiringPrice = licence;
            for (VQType t : ingredients)
                r.Ingredients.push_back({t, 1});
            return std::optional<VQStaticDataRecipeInfo::Row>(r);
        };
        const VQType bean = VQType::FoodIngredient_CoffeeBean, milk = VQType::FoodIngredient_Milk;
        // Unlock levels run against the recipe numbers on purpose: in number order they are 1, 3,
        // 2, 1, so sorting by number and sorting by level give different lists. The espresso's
        // price of 0 gives the free face.
        assets.RecipeInfo->SetRows({
            recipe(R::CoffeeEspresso, 1, 0, {bean}),
            recipe(R::CoffeeAmericano, 3, 50, {bean, VQType::FreeFoodIngredient_Water}),
            recipe(R::CoffeeLatte, 2, 80, {bean, milk}),
            recipe(R::CoffeeMocha, 1, 150, {bean, milk, VQType::FoodIngredient_ChocorateSyrup}),
        });
        VQStaticDataCafeService::Row drive;
        drive.CafeServiceType = Service::DriveThru;
        drive.OpeningCost = 1500;
        drive.UnlockCafeLevel = 5;
        VQStaticDataCafeService::Row delivery;
        delivery.CafeServiceType = Service::Delivery;
        delivery.OpeningCost = 2500;
        delivery.UnlockCafeLevel = 8;
        // Delivery alone asks for a section besides the level, which adds a third part to its
        // condition text.
        delivery.UnlockCafeSection = 2;
        assets.CafeService->SetRows({drive, delivery});
        std::vector<std::optional<VQStaticDataCafeSection::Row>> sections;
        for (int level = 1; level <= 7; ++level) {
            VQStaticDataCafeSection::Row s;
            s.SectionLevel = level;
            // Levels come out as 1, 3, 5 and so on up to 13 for section 7. The price is 0 for
            // section 1 and 400 times the level after that, so section 2 costs 800.
            s.UnlockCafeLevel = level * 2 - 1;
            s.PurchasePrice = level == 1 ? 0.f : 400.f * float(level);
            // The desk gives section 2 the special look; the other sections keep the normal one.
            if (level == 2) s.UnlockCashierDesk = VQType::CashierDesk_FrontDesk2;
            sections.push_back(s);
        }
        assets.CafeSection->SetRows(sections);
        // Without a task set by the fixture, the base's task table stays as it is.
        if (task.TaskType != VQTaskType::VQTask::None) assets.TaskInfo->SetRows({task});
    }
    // Level, pack and money that the first drawing should reflect must be set before this call; a
    // later change needs a refresh or another showing of the page.
    void Open(Tab sub) {
        director.Launch(Tab::Manage, sub);
        Frames(30);
    }
    // Goes from the app to the management router and from there to the sub page. Gives null when
    // there is no app, no router, or the page is not a T, so tests assert on it before use.
    template <class T>
    T* Page(Tab sub) const {
        auto* router = director.app ? director.app->SubPageOf(Tab::Manage) : nullptr;
        return router ? dynamic_cast<T*>(router->SubPageOf(sub)) : nullptr;
    }
    // Gives null when the list has no shown row at the index, so a row further down has to be
    // scrolled to first.
    template <class TRow>
    static TRow* Row(eng::RecyclingListView* list, int index) {
        eng::GameObject* row = list->GetShownRow(index);
        return row ? row->GetComponent<TRow>() : nullptr;
    }
    // The list holds one card per row, so the row index is also the order in the service table: 0
    // is the drive-thru, 1 the delivery. The page is not checked for null, so the service tab must
    // be open.
    VQPfUIOrderAppPageManageCafeServiceItem* ServiceCard(int index) const {
        return Row<VQPfUIOrderAppPageManageCafeServiceItem>(
            Page<VQPfUIOrderAppPageManageCafeService>(Tab::Manage_ServiceGrowth)->ListView(), index);
    }
    void OwnGrowthPack() { Cafe()->ExpansionPack().PurchaseExpansionPack(Pack::CafeGrowthPack, false); }
    // Fetches the expected wording from the game's own text table, so these checks follow a change
    // of text; the literal strings elsewhere do not.
    std::string Term(const char* key) const { return VQLocaleHandler::Instance()->GetLocalizedString(key); }

    // Read by AdjustTables during SetUp, so a value assigned in a test body comes too late.
    VQStaticTaskInfoData task;
};

// A guided task with its indicator on, set before the tables wake.
template <VQTaskType::VQTask kTask>
class ManageTaskTest : public ManagePagesTest {
protected:
    // Both tasks carry the Americano as target. It has the highest unlock level of the four
    // recipes, which puts it last in the list at the starting level.
    void SetUp() override {
        this->task.ShowIndicator = true;
        this->task.TaskType = kTask;
        this->task.TargetRecipeType = R::CoffeeAmericano;
        ManagePagesTest::SetUp();
    }
};
using LicenceTaskTest = ManageTaskTest<VQTaskType::VQTask::Task_AcquireLicence>;
using ExpandTaskTest = ManageTaskTest<VQTaskType::VQTask::Task_ExpandCafe>;

// The page keeps its order until it is shown again, so the test leaves for the price tab and comes
// back after raising the level.
TEST_F(ManagePagesTest, LicencesListTheReachedRecipesByNumberThenTheRestByUnlockLevel) {
    Open(Tab::Manage_License);
    auto* page = Page<VQPfUIOrderAppPageManageRecipe>(Tab::Manage_License);
    ASSERT_NE(page, nullptr);
    // At the starting level the espresso and mocha (level 1) are reached and come first by number.
    // The latte (level 2) and Americano (level 3) follow by unlock level.
    const std::vector<R> want{R::CoffeeEspresso, R::CoffeeMocha, R::CoffeeLatte, R::CoffeeAmericano};
    EXPECT_EQ(page->RecipeTypes(), want);
    // Three cards fit a row, so four recipes need two rows.
    EXPECT_EQ(page->ListView()->rowCount(), 2);

    SetCafeLevel(3);
    VQPfUIOrderAppPageBase* router = director.app->SubPageOf(Tab::Manage);
    router->SetActiveTabMenu(Tab::Manage_MenuPrice);
    Frames(30);
    router->SetActiveTabMenu(Tab::Manage_License);
    Frames(30);
    // At level 3 all four are reached, so the number alone decides and the Americano moves from
    // last to second.
    const std::vector<R> reached{R::CoffeeEspresso, R::CoffeeAmericano, R::CoffeeLatte, R::CoffeeMocha};
    EXPECT_EQ(page->RecipeTypes(), reached) << "rebuilt when the page shows again";
}

TEST_F(ManagePagesTest, LicenceCardsShowTheFreeOrPricedFaceAndTheIngredientsAndTapsOnlyRedraw) {
    Open(Tab::Manage_License);
    auto* page = Page<VQPfUIOrderAppPageManageRecipe>(Tab::Manage_License);
    auto* row = Row<VQPfUIOrderAppPageManageRecipeItemList>(page->ListView(), 0);
    ASSERT_NE(row, nullptr);
    const auto espresso = Probe::Of(*row->GetItemAt(0));
    EXPECT_EQ(espresso.name, "Espresso");
    EXPECT_TRUE(espresso.freeFace);
    EXPECT_FALSE(espresso.pricedFace);
    // The free recipe counts as acquired although the test never tapped its button.
    EXPECT_TRUE(espresso.acquired);
    EXPECT_FALSE(espresso.notAcquired);
    EXPECT_FALSE(espresso.locked);
    EXPECT_EQ(espresso.line1, "Coffee Beans");
    EXPECT_EQ(espresso.line2, "");

    const auto mocha = Probe::Of(*row->GetItemAt(1));
    EXPECT_TRUE(mocha.pricedFace);
    EXPECT_EQ(mocha.price, "$150");
    // The text breaks at the space inside the first name, so the rest of the list lands in the
    // second label.
    EXPECT_EQ(mocha.line1, "Coffee");  // "Coffee Beans," wraps
    EXPECT_FALSE(mocha.line2.empty());

    auto* second = Row<VQPfUIOrderAppPageManageRecipeItemList>(page->ListView(), 1);
    ASSERT_NE(second, nullptr);
    const auto americano = Probe::Of(*second->GetItemAt(0));
    EXPECT_EQ(americano.price, "$50");
    EXPECT_TRUE(americano.pricedFace);
    // An unused slot keeps its card object and switches off the first child, so the check looks at
    // that child and not at the card.
    EXPECT_FALSE(second->GetItemAt(1)->transform()->GetChild(0)->gameObject()->activeSelf())
        << "four recipes leave two slots of the second row empty";

    const float money = Money();
    director.events.clear();
    // Tapping the $150 mocha must neither take money nor raise an event, and the same holds for
    // the free espresso.
    TapButton(row->GetItemAt(1)->AcquireButton());
    TapButton(row->GetItemAt(0)->AcquireForFreeButton());
    EXPECT_FLOAT_EQ(Money(), money);
    EXPECT_TRUE(director.events.empty());
}

TEST_F(ManagePagesTest, ACafeServiceStaysLockedWithoutTheGrowthPackAndTellsWhatIsMissing) {
    SetCafeLevel(4);
    Open(Tab::Manage_ServiceGrowth);
    auto* drive = ServiceCard(0);
    ASSERT_NE(drive, nullptr);
    ASSERT_EQ(drive->CafeServiceType(), Service::DriveThru);
    auto v = Probe::Of(*drive);
    EXPECT_TRUE(v.locked);
    EXPECT_FALSE(v.notOpened);
    EXPECT_EQ(v.cost, "$1,500");
    // Each unmet condition is red by itself: level 4 is below 5, and the pack is not owned.
    EXPECT_EQ(v.condition, "<#ff0000>Unlocks at Lv. 5</color>, <#ff0000>" + Term("ServiceName_CafeGrowthPack") + "</color>");
    TapButton(drive->LockedButton());
    // With both conditions unmet, the toast names the level first.
    EXPECT_EQ(Toasts().back(), "Reach cafe Lv. 5 to unlock.");

    Frames(90);
    SetCafeLevel(5);
    // The page is already open, so the card is redrawn by hand to pick up the new level.
    drive->RefreshUI();
    v = Probe::Of(*drive);
    EXPECT_TRUE(v.locked) << "the level alone is not enough";
    // Searching backwards from position 0 matches only at the start of the text, so this compares
    // the level part and leaves the pack part out.
    EXPECT_EQ(v.condition.rfind("<#00ff00>Unlocks at Lv. 5</color>", 0), 0u) << "exactly at the level it is green";
    TapButton(drive->LockedButton());
    // Once the level is met, the same button explains how to get the pack instead.
    EXPECT_EQ(Toasts().back(), Term("HowToBuyCafeGrowthPack"));

    // The section part is green although the test bought no section; its number has a yellow
    // colour of its own.
    const auto delivery = Probe::Of(*ServiceCard(1));
    EXPECT_NE(delivery.condition.find(", <#00ff00>" + Term("TextSECTION") + "</color> <#ffff00>2</color>"),
              std::string::npos);
}

TEST_F(ManagePagesTest, OpeningAServiceChargesOnceRaisingTheMoneyChangeBeforeTheOpening) {
    SetCafeLevel(5);
    OwnGrowthPack();
    // Exactly the opening cost, so the purchase has to succeed at equality and leave 0.
    SetMoney(1500);
    Open(Tab::Manage_ServiceGrowth);
    auto* drive = ServiceCard(0);
    ASSERT_TRUE(Probe::Of(*drive).notOpened);
    // Drops what opening the phone recorded, so the indexes below count from the tap.
    director.events.clear();
    TapButton(drive->OpenButton());
    EXPECT_FLOAT_EQ(Money(), 0);
    EXPECT_TRUE(Cafe()->GlobalData().CafeService_IsOpened(Service::DriveThru));
    ASSERT_EQ(director.events.size(), 2u);
    EXPECT_EQ(director.events[0].type, Event::OrderApp_MoneyEarning);
    // The money event carries the change, not the new balance, hence the minus sign.
    EXPECT_EQ(director.events[0].param1, VQCityChangeParam::Float(-1500));
    EXPECT_EQ(director.events[1].type, Event::CafeService_Opened);
    EXPECT_EQ(director.events[1].param1, VQCityChangeParam::Enum(Service::DriveThru));
    const auto v = Probe::Of(*drive);
    EXPECT_TRUE(v.opened);
    EXPECT_FALSE(v.notOpened);

    SetMoney(1500);
    // Calls the page's handler directly with money available again, so the handler itself has to
    // refuse a service that is already open.
    Page<VQPfUIOrderAppPageManageCafeService>(Tab::Manage_ServiceGrowth)->_OnButtonOpenCafeService(drive);
    EXPECT_FLOAT_EQ(Money(), 1500) << "an opened service is never charged again";
    EXPECT_EQ(director.events.size(), 2u);
}

TEST_F(ManagePagesTest, NotEnoughMoneyForAServiceShowsTheMessageAndOpensNothing) {
    SetCafeLevel(5);
    OwnGrowthPack();
    // One dollar short of the 1,500 cost, the closest failing amount.
    SetMoney(1499);
    Open(Tab::Manage_ServiceGrowth);
    director.events.clear();
    TapButton(ServiceCard(0)->OpenButton());
    EXPECT_EQ(Toasts().back(), Term("TextNotEnoughMoney"));
    EXPECT_FLOAT_EQ(Money(), 1499);
    EXPECT_FALSE(Cafe()->GlobalData().CafeService_IsOpened(Service::DriveThru));
    EXPECT_TRUE(director.events.empty());
}

TEST_F(ManagePagesTest, SectionsShowThreeToARowAllOwnedWithTheDeskLookAndTheirConditions) {
    Open(Tab::Manage_AreaGrowth);
    auto* page = Page<VQPfUIOrderAppPageManageGrowth>(Tab::Manage_AreaGrowth);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->GrowthLevels(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(page->ListView()->rowCount(), 3);
    auto* first = Row<VQPfUIOrderAppPageManageGrowthItemList>(page->ListView(), 0);
    ASSERT_NE(first, nullptr);
    const auto one = Probe::Of(*first->GetItemAt(0));
    EXPECT_EQ(one.name, "Section 1");
    // Section 1 lists a level alone; a later section also names the one before it, as section 2
    // does below.
    EXPECT_EQ(one.condition, "UNLOCK: <#00ff00>Cafe Lv. 1</color>");
    EXPECT_EQ(one.price, "$0.0");
    EXPECT_TRUE(one.normal);
    EXPECT_FALSE(one.special);
    EXPECT_TRUE(one.owned);
    const auto two = Probe::Of(*first->GetItemAt(1));
    // Level 3 is 2 * 2 - 1. It is green even at the starting level, which is below 3.
    EXPECT_EQ(two.condition, "UNLOCK: <#00ff00>Cafe Lv. 3</color>, <#00ff00>Section 1</color>");
    EXPECT_EQ(two.price, "$800");
    EXPECT_TRUE(two.special) << "section 2 brings a cashier desk";
    EXPECT_FALSE(two.normal);

    // The third row must be scrolled into view and get a frame before it can be looked up. Of
    // seven sections it holds just the last.
    page->ListView()->MovePanelToItemIndex(2, 0);
    Frame();
    auto* last = Row<VQPfUIOrderAppPageManageGrowthItemList>(page->ListView(), 2);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->GetItemAt(0)->SectionLevel(), 7);
    EXPECT_TRUE(Probe::Of(*last->GetItemAt(0)).shown);
    EXPECT_FALSE(Probe::Of(*last->GetItemAt(1)).shown);
    EXPECT_FALSE(Probe::Of(*last->GetItemAt(2)).shown);

    const float money = Money();
    director.events.clear();
    // Invokes the click callback with the button as its own argument, so the refusal is tested
    // without depending on a touch reaching it.
    last->GetItemAt(0)->BuyButton()->OnButtonClicked(last->GetItemAt(0)->BuyButton());
    EXPECT_FLOAT_EQ(Money(), money) << "owned sections are never bought";
    EXPECT_TRUE(director.events.empty());
}

TEST_F(LicenceTaskTest, TheLicenceTaskScrollsToItsRecipe) {
    Open(Tab::Manage_License);
    auto* page = Page<VQPfUIOrderAppPageManageRecipe>(Tab::Manage_License);
    // Guards the premise: were the Americano in the first row, there would be nothing to scroll
    // to.
    ASSERT_EQ(page->RecipeTypes().back(), R::CoffeeAmericano);
    EXPECT_GT(page->ListView()->content()->anchoredPosition().y, 100.f) << "scrolled down to the second row";
}

TEST_F(ExpandTaskTest, TheExpandTaskPointsAtSectionOneUntilItsButtonIsTapped) {
    Open(Tab::Manage_AreaGrowth);
    auto* page = Page<VQPfUIOrderAppPageManageGrowth>(Tab::Manage_AreaGrowth);
    auto* row = Row<VQPfUIOrderAppPageManageGrowthItemList>(page->ListView(), 0);
    ASSERT_NE(row, nullptr);
    VQPfUIOrderAppPageManageGrowthItem* one = row->GetItemAt(0);
    ASSERT_NE(one->HintHand(), nullptr);
    EXPECT_EQ(row->GetItemAt(1)->HintHand(), nullptr);
    // The click removes the hand even though an owned section is not bought, so the hint does not
    // wait for a purchase.
    one->BuyButton()->OnButtonClicked(one->BuyButton());
    EXPECT_EQ(one->HintHand(), nullptr);
}

}  // namespace
}  // namespace cafe::test
