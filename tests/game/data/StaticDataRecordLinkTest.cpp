/*
 * Checks how the hub of static tables, the saved cafe records and the locale handler find each
 * other at run time. The first fixture gives small tables to a hub object and then asks the
 * records for prices, limits and staff levels, which they read through ArchiveLinks. Those links
 * are shared static state, so the fixture clears them after a test. The second fixture loads a
 * tiny English term list, and its tests turn task rows and recipe lists into text through
 * VQLocaleHandler.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "TempDir.h"
#include "engine/core/GameObject.h"
#include "engine/locale/Localization.h"
#include "game/core/helpers/VQLocaleHandler.h"
#include "game/data/archive/cafe/ArchiveCityDataWrapper.h"
#include "game/data/archive/framework/ArchiveLinks.h"
#include "game/data/archive/framework/ArchivePaths.h"
#include "game/data/static/VQStaticData.h"
#include "game/data/static/VQStaticTaskInfoData.h"
#include "game/data/vocabulary/VQTaskType.h"
#include "support/EngineFixture.h"

namespace cafe {
namespace {

using T = VQInteractableType::VQType;
using R = VQInteractableType::VQRecipeType;
using S = DescriptorElement::VQStaffType;
using Task = VQTaskType::VQTask;

// A few rows of every table the records read.
VQStaticDataAssets SmallTables() {
    VQStaticDataAssets assets;
    VQStaticDataInventoryItemInfo::Row beans;
    beans.Inventory = T::FoodIngredient_CoffeeBean;
    beans.SpaceType = VQInteractableType::VQContainerSpaceType::Space4x3Narrow;
    beans.PlateTypes = T::Plate_BeanShelf;
    beans.UnitPrice = 0.5f;
    VQStaticDataInventoryItemInfo::Row milk;
    milk.Inventory = T::FoodIngredient_Milk;
    milk.UnitPrice = 0.25f;
    assets.InventoryFood->SetRows({beans, milk});

    VQStaticDataRecipeInfo::Row espresso;
    espresso.RecipeType = R::CoffeeEspresso;
    espresso.Ingredients = {{T::FoodIngredient_CoffeeBean, 1}};
    espresso.RecipeAdditionalIngredientPrice = 0.5f;
    VQStaticDataRecipeInfo::Row latte;
    latte.RecipeType = R::CoffeeLatte;
    latte.Ingredients = {{T::FoodIngredient_CoffeeBean, 1}, {T::FoodIngredient_Milk, 1}};
    assets.RecipeInfo->SetRows({espresso, latte});

    assets.MenuPriceOption->GlobalMarketPriceMultiplier = 3;
    // Seven differs from the 0 that the records answer without a hub, so the table's value cannot
    // be mistaken for the fallback.
    assets.CafeOption->MaximumCustomerInCafe = 7;

    VQStaticDataStaffInfo::Row barista;
    barista.StaffType = S::Barista1;
    barista.UpgradeInfo = {{0, 1}, {100, 1.2f}};
    assets.StaffInfo->SetRows({barista});

    VQStaticTaskInfoData open;
    open.TaskType = Task::Task_OpenCafe;
    open.TotalCount = 1;
    // The empty second row still takes up index 1, so the task count is 2 although only one task
    // can be read.
    assets.TaskInfo->SetRows({open, std::nullopt});
    return assets;
}

class StaticDataRecordLink : public eng::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        _oldRoot = ArchivePaths::Root();
        ArchivePaths::SetRoot(dir.Path().string());
    }
    // Drops the links while the fixture still exists. The city source captures this and points at
    // the city member, so a link left in place would dangle once the fixture is destroyed.
    void TearDown() override {
        ArchiveLinks::SetStaticLookup(nullptr);
        ArchiveLinks::SetWorldClock(nullptr);
        ArchiveLinks::SetCurrentCityDataSource(nullptr);
        ArchivePaths::SetRoot(_oldRoot);
        EngineTest::TearDown();
    }
    // Builds the hub in an order that matters: the object is switched off before the hub component
    // joins it and switched on only after SetAssets, so the tables are in place when the hub
    // becomes active. The returned pointer is good only until the game object is destroyed.
    static VQStaticData* MakeHub(VQStaticDataAssets assets) {
        auto* go = eng::GameObject::Create("StaticData");
        go->AddComponent<VQStaticDataInventoryItemInfoWrapper>();
        go->SetActive(false);
        auto* hub = go->AddComponent<VQStaticData>();
        hub->SetAssets(std::move(assets));
        go->SetActive(true);
        return hub;
    }
    // A cafe record set that the records and the recipe table take as the current cafe.
    ArchiveCityDataWrapper& CurrentCafe() {
        // Hands out the address of the fixture's own records, not a copy, so what a test changes
        // in them also shows through the link.
        ArchiveLinks::SetCurrentCityDataSource([this] { return &city; });
        return city;
    }

    test::TempDir dir;
    ArchiveCityDataWrapper city;

private:
    std::string _oldRoot;
};

TEST_F(StaticDataRecordLink, RecordsReadTheHubsTablesUntilTheHubGoes) {
    EXPECT_EQ(ArchiveLinks::StaticLookup(), nullptr);
    VQStaticData* hub = MakeHub(SmallTables());
    ASSERT_NE(ArchiveLinks::StaticLookup(), nullptr);

    // (0.5 beans + 0.5 extra) x 3, and (0.5 + 0.25) x 3 for the latte.
    EXPECT_FLOAT_EQ(city.MenuPrice().GetDefaultPriceOf(R::CoffeeEspresso), 3.f);
    EXPECT_FLOAT_EQ(city.MenuPrice().GetDefaultPriceOf(R::CoffeeLatte), 2.25f);
    EXPECT_FLOAT_EQ(city.MenuPrice().GetDefaultPriceOf(R::JuiceOrange), 0.f);
    EXPECT_EQ(city.GlobalData().GetMaximumCustomerInCafe(), 7);
    EXPECT_EQ(ArchiveLinks::StaticLookup()->GetSpaceTypeOf(T::FoodIngredient_CoffeeBean),
              VQInteractableType::VQContainerSpaceType::Space4x3Narrow);
    EXPECT_TRUE(
        ArchiveLinks::StaticLookup()->CanPlaceInStorage(T::FoodIngredient_CoffeeBean, T::Plate_BeanShelf));
    EXPECT_FALSE(
        ArchiveLinks::StaticLookup()->CanPlaceInStorage(T::FoodIngredient_CoffeeBean, T::Plate_Fridge));
    EXPECT_EQ(ArchiveLinks::StaticLookup()->GetTotalTaskCount(), 2);
    ASSERT_TRUE(ArchiveLinks::StaticLookup()->TaskOf(0).has_value());
    EXPECT_EQ(ArchiveLinks::StaticLookup()->TaskOf(0)->TaskType, Task::Task_OpenCafe);
    EXPECT_FALSE(ArchiveLinks::StaticLookup()->TaskOf(1).has_value());  // an empty row
    EXPECT_FALSE(city.Task().IsAllTaskCleared());

    city.Staff().HireStaffPermanantly(S::Barista1, false);
    // Three upgrades in a row end at 2, because the level stops at the number of entries in the
    // barista's UpgradeInfo.
    city.Staff().UpgradeStaffLevelOf(S::Barista1, false);
    city.Staff().UpgradeStaffLevelOf(S::Barista1, false);
    EXPECT_EQ(city.Staff().UpgradeStaffLevelOf(S::Barista1, false), 2);
    EXPECT_TRUE(city.Staff().IsStaffLevelMax(S::Barista1));

    // A later copy destroys itself and leaves the first hub's tables in place.
    MakeHub(VQStaticDataAssets());
    // The copy carries empty tables, so the espresso price would drop from 3 to 0 if it had taken
    // over the link. The frame lets the engine finish destroying the copy.
    Frame();
    EXPECT_FLOAT_EQ(city.MenuPrice().GetDefaultPriceOf(R::CoffeeEspresso), 3.f);

    // Destruction is complete after the next frame, and the records are back at their fallbacks.
    // The hub pointer must not be used from here on.
    eng::Object::Destroy(hub->gameObject());
    Frame();
    EXPECT_EQ(ArchiveLinks::StaticLookup(), nullptr);
    EXPECT_FLOAT_EQ(city.MenuPrice().GetDefaultPriceOf(R::CoffeeEspresso), 0.f);
    EXPECT_EQ(city.GlobalData().GetMaximumCustomerInCafe(), 0);
}

// Asks the same recipe table twice, first without a current cafe and then with one. The rows do
// not change in between; the link to the cafe records decides whether a recipe counts as acquired.
TEST_F(StaticDataRecordLink, IngredientRecipesCountAsAcquiredOnlyWithACurrentCafe) {
    VQStaticData* hub = MakeHub(SmallTables());
    const VQStaticDataRecipeInfo* recipes = hub->RecipeInfo();
    EXPECT_FALSE(recipes->HasRecipeUsingIngredient(T::FoodIngredient_CoffeeBean));
    EXPECT_TRUE(recipes->GetAvailableRecipeWithIngredient(T::FoodIngredient_CoffeeBean).empty());

    // Setting the source is enough, with no second set-up of the hub. The fresh records count both
    // the espresso and the latte as acquired.
    CurrentCafe();
    EXPECT_TRUE(recipes->HasRecipeUsingIngredient(T::FoodIngredient_CoffeeBean));
    EXPECT_EQ(recipes->GetAvailableRecipeWithIngredient(T::FoodIngredient_CoffeeBean),
              (std::vector<R>{R::CoffeeEspresso, R::CoffeeLatte}));
    EXPECT_EQ(recipes->GetAvailableRecipeWithIngredient(T::FoodIngredient_Milk),
              std::vector<R>{R::CoffeeLatte});
    EXPECT_FALSE(recipes->HasRecipeUsingIngredient(T::FoodIngredient_Orange));
}

// With no world clock linked, a hire takes its start from the day and seconds saved in the
// records, here day 4 and second 40000. No hub is made either, so the hire does not depend on the
// static tables.
TEST_F(StaticDataRecordLink, TemporaryHireWithoutARunningCafeStartsAtTheSavedClock) {
    ArchiveCityDataWrapper& cafe = CurrentCafe();
    cafe.DayAndNight().SetCurrentDay(4, false);
    cafe.DayAndNight().SetElapsedSeconds(40000, false);
    ASSERT_EQ(ArchiveLinks::WorldClock(), nullptr);
    cafe.Staff().HireStaffTemporariy(S::Busser1, 43200, true, false);
    EXPECT_EQ(cafe.Staff().GetHiredStartDay(S::Busser1), 4);
    EXPECT_FLOAT_EQ(cafe.Staff().GetHiredStartSeconds(S::Busser1), 40000.f);
    EXPECT_FLOAT_EQ(cafe.Staff().GetTemporarilyStaffHiredDuration(S::Busser1), 43200.f);
    // Working time is measured only while the cafe runs.
    EXPECT_FALSE(cafe.Staff().IsStaffHiredTemporarily(S::Busser1));
    EXPECT_EQ(cafe.Staff().Barista_GetEmptyCashierDesk(S::Barista1), T::None);
}

// Gives its tests one language with a handful of terms. Task_OpenCafe and RecipeNameEspresso have
// no entry, which lets the tests see a key shown in place of its text.
class LocaleTaskTexts : public eng::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        eng::Localization::SetData({{"English", "en", true}},
                                   {{"en",
                                     {{"Task_PlaceStockOnShelf", "Put {0} on a shelf: {0} sell well"},
                                      {"FoodCoffeeBean", "coffee beans"},
                                      {"Task_CheckoutCustomer", "Serve {0}"},
                                      {"RecipeNameLatte", "a latte"},
                                      {"Task_HireStaffTemporarily", "Hire a {0} {for a day}"},
                                      {"UIStaff_Busser", "busser"},
                                      {"Task_TapMenuForJuiceMachine", "Tap the {0} menu"},
                                      {"JuiceMachine", "juicer"},
                                      {"Task_UnlockServicePack", "Buy the {0}"},
                                      {"ServiceName_StaffPack", "staff pack"},
                                      {"OW_Any", "Serve anyone"}}}});
    }
    void TearDown() override {
        eng::Localization::Reset();
        EngineTest::TearDown();
    }
};

TEST_F(LocaleTaskTexts, TheLocaleHandlerFillsTaskDescriptions) {
    struct Case {
        VQStaticTaskInfoData row;
        std::string expected;
    };
    // Fills in the task type alone. Targets and overrides are added through cases.back(), so those
    // lines must stay directly below the push they complete.
    auto row = [](Task type) {
        VQStaticTaskInfoData r;
        r.TaskType = type;
        return r;
    };
    std::vector<Case> cases;
    cases.push_back(
        {row(Task::Task_PlaceStockOnShelf), "Put coffee beans on a shelf: coffee beans sell well"});
    cases.back().row.TargetInteractableType = T::FoodIngredient_CoffeeBean;
    cases.push_back({row(Task::Task_CheckoutCustomer), "Serve a latte"});
    cases.back().row.TargetRecipeType = R::CoffeeLatte;
    cases.push_back({row(Task::Task_CheckoutCustomer), "Serve {0}"});  // no target recipe
    cases.push_back({row(Task::Task_CheckoutCustomer), "Serve anyone"});
    // The override key replaces the term of the task type, so the missing recipe no longer
    // matters.
    cases.back().row.OverrideWhatToDo = "OW_Any";
    // Only {0} is filled in; other text in braces stays as written.
    cases.push_back({row(Task::Task_HireStaffTemporarily), "Hire a busser {for a day}"});
    cases.back().row.TargetStaffType = S::Busser1;
    cases.push_back({row(Task::Task_TapMenuForJuiceMachine), "Tap the juicer menu"});
    cases.push_back({row(Task::Task_UnlockServicePack), "Buy the staff pack"});
    cases.back().row.TargetOrderAppServiceType = DescriptorElement::VQOrderAppServiceType::StaffPack;
    cases.push_back({row(Task::Task_OpenCafe), "Task_OpenCafe"});  // a missing term shows its key
    cases.push_back({row(Task::Task_OpenCafe), "Missing_Override"});
    // A missing override shows its own key, not that of the task type.
    cases.back().row.OverrideWhatToDo = "Missing_Override";

    // Calling Instance first makes sure the handler exists before the one-argument form below
    // looks for it.
    const IVQTaskTexts& texts = *VQLocaleHandler::Instance();
    for (const Case& c : cases) {
        EXPECT_EQ(VQTaskType::DescriptionOfTask(&c.row), c.expected) << c.expected;
        EXPECT_EQ(VQTaskType::DescriptionOfTask(&c.row, texts), c.expected) << c.expected;
    }
    EXPECT_EQ(VQTaskType::DescriptionOfTask(nullptr), "");
}

TEST_F(LocaleTaskTexts, RecipeListsJoinLocalisedNamesInOrder) {
    const std::vector<R> one = {R::CoffeeLatte};
    // No handler exists yet, so the text is empty although the latte's term is loaded. An earlier
    // test must not leave a handler behind.
    EXPECT_EQ(VQStaticDataRecipeInfo::UtilRecipeListToString(&one), "");
    EXPECT_FALSE(VQLocaleHandler::HasInstance()) << "a look-up does not make the texts front door";
    VQLocaleHandler::Instance();  // as the start-up does
    // The repeated latte shows that order and duplicates are kept; the espresso has no term and
    // appears as its key.
    const std::vector<R> recipes = {R::CoffeeLatte, R::CoffeeEspresso, R::CoffeeLatte};
    EXPECT_EQ(VQStaticDataRecipeInfo::UtilRecipeListToString(&recipes),
              "a latte, RecipeNameEspresso, a latte");
    const std::vector<R> none;
    EXPECT_EQ(VQStaticDataRecipeInfo::UtilRecipeListToString(&none), "");
    EXPECT_EQ(VQStaticDataRecipeInfo::UtilRecipeListToString(nullptr), "");
}

}  // namespace
}  // namespace cafe
