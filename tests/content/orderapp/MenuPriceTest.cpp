// The menu price page and its cards through the real phone, over recipe, price-option and
// inventory tables of the test's own: the numbers on a card, the slider and its buttons, the
// energy surcharge with its credit, the set-price task's hints, and the price dialog's card.
#include <gtest/gtest.h>

#include <cmath>

#include "OrderAppFixture.h"
#include "content/director/tutorial/TutorialContent.h"
#include "engine/ui/RecyclingListView.h"
#include "game/data/vocabulary/VQTutorialID.h"
#include "game/orderapp/manage/VQPfUIOrderAppPageManageMenuPrice.h"
#include "game/orderapp/manage/VQPfUIOrderAppPageManageMenuPriceItemList.h"
#include "game/ui/dialogs/VQPfUIQueryRecipePrice.h"
#include "world/RecordingWorldLinks.h"

// Checks how a menu price card turns ingredient costs into a market price, bounds, profit and an
// energy surcharge, and how a confirmed price reaches the cafe's stored prices. SetUp installs the
// tables, runs a hook, sets the energy to 100 and opens the page, so whatever the first drawing
// depends on must be in place before that. Tests then move the slider to propose a price and tap
// confirm to save it. The proposal lives on the card, the saved price in the cafe's data, and the
// director and event bus record what the confirm raises.
template <>
struct eng::Designer<struct MenuPriceProbeTag> {
    struct View {
        std::string name, price, cost, market, profit, min, max, energy;
    };
    // A missing label reads as an empty string, the same as a label without text, so an empty
    // result does not tell the two apart.
    static View Of(const cafe::VQPfUIOrderAppPageManageMenuPriceItem& c) {
        auto text = [](const eng::Ref<eng::Text>& t) { return t ? t->text() : std::string(); };
        return {text(c._textMenuName), text(c._textCurrentPrice), text(c._textCost),   text(c._textMarketPrice),
                text(c._textProfit),   text(c._textMinPrice),     text(c._textMaxPrice), text(c._textEnergyPrice)};
    }
};

namespace cafe::test {
namespace {

using Probe = eng::Designer<MenuPriceProbeTag>;
using R = VQInteractableType::VQRecipeType;
using Card = VQPfUIOrderAppPageManageMenuPriceItem;

class MenuPriceTest : public OrderAppTest {
protected:
    // The bean costs 0.40 and milk 1.20, and the expected numbers on the cards all derive from
    // these. The water row's 5 must have no effect.
    void AdjustTables(VQStaticDataAssets& assets) override {
        OrderAppTest::AdjustTables(assets);
        using S = VQInteractableType::VQContainerSpaceType;
        assets.InventoryFood->SetRows({
            Stock(VQType::FoodIngredient_CoffeeBean, S::Space4x3Narrow, VQType::Plate_BeanShelf, 0.40f, 1),
            Stock(VQType::FoodIngredient_Milk, S::Space4x2Medium, VQType::Plate_Fridge, 1.20f, 1),
            // Water is free whatever a row says.
            Stock(VQType::FreeFoodIngredient_Water, S::Space4x2Medium, VQType::Plate_Fridge, 5.f, 1),
        });
        // The extra amount raises the base for the market price and bounds but stays out of the
        // shown cost. For the espresso the base is 0.40 + 0.60 = 1, giving a market price of 2 and
        // bounds of 1 and 8, while the cost reads $0.4.
        auto recipe = [](R type, std::vector<VQType> ingredients, float extra) {
            VQStaticDataRecipeInfo::Row r;
            r.RecipeType = type;
            r.RecipeIcon = "Sprites/Icons/Recipe/CoffeeEspresso";
            r.RecipeAdditionalIngredientPrice = extra;
            for (VQType t : ingredients)
                r.Ingredients.push_back({t, 1});
            return std::optional<VQStaticDataRecipeInfo::Row>(r);
        };
        const VQType bean = VQType::FoodIngredient_CoffeeBean;
        assets.RecipeInfo->SetRows({
            recipe(R::CoffeeEspresso, {bean}, 0.60f),
            recipe(R::CoffeeAmericano, {bean, VQType::FreeFoodIngredient_Water}, 0.60f),
            recipe(R::CoffeeLatte, {bean, VQType::FoodIngredient_Milk}, 0),
            recipe(R::CoffeeMocha, {bean}, 0),
        });
        // The mocha's bounds meet.
        assets.MenuPriceOption->SetRows({{R::CoffeeMocha, 3, 3, 3}});
        VQStaticTaskInfoData task;
        task.TaskType = VQTaskType::VQTask::Task_SetPriceOfMenu;
        task.TargetRecipeType = R::CoffeeEspresso;
        // The hint hands on the card show up with this off, so they do not depend on it.
        task.ShowIndicator = false;
        // The task table is replaced either way; without the flag it holds one blank task, so no
        // card finds a price task.
        assets.TaskInfo->SetRows({withPriceTask ? task : VQStaticTaskInfoData{}});
    }
    // The hook runs after the services exist but before the page is built, the last chance to
    // register something the opening page will use.
    void SetUp() override {
        OrderAppTest::SetUp();
        BeforeLaunch();
        services->Archive()->Items().SetEnergy(100);
        director.Launch(Tab::Manage, Tab::Manage_MenuPrice);
        Frames(30);
    }
    // Gives null when there is no app, no router or a page of another type, which the first test
    // asserts on.
    VQPfUIOrderAppPageManageMenuPrice* Page() const {
        auto* router = director.app ? director.app->SubPageOf(Tab::Manage) : nullptr;
        return router ? dynamic_cast<VQPfUIOrderAppPageManageMenuPrice*>(router->SubPageOf(Tab::Manage_MenuPrice))
                      : nullptr;
    }
    // Needs the page to be open, and gives null for a row that is not currently shown.
    VQPfUIOrderAppPageManageMenuPriceItemList* Row(int index) const {
        eng::GameObject* row = Page()->ListView()->GetShownRow(index);
        return row ? row->GetComponent<VQPfUIOrderAppPageManageMenuPriceItemList>() : nullptr;
    }
    // The first card, which the list fills with the espresso (the lowest recipe number).
    Card* First() const { return Row(0)->GetItemAt(0); }
    // Moves the slider instead of setting the price, so the card reacts as it does to a drag. With
    // bounds 1 and 8, a price of 2 becomes (2 - 1) / (8 - 1) = 1/7.
    void SetPrice(Card* card, float price) {
        card->PriceSlider()->SetValue(Card::SliderValueOf(price, card->MinPrice(), card->MaxPrice()));
    }
    virtual void BeforeLaunch() {}
    int Energy() const { return services->Archive()->Items().Energy(); }
    // The saved price, which differs from the card's CurrentPrice until a proposal is confirmed.
    float Stored(R recipe) const { return Cafe()->MenuPrice().GetPriceOf(recipe); }

    // Has to be set before the base SetUp, which reads it while filling the task table.
    bool withPriceTask = false;
};

// Opens the page with the set-price task active. The tutorial content is registered before the
// launch because the drag hand already appears while the page opens.
class MenuPriceTaskTest : public MenuPriceTest {
protected:
    void SetUp() override {
        withPriceTask = true;
        MenuPriceTest::SetUp();
    }
    void BeforeLaunch() override { content::RegisterTutorialContent(); }
};

TEST_F(MenuPriceTest, CardsShowCostMarketBoundsProfitAndTheSliderFromTheIngredients) {
    ASSERT_NE(Page(), nullptr);
    ASSERT_EQ(First()->RecipeType(), R::CoffeeEspresso);
    struct Case {
        R recipe;
        const char *cost, *market, *min, *max, *price, *profit;
        float slider;
        // Tells whether drawing the card already moved the price off the stored one, which enables
        // the confirm button.
        bool snapped;
    };
    // The latte has no extra, so its base is the cost, 0.40 + 1.20 = 1.60: market twice that, 3.2,
    // and bounds 1.6 and 12.8. Profit is price less cost, 3.2 - 1.6 = 1.6. The mocha's factors of
    // 3 turn 0.40 into 1.2 for the market price and both bounds.
    const Case cases[] = {
        {R::CoffeeEspresso, "$0.4", "$2", "$1", "$8", "$2", "$1.6", 1.f / 7.f, false},
        // Water adds nothing to the cost.
        {R::CoffeeAmericano, "$0.4", "$2", "$1", "$8", "$2", "$1.6", 1.f / 7.f, false},
        {R::CoffeeLatte, "$1.6", "$3.2", "$1.6", "$12.8", "$3.2", "$1.6", 1.f / 7.f, false},
        // Equal bounds put the slider at 0; the default price of $0.8 lies below them, so moving
        // the slider snaps it to the one price there is, ready to confirm.
        {R::CoffeeMocha, "$0.4", "$1.2", "$1.2", "$1.2", "$1.2", "$0.8", 0.f, true},
    };
    Card* card = First();
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.recipe));
        // Goes through the espresso first, so each other case has to replace the numbers of a
        // different recipe.
        card->SetItemType(R::CoffeeEspresso);
        card->SetItemType(c.recipe);
        const auto v = Probe::Of(*card);
        EXPECT_EQ(v.cost, c.cost);
        EXPECT_EQ(v.market, c.market);
        EXPECT_EQ(v.min, c.min);
        EXPECT_EQ(v.max, c.max);
        EXPECT_EQ(v.price, c.price);
        EXPECT_EQ(v.profit, c.profit);
        // Each price here equals its market price, so no surcharge is due.
        EXPECT_EQ(v.energy, "0");
        EXPECT_NEAR(card->PriceSlider()->value(), c.slider, 1e-5f);
        EXPECT_EQ(card->ConfirmButton()->GetEnabled(), c.snapped);
    }
}

TEST_F(MenuPriceTest, PlusAndMinusStepACentThroughTheSliderAndStopAtTheBounds) {
    Card* card = First();
    Tap(ScreenPointOf(card->PlusButton()->GetCenterPoint()));
    EXPECT_FLOAT_EQ(card->CurrentPrice(), 2.01f);
    EXPECT_TRUE(card->ConfirmButton()->GetEnabled());
    Tap(ScreenPointOf(card->MinusButton()->GetCenterPoint()));
    EXPECT_FLOAT_EQ(card->CurrentPrice(), 2.00f);
    // The button follows the difference from the stored price, not whether the card was touched.
    EXPECT_FALSE(card->ConfirmButton()->GetEnabled()) << "back at the stored price";

    SetPrice(card, 8);
    Tap(ScreenPointOf(card->PlusButton()->GetCenterPoint()));
    // A step past the maximum leaves the price on it, and the same holds for the minimum below.
    EXPECT_FLOAT_EQ(card->CurrentPrice(), 8.00f);
    SetPrice(card, 1);
    Tap(ScreenPointOf(card->MinusButton()->GetCenterPoint()));
    EXPECT_FLOAT_EQ(card->CurrentPrice(), 1.00f);

    // Held, the plus repeats on game time.
    const eng::Vector2 at = ScreenPointOf(card->PlusButton()->GetCenterPoint());
    Touch(eng::PointerPhase::Down, at);
    // The hold starts from 1.00, where a single step would give 1.01. Sixty frames must add more
    // than 5 cents and less than 12, which leaves room for the exact timing of the repeats.
    Frames(60);
    Touch(eng::PointerPhase::Up, at);
    Frame();
    EXPECT_GT(card->CurrentPrice(), 1.05f);
    EXPECT_LT(card->CurrentPrice(), 1.12f);
}

TEST_F(MenuPriceTest, AStoredPriceOutsideTheBoundsSnapsToTheBoundAndATinyChangeDoesNotCount) {
    Card* card = First();
    // Writes the stored price behind the card's back; the card sees it once SetItemType reads it
    // again.
    Cafe()->MenuPrice().SetPriceOf(R::CoffeeEspresso, 9, false);
    card->SetItemType(R::CoffeeEspresso);
    EXPECT_FLOAT_EQ(card->PriceSlider()->value(), 1.f);
    EXPECT_FLOAT_EQ(card->CurrentPrice(), 8.f);
    // The snapped 8 differs from the stored 9, so it counts as a proposal that can be confirmed.
    EXPECT_TRUE(card->ConfirmButton()->GetEnabled());

    SetPrice(card, 2);
    // The stored price is off by 0.00005, far less than a cent, so the card shows 2 and offers
    // nothing to confirm.
    Cafe()->MenuPrice().SetPriceOf(R::CoffeeEspresso, 2.00005f, false);
    card->SetItemType(R::CoffeeEspresso);
    EXPECT_NEAR(card->CurrentPrice(), 2.f, 1e-6f);
    EXPECT_FALSE(card->ConfirmButton()->GetEnabled());
}

TEST_F(MenuPriceTest, EnergyAboveMarketIsPaidOnceAndTheConfirmSavesRaisesAndRedraws) {
    Card* card = First();
    struct Step {
        float price;
        int due, energyAfter;
    };
    // The surcharge is the excess over the market price of 2, rounded up, less the energy already
    // paid. 2.5 costs 1; 4.5 would cost 3, less the 1 paid, so 2. Afterwards 3 are credited, so
    // 3.0 and a return to 4.5 are free.
    const Step steps[] = {{2.5f, 1, 99}, {4.5f, 2, 97}, {3.0f, 0, 97}, {4.5f, 0, 97}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.price);
        // Both recorders are emptied so that the counts below belong to this step alone.
        director.events.clear();
        eng::EventBus::ClearRecorded();
        SetPrice(card, s.price);
        EXPECT_EQ(card->CurrentEnergyPrice(), s.due);
        EXPECT_EQ(Probe::Of(*card).energy, std::to_string(s.due));
        TapButton(card->ConfirmButton());
        EXPECT_EQ(Energy(), s.energyAfter);
        EXPECT_FLOAT_EQ(Stored(R::CoffeeEspresso), s.price);
        EXPECT_FALSE(card->ConfirmButton()->GetEnabled());
        EXPECT_EQ(Probe::Of(*card).energy, "0") << "the paid energy is credited";
        std::vector<Event> order;
        // Keeps just the two event types whose order matters, so other events raised by the
        // confirm do not disturb the comparison.
        for (const auto& e : director.events)
            if (e.type == Event::OrderApp_EnergyEarning || e.type == Event::Cafe_RecipePriceChanged)
                order.push_back(e.type);
        // Energy is charged before the price change is announced, and a step with nothing due
        // raises no energy event.
        const std::vector<Event> want = s.due > 0
                                            ? std::vector<Event>{Event::OrderApp_EnergyEarning, Event::Cafe_RecipePriceChanged}
                                            : std::vector<Event>{Event::Cafe_RecipePriceChanged};
        EXPECT_EQ(order, want);
        if (s.due > 0) {
            // The event carries the change in energy, so a payment is negative.
            EXPECT_EQ(director.Of(Event::OrderApp_EnergyEarning)[0].param1, VQCityChangeParam::Int(-s.due));
        }
        EXPECT_EQ(director.Of(Event::Cafe_RecipePriceChanged)[0].param1, VQCityChangeParam::Enum(R::CoffeeEspresso));
        EXPECT_EQ(BroadcastCount("EVENT_ENERGY_CHANGED"), s.due > 0 ? 1 : 0);
        Frames(90);
    }
}

TEST_F(MenuPriceTest, AnEnergyShortageShowsTheMessageAndChangesNothing) {
    services->Archive()->Items().SetEnergy(1);
    Card* card = First();
    SetPrice(card, 4.5f);
    // Nothing has been paid for this recipe yet, so the full 2.5 above market counts, rounded up
    // to 3.
    ASSERT_EQ(card->CurrentEnergyPrice(), 3);
    director.events.clear();
    TapButton(card->ConfirmButton());
    EXPECT_EQ(Toasts().back(), "Not enough energy");
    // The single energy left is not taken as part payment.
    EXPECT_EQ(Energy(), 1);
    EXPECT_FLOAT_EQ(Stored(R::CoffeeEspresso), 2.f);
    EXPECT_TRUE(director.Of(Event::Cafe_RecipePriceChanged).empty());
    EXPECT_TRUE(card->ConfirmButton()->GetEnabled()) << "the proposal stays for another try";
}

TEST_F(MenuPriceTest, EveryRecipeTypeIsListedThreeToARowAndTheLastRowHidesItsSpareCards) {
    const auto& all = VQInteractableType::GetAllRecipeTypes();
    ASSERT_EQ(Page()->RecipeTypes(), all);
    // Adding 2 before dividing by 3 rounds up, so a row that is only partly filled still counts.
    const int rows = int((all.size() + 2) / 3);
    ASSERT_EQ(Page()->ListView()->rowCount(), rows);
    // A recipe type without a table row is listed, its card left undrawn.
    Card* cappuccino = Row(0)->GetItemAt(2);
    EXPECT_EQ(cappuccino->RecipeType(), R::CoffeeCappuccino);
    EXPECT_EQ(Probe::Of(*cappuccino).cost, "");
    // The last row has to be shown before its cards can be examined.
    Page()->ListView()->MovePanelToItemIndex(rows - 1, 0);
    Frame();
    VQPfUIOrderAppPageManageMenuPriceItemList* last = Row(rows - 1);
    ASSERT_NE(last, nullptr);
    // What the full rows above leave over, from 1 to 3 cards. With 10 recipes there would be 4
    // rows and 10 - 9 = 1 card in the last.
    const size_t shown = all.size() - size_t(rows - 1) * 3;
    for (int c = 0; c < 3; ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(last->GetItemAt(c)->transform()->GetChild(0)->gameObject()->activeSelf(), size_t(c) < shown);
    }
}

TEST_F(MenuPriceTaskTest, TheSetPriceTaskShowsTheDragHandThenAfterADragTheTapOnConfirm) {
    Card* card = First();
    ASSERT_NE(card->DragHint(), nullptr);
    EXPECT_EQ(card->TapHint(), nullptr);
    EXPECT_EQ(Row(0)->GetItemAt(1)->DragHint(), nullptr) << "only the task's recipe";
    auto& tutorial = services->Archive()->Tutorial();
    using Id = VQTutorialID::TutorialID;
    // The hand counts as shown as soon as the page has opened, before any touch.
    EXPECT_EQ(tutorial.GetTutorialShowCountForTutorialID(int(Id::SetPriceDragSlider)), 1);
    // A reference that turns false once the object is destroyed; the raw pointer from the card
    // could not be tested after that.
    eng::Ref<VQPfUITutorialDrag> drag(card->DragHint());

    const eng::Vector2 from = ScreenPointOf(card->PriceSlider()->handleRect());
    Touch(eng::PointerPhase::Down, from);
    Frame();
    // Moves in six steps of 20, a frame each, so the slider sees a drag and not a jump. The finger
    // is lifted at the last position, 120 to the right.
    for (int i = 1; i <= 6; ++i) {
        Touch(eng::PointerPhase::Move, from + eng::Vector2{20.f * float(i), 0});
        Frame();
    }
    Touch(eng::PointerPhase::Up, from + eng::Vector2{120, 0});
    Frame();
    EXPECT_FALSE(drag) << "a touch ends the drag hand and destroys it";
    EXPECT_GT(card->CurrentPrice(), 2.f);
    ASSERT_NE(card->TapHint(), nullptr);
    EXPECT_EQ(tutorial.GetTutorialShowCountForTutorialID(int(Id::SetPriceConfirmButton)), 1);
    // The recording variant of the tap hand keeps the arguments it was started with, which lets
    // the test check its target and options.
    auto* recorded = dynamic_cast<RecordingTutorialTap*>(card->TapHint());
    ASSERT_NE(recorded, nullptr);
    EXPECT_EQ(recorded->tapTarget.Get(), card->ConfirmButton()->GetCenterPoint());
    EXPECT_FALSE(recorded->isTargetInWorld);
    EXPECT_FALSE(recorded->destroyOnMouseTouch) << "it waits for the confirm";
    eng::Ref<eng::Component> tap(recorded);
    TapButton(card->ConfirmButton());
    EXPECT_FALSE(tap) << "confirming destroys the tap hand outright";
}

// Takes the dialog straight from the object pool, showing that the card works outside the page's
// list with the same surcharge and saving.
TEST_F(MenuPriceTest, ThePriceDialogEmbedsTheCardAndConfirmsThroughIt) {
    auto* dialog = services->ObjectPool()->PopupObject<VQPfUIQueryRecipePrice>(
        VQObjectPoolItemType::VQPfUIQueryRecipePrice, nullptr);
    ASSERT_NE(dialog, nullptr);
    auto* card = dynamic_cast<Card*>(dialog->MenuPriceItem());
    ASSERT_NE(card, nullptr);
    // Both start at values the callback must change, so the checks below fail if it never runs.
    bool changed = false;
    float price = 0;
    dialog->ShowDialogBox(R::CoffeeLatte, false, false, [&](bool c, R, float p) {
        changed = c;
        price = p;
    });
    Frames(40);
    EXPECT_EQ(card->RecipeType(), R::CoffeeLatte);
    EXPECT_EQ(Probe::Of(*card).market, "$3.2");
    SetPrice(card, 4.2f);
    // The latte's market price is 3.2, so 4.2 lies exactly 1 above it and costs one energy, taking
    // 100 down to 99.
    EXPECT_EQ(card->CurrentEnergyPrice(), 1);
    TapButton(card->ConfirmButton());
    EXPECT_TRUE(changed);
    EXPECT_FLOAT_EQ(price, 4.2f);
    EXPECT_FLOAT_EQ(Stored(R::CoffeeLatte), 4.2f);
    EXPECT_EQ(Energy(), 99);
}

}  // namespace
}  // namespace cafe::test
