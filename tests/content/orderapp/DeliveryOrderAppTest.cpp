// The delivery desk's screen on its real template, driven the way the desk drives it.
#include <gtest/gtest.h>

#include <memory>

#include "OrderAppFixture.h"
#include "game/orderapp/delivery/VQPfUIDeliveryOrderApp.h"
#include "game/orderapp/delivery/VQPfUIDeliveryOrderAppOrderItem.h"

// Specialised for a tag of this file to read a card's label texts straight from its fields. The
// tag is only declared inside the angle brackets and needs no definition, as it serves purely as a
// name.
template <>
struct eng::Designer<struct DeliveryProbeTag> {
    static std::string Number(const cafe::VQPfUIDeliveryOrderAppOrderItem& c) { return c._textOrderNumber->text(); }
    static std::string Time(const cafe::VQPfUIDeliveryOrderAppOrderItem& c) { return c._textOrderTime->text(); }
    static std::string Fee(const cafe::VQPfUIDeliveryOrderAppOrderItem& c) { return c._textDeliveryFee->text(); }
    static std::string Total(const cafe::VQPfUIDeliveryOrderAppOrderItem& c) { return c._textTotalPrice->text(); }
};

namespace cafe::test {
namespace {

using Probe = eng::Designer<DeliveryProbeTag>;
using R = VQInteractableType::VQRecipeType;
using OrderPtr = IVQPfUIDeliveryOrderApp::OrderPtr;

// Fee and recipe price are passed in as given and not worked out from the recipes, so a test
// chooses the total it wants to see. The time is in seconds since midnight.
OrderPtr Order(int number, float seconds, float fee, float recipes, std::vector<R> front, std::vector<R> dessert) {
    auto o = std::make_shared<VQDataTypeDeliveryOrderInfo>();
    o->OrderNumber = number;
    o->OrderTime_Seconds = seconds;
    o->DeliveryFee = fee;
    o->AllRecipePrice = recipes;
    o->OrderedFrontRecipes = std::move(front);
    o->OrderedDessertRecipes = std::move(dessert);
    return o;
}

// An ad front door that notes its interstitial requests into a shared log.
class LoggingAD : public ADManagerBase {
public:
    // Not owned: it points to a vector local to the test, which has to outlive the taps. Null
    // simply turns the logging off.
    std::vector<std::string>* log = nullptr;
    bool ShowInterstitial(int place) override {
        if (log) log->push_back("interstitial " + std::to_string(place));
        // Reports the interstitial as shown, without any ad or wait.
        return true;
    }
};

class DeliveryOrderAppTest : public OrderAppTest {
protected:
    // Prices are set before the screen is taken from the pool. A failed assertion here makes the
    // test framework skip the test body, so the tests may use `screen` without checking it.
    void SetUp() override {
        OrderAppTest::SetUp();
        Cafe()->MenuPrice().SetPriceOf(R::CoffeeLatte, 3.5f, false);
        Cafe()->MenuPrice().SetPriceOf(R::CoffeeEspresso, 2.0f, false);
        Cafe()->MenuPrice().SetPriceOf(R::CakeChocolate, 4.0f, false);
        screen = services->ObjectPool()->PopupObject<VQPfUIDeliveryOrderApp>(VQObjectPoolItemType::VQPfUIDeliveryOrderApp,
                                                                            nullptr);
        ASSERT_NE(screen, nullptr);
    }
    // Null when the list has no row on display at that index, so frames must have run since
    // ShowDialog before a card can be expected.
    VQPfUIDeliveryOrderAppOrderItem* Card(int index) {
        eng::GameObject* row = screen->ListView()->GetShownRow(index);
        return row ? row->GetComponent<VQPfUIDeliveryOrderAppOrderItem>() : nullptr;
    }
    // Collects the recipes in display order and also checks that their rows are active, so a row
    // that is listed but hidden fails here.
    std::vector<R> RowsOf(VQPfUIDeliveryOrderAppOrderItem* card) {
        std::vector<R> out;
        for (const auto& r : card->ShownRecipeRows()) {
            out.push_back(r->RecipeOrdered());
            EXPECT_TRUE(r->gameObject()->activeInHierarchy());
        }
        return out;
    }
    VQPfUIDeliveryOrderApp* screen = nullptr;
};

TEST_F(DeliveryOrderAppTest, RefreshBeforeTheFirstShowDoesNothing) {
    // Called without ShowDialog first. The order is valid, so an empty list afterwards comes from
    // the missing show and not from the data.
    screen->RefreshOrderList({Order(1, 0, 1, 1, {R::CoffeeLatte}, {})});
    Frame();
    EXPECT_TRUE(screen->OrderListShown().empty());
    EXPECT_FALSE(screen->ErrorLine()->activeSelf());
}

TEST_F(DeliveryOrderAppTest, CardsShowNumberTimeFeeTotalAndRecipeRowsDessertLastReusingRows) {
    screen->ShowDialog({Order(7, 38100, 1.5f, 6.2f, {R::CoffeeLatte, R::CoffeeEspresso}, {R::CakeChocolate}),
                        Order(12, 40000, 2, 3.5f, {R::CoffeeLatte}, {})},
                       nullptr);
    Frames(30);
    VQPfUIDeliveryOrderAppOrderItem* card = Card(0);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(Probe::Number(*card), "Order   #0007");
    // 38100 s is 10 * 3600 + 35 * 60, hence 10:35.
    EXPECT_EQ(Probe::Time(*card), "10:35");
    EXPECT_EQ(Probe::Fee(*card), "$1.5");
    // Delivery fee plus recipe price: 1.5 + 6.2 = 7.7. The menu prices from the set-up would add
    // up to 9.5 for these recipes, so the total follows the order's own figure.
    EXPECT_EQ(Probe::Total(*card), "$7.7");
    EXPECT_EQ(RowsOf(card), (std::vector<R>{R::CoffeeLatte, R::CoffeeEspresso, R::CakeChocolate}));

    // Binds a new order to the same card, as a recycled list row would. One recipe needs one of
    // the three rows, so two become idle.
    card->SetOrderList(0, Order(8, 0, 1, 3.5f, {R::CoffeeLatte}, {}));
    EXPECT_EQ(RowsOf(card), (std::vector<R>{R::CoffeeLatte}));
    EXPECT_EQ(card->IdleRecipeRowCount(), 2);
    // Three recipes again: the row in use and the two idle ones are exactly enough, so the idle
    // count falls back to 0.
    card->SetOrderList(0, Order(9, 0, 1, 3.5f, {R::CoffeeLatte, R::CoffeeEspresso}, {R::CakeChocolate}));
    EXPECT_EQ(card->IdleRecipeRowCount(), 0) << "idle rows come back before new copies";
    EXPECT_EQ(RowsOf(card).size(), 3u);
}

TEST_F(DeliveryOrderAppTest, AcceptAndDeclineReachTheDeskBeforeTheInterstitial) {
    // A hub whose ad front door notes the interstitial requests in the same log as the desk.
    std::vector<std::string> log;
    // The fixture's hub is destroyed and a frame run before the new one is created, so that
    // Managers::Instance() refers to the new hub. The old `screen` came from the old pool and is
    // replaced below.
    eng::Object::Destroy(services->gameObject());
    Frame();
    auto* hubObject = eng::GameObject::Create("Managers");
    hubObject->AddComponent<ObjectPoolManager>();
    hubObject->AddComponent<LoggingAD>()->log = &log;
    // Added last, so the pool and the ad service are already on the object when the hub component
    // arrives.
    hubObject->AddComponent<Managers>();
    screen = Managers::Instance()->ObjectPool()->PopupObject<VQPfUIDeliveryOrderApp>(
        VQObjectPoolItemType::VQPfUIDeliveryOrderApp, nullptr);
    ASSERT_NE(screen, nullptr);
    screen->OnButtonAcceptOrder() = [&log](OrderPtr o) { log.push_back("accept " + std::to_string(o->OrderNumber)); };
    screen->OnButtonDeclineOrder() = [&log](OrderPtr o) { log.push_back("decline " + std::to_string(o->OrderNumber)); };
    screen->ShowDialog({Order(3, 0, 1, 2, {R::CoffeeEspresso}, {})}, nullptr);
    Frames(30);
    TapButton(Card(0)->AcceptButton());
    // The card is still there after the accept, because the screen does not remove an answered
    // order by itself. That lets one order go through both buttons.
    TapButton(Card(0)->DeclineButton());
    // One shared log makes the order testable: the desk's callback has to come before the
    // interstitial for both answers, which two separate counters could not show.
    EXPECT_EQ(log, (std::vector<std::string>{"accept 3", "interstitial 0", "decline 3", "interstitial 0"}));
    EXPECT_TRUE(screen->IsShowing()) << "the desk removes the screen, not the screen itself";
}

TEST_F(DeliveryOrderAppTest, ErrorLineChangesOnlyOnRequestAndExitSlidesAwayCallingTheDeskAtOnce) {
    int exits = 0;
    screen->ShowDialog({}, [&exits](IVQPfUIDeliveryOrderApp*) { ++exits; });
    Frames(30);
    EXPECT_FALSE(screen->ErrorLine()->activeSelf());
    // Sets the text only; the line becomes visible through ShowErrorMessage, which is a separate
    // request.
    screen->SetErrorMessage("No orders yet");
    screen->ShowErrorMessage(true);
    EXPECT_TRUE(screen->ErrorLine()->activeSelf());
    EXPECT_EQ(screen->ErrorText()->text(), "No orders yet");
    TapButton(screen->ExitButton());
    // The callback has run once already, while the screen is not yet pooled: the desk hears of the
    // exit before the slide has finished.
    EXPECT_EQ(exits, 1);
    EXPECT_FALSE(screen->IsObjectPooled());
    // Gives the slide time to end. Only then does the screen go back to the pool, where the error
    // line must be hidden again for the next user.
    Frames(40);
    EXPECT_TRUE(screen->IsObjectPooled());
    EXPECT_FALSE(screen->ErrorLine()->activeSelf()) << "cleaned up in the pool";
}

}  // namespace
}  // namespace cafe::test
