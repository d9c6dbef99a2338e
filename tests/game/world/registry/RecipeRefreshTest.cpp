/*
 * Checks how a refresh turns the stock on the plates into ingredient totals, recipe lists and one
 * call to the listener, and how a changed menu price reaches the price tags. The fixture registers
 * one shelf and one listener with the registry; Put and Take then change a plate and choose
 * whether a refresh follows. Totals are a snapshot from the last refresh, not a live count, so a
 * change made without one stays unseen until the next.
 */
#include <gtest/gtest.h>

#include "engine/render/WorldText.h"
#include "game/core/helpers/AfxGlobal.h"
#include "game/world/objects/ObjectsTestKit.h"
#include "game/world/shelves/VQPfPriceTag.h"

// Gives Price a way to the tag's _textPriceFront. The tag type is declared right here, which keeps
// this specialization apart from those of other tests.
template <>
struct eng::Designer<struct RecipeRefreshTag> {
    static eng::WorldText* FrontText(const cafe::VQPfPriceTag& tag) { return tag._textPriceFront.Get(); }
};

namespace cafe::test {
namespace {

using T = VQInteractableType::VQType;
using R = VQInteractableType::VQRecipeType;
using RecipeList = VQGameManagerStock::RecipeList;

class RecipeListener : public eng::Component {
public:
    void Heard() { ++calls; }
    int calls = 0;
};

class RecipeRefreshTest : public ObjectsTest {
protected:
    void SetUp() override {
        ObjectsTest::SetUp();
        shelf = Popup<VQPfPlateContainer>(VQObjectPoolItemType::VQPfPlateContainerPastryCase);
        ASSERT_NE(shelf, nullptr);
        shelf->SetID(3001);
        Registry()->AddOrUpdateInstallableInventoryItem(shelf, true, true);
        listener = eng::GameObject::Create("Listener")->AddComponent<RecipeListener>();
        // Hooked up last, so nothing done while registering the shelf can add to the count and
        // each test starts from zero calls.
        Registry()->OnAvailableRecipeChanged.Set(listener, &RecipeListener::Heard);
    }
    bool Put(int plate, T stock, bool refresh) {
        return shelf->GetPlateOf(plate)->PushInventoryItemInContainerSpace(StockItem(stock), false, refresh);
    }
    // A null item means there was nothing to take, which becomes false.
    bool Take(int plate, bool refresh) {
        return shelf->GetPlateOf(plate)->PopupInventoryItemInContainerSpace(nullptr, false, refresh) !=
               nullptr;
    }
    // A type absent from the totals counts as 0, so a sold-out stock needs no special case.
    int Total(T stock) const { return Registry()->GetAllIngredients().GetOr(stock, 0); }
    // Reads the text whether or not the tag is showing; the last test relies on this after the
    // plate has sold out.
    std::string Price(int plate) const {
        return eng::Designer<RecipeRefreshTag>::FrontText(*shelf->GetPlateOf(plate)->PriceTag_GetTag())
            ->text();
    }

    VQPfPlateContainer* shelf = nullptr;
    RecipeListener* listener = nullptr;
};

// Each step: what changes on the shelf, whether it asks for a refresh, then what the registry says.
TEST_F(RecipeRefreshTest, ARefreshTotalsThePlatesSortsTheRecipesAndTellsTheListenerEachTime) {
    // The expected numbers are running values after the step, not changes made by it.
    struct Step {
        const char* what;
        std::function<bool()> change;
        int heard;
        int cakes, macarons;
        RecipeList others;
    };
    // The steps share one shelf, so their order matters. The second cake goes in without a refresh
    // and the total stays 1; the macaron's refresh then counts both cakes, giving 2 cakes and 1
    // macaron.
    const std::vector<Step> steps = {
        {"a cake", [&] { return Put(0, T::FoodCake_Chocolate, true); }, 1, 1, 0, {R::CakeChocolate}},
        // Without the refresh the totals stay as they were.
        {"a cake, no refresh",
         [&] { return Put(0, T::FoodCake_Chocolate, false); },
         1,
         1,
         0,
         {R::CakeChocolate}},
        {"a macaron",
         [&] { return Put(1, T::FoodMacaron_Macaron, true); },
         2,
         2,
         1,
         {R::CakeChocolate, R::MacaronMacaron}},
        {"the macaron sold", [&] { return Take(1, true); }, 3, 2, 0, {R::CakeChocolate}},
        {"one cake sold", [&] { return Take(0, true); }, 4, 1, 0, {R::CakeChocolate}},
        {"the last cake sold", [&] { return Take(0, true); }, 5, 0, 0, {}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        ASSERT_TRUE(s.change());
        EXPECT_EQ(listener->calls, s.heard);
        EXPECT_EQ(Total(T::FoodCake_Chocolate), s.cakes);
        EXPECT_EQ(Total(T::FoodMacaron_Macaron), s.macarons);
        EXPECT_EQ(Registry()->AvailableEtcRecipes(), s.others);
        // No beans anywhere: never an espresso.
        EXPECT_TRUE(Registry()->AvailableCoffeeRecipes().empty());
        // With no coffee recipe possible, stock in the cafe and a non-empty list of other recipes
        // must agree.
        EXPECT_EQ(Registry()->HasStockInCafe(), !s.others.empty());
    }
}

TEST_F(RecipeRefreshTest, ANewListenerReplacesTheOldOne) {
    auto* second = eng::GameObject::Create("Second")->AddComponent<RecipeListener>();
    Registry()->OnAvailableRecipeChanged.Set(second, &RecipeListener::Heard);
    Registry()->RefreshAvailableStockAndRecipe();
    // Set holds one listener, so binding the second drops the first, which hears nothing from here
    // on.
    EXPECT_EQ(listener->calls, 0);
    EXPECT_EQ(second->calls, 1);
    // A listener that is gone is not called.
    eng::Object::Destroy(second->gameObject());
    // Runs a frame so that the destruction is complete before the next refresh.
    Frame();
    Registry()->RefreshAvailableStockAndRecipe();
    EXPECT_EQ(listener->calls, 0);
}

TEST_F(RecipeRefreshTest, AMenuPriceChangeReachesOnlyTheShownTagsSellingThatMenu) {
    ArchiveCityDataWrapper* cafe = Cafe();
    ASSERT_NE(cafe, nullptr);
    // Set before the cake goes in, so the tag already shows 4.5 when it appears.
    cafe->MenuPrice().SetPriceOf(R::CakeChocolate, 4.5f, false);
    ASSERT_TRUE(Put(0, T::FoodCake_Chocolate, true));
    // Built with the game's own formatter, so the test does not depend on how a price is written.
    const std::string before = AfxGlobal::PriceToString(4.5f, false, true, true);
    EXPECT_EQ(Price(0), before);

    cafe->MenuPrice().SetPriceOf(R::CakeChocolate, 6.f, false);
    // Another menu's change leaves the cake's tag alone.
    Registry()->NotifyMenuPriceChanged(R::MacaronMacaron);
    // The stored price is already 6, yet the tag still reads 4.5: storing a price does not redraw
    // it, only a notice for its own menu does.
    EXPECT_EQ(Price(0), before);
    Registry()->NotifyMenuPriceChanged(R::CakeChocolate);
    const std::string after = AfxGlobal::PriceToString(6.f, false, true, true);
    EXPECT_EQ(Price(0), after);

    // Sold out, the tag hides and no longer follows the price.
    ASSERT_TRUE(Take(0, true));
    ASSERT_FALSE(shelf->GetPlateOf(0)->PriceTag_IsVisible());
    cafe->MenuPrice().SetPriceOf(R::CakeChocolate, 8.f, false);
    Registry()->NotifyMenuPriceChanged(R::CakeChocolate);
    // The hidden tag keeps the text for 6 although the price is now 8 and the notice named its
    // menu.
    EXPECT_EQ(Price(0), after);
}

}  // namespace
}  // namespace cafe::test
