/*
 * Exercises the static tables one at a time, without a hub: rows go in through SetRows, some
 * tables then build their look-ups in InitializeData, and the answers are compared with worked
 * values. Much of it is about empty rows, repeated keys and unknown keys, which the tables treat
 * differently. Some keep the first row of a key and others the last, and some stop reading at an
 * empty row. Unknown keys give a fallback such as 0, None or a null pointer, depending on the
 * look-up.
 */
#include <gtest/gtest.h>

#include <map>

#include "game/data/static/VQStaticDataAssets.h"

namespace cafe {
namespace {

using T = VQInteractableType::VQType;
using R = VQInteractableType::VQRecipeType;
using S = VQInteractableType::VQContainerSpaceType;

// By default the cafe is open from 8:00 up to, but not including, 22:00. With equal opening and
// closing hours it is closed even at 8:00, so equal values do not mean open round the clock.
TEST(StaticDataCafeOption, OpeningTimeIncludesTheWholeClosingHour) {
    VQStaticDataCafeOption option;
    const auto at = [](int h, int m) { return eng::TimeSpan::FromMinutes(h * 60 + m); };
    EXPECT_TRUE(option.IsTimeInCafeOpeningTime(at(8, 0)));
    EXPECT_TRUE(option.IsTimeInCafeOpeningTime(at(21, 30)));
    EXPECT_FALSE(option.IsTimeInCafeOpeningTime(at(7, 59)));
    EXPECT_FALSE(option.IsTimeInCafeOpeningTime(at(22, 0)));
    option.ClosingHour = option.OpeningHour;
    EXPECT_FALSE(option.IsTimeInCafeOpeningTime(at(8, 0)));
}

// The three times differ, which shows where an answer comes from: water gives the 2.5 of milk and
// apple the juice time of 4. Orange has no pouring time and ice no drip time, so both answer 1.
TEST(StaticDataCafeOption, WaterPoursForTheMilkTimeAndUnknownsTakeOneSecond) {
    VQStaticDataCafeOption option;
    option.PouringTimeMilk = 2.5f;
    option.PouringTimeCoffeeBean = 3.f;
    option.DripTimeJuice = 4.f;
    EXPECT_FLOAT_EQ(option.PouringTimeOf(T::FreeFoodIngredient_Water), 2.5f);
    EXPECT_FLOAT_EQ(option.PouringTimeOf(T::FoodIngredient_CoffeeBean), 3.f);
    EXPECT_FLOAT_EQ(option.PouringTimeOf(T::FoodIngredient_Orange), 1.f);
    EXPECT_FLOAT_EQ(option.DripTimeOf(T::FoodIngredient_Apple), 4.f);
    EXPECT_FLOAT_EQ(option.DripTimeOf(T::FreeFoodIngredient_Ice), 1.f);
}

TEST(StaticDataCafeSection, LevelsSortAndMissingLevelsAnswerTheirFallbacks) {
    VQStaticDataCafeSection sections;
    VQStaticDataCafeSection::Row r1, r2, r3, r2b;
    r1.SectionLevel = 1;
    r2.SectionLevel = 2;
    r2.PurchasePrice = 800.f;
    r3.SectionLevel = 3;
    r3.UnlockCashierDesk = T::CashierDesk_FrontDesk3;
    r2b.SectionLevel = 2;
    r2b.PurchasePrice = 900.f;
    sections.SetRows({r3, r1, std::nullopt, r2, r2b});
    // The list drops the empty row, sorts by level and keeps the repeated 2, while GetCount counts
    // distinct levels: four entries, but a count of 3. Code that walks the list can meet a level
    // twice.
    EXPECT_EQ(sections.GetAllCafeSections(), (std::vector<int>{1, 2, 2, 3}));
    EXPECT_EQ(sections.GetCount(), 3);
    EXPECT_EQ(sections.GetLastCafeSection(), 3);
    EXPECT_FLOAT_EQ(sections.GetUnlockPrice(2), 900.f) << "a later row of a level replaces the earlier";
    EXPECT_FLOAT_EQ(sections.GetUnlockPrice(7), 99999.f);
    EXPECT_EQ(sections.GetUnlockCafeLevelFor(7), 0);
    EXPECT_EQ(sections.GetUnlockCashierDeskOf(3), T::CashierDesk_FrontDesk3);
    EXPECT_EQ(sections.GetUnlockCashierDeskOf(9), T::None);
    EXPECT_FALSE(sections.IsSectionExist(4));
    EXPECT_EQ(&sections.GetAllCafeSections(), &sections.GetAllCafeSections());
    EXPECT_EQ(VQStaticDataCafeSection().GetLastCafeSection(), 0);
}

TEST(StaticDataCafeRatingAndService, MissingKeysAnswerZero) {
    VQStaticDataCafeRating rating;
    VQStaticDataCafeRating::Row a{DescriptorElement::VQCafeRatingFactorType::TotalSales, 0.f, 100.f};
    VQStaticDataCafeRating::Row b{DescriptorElement::VQCafeRatingFactorType::TotalSales, 5.f, 150.f};
    rating.SetRows({a, b});
    EXPECT_FLOAT_EQ(rating.GetMaxValueOf(DescriptorElement::VQCafeRatingFactorType::TotalSales), 150.f);
    EXPECT_FLOAT_EQ(rating.GetMinValueOf(DescriptorElement::VQCafeRatingFactorType::CafeSize), 0.f);
    EXPECT_FLOAT_EQ(rating.GetMaxValueOf(DescriptorElement::VQCafeRatingFactorType::CafeSize), 0.f);

    VQStaticDataCafeService services;
    VQStaticDataCafeService::Row drive;
    // The row names no service type, yet the look-up below finds it under DriveThru, which is
    // therefore the type a row has by default.
    drive.OpeningCost = 1500.f;
    services.SetRows({drive});
    EXPECT_FLOAT_EQ(services.GetOpeningCost(DescriptorElement::VQCafeServiceType::DriveThru), 1500.f);
    EXPECT_FLOAT_EQ(services.GetOpeningCost(DescriptorElement::VQCafeServiceType::Delivery), 0.f);
    EXPECT_EQ(services.GetUnlockLevelOf(DescriptorElement::VQCafeServiceType::Delivery), 0);
    EXPECT_EQ(services.GetServiceIcon(DescriptorElement::VQCafeServiceType::Delivery), "");
}

VQStaticDataInventoryItemInfo::Row Item(T type, S space, T plate, float price) {
    VQStaticDataInventoryItemInfo::Row row;
    row.Inventory = type;
    row.SpaceType = space;
    row.PlateTypes = plate;
    row.UnitPrice = price;
    return row;
}

// Merges the tables in the order InventoryTables gives them. The cake is in two of them, and its
// furniture row wins as a whole: the price is 60 instead of 1.2, and the plate set is replaced,
// not joined, so the pastry plate is refused.
TEST(StaticDataInventory, LaterTablesReplaceEarlierRowsAndTheirPlateSets) {
    VQStaticDataAssets assets;
    assets.InventoryFood->SetRows({Item(T::FoodCake_Chocolate, S::Space3x3Wide, T::Plate_Pastry, 1.2f),
                                   std::nullopt,
                                   Item(T::FoodIngredient_Milk, S::Space4x2Medium, T::Plate_Fridge, 0.6f)});
    assets.InventoryFuniture->SetRows({Item(T::FoodCake_Chocolate, S::Space1x1, T::Plate_Fridge, 60.f)});
    VQStaticDataInventoryItemInfoWrapper wrapper;
    wrapper._Initialize(assets.InventoryTables());

    ASSERT_NE(wrapper.InventoryInfoItemOf(T::FoodCake_Chocolate), nullptr);
    EXPECT_FLOAT_EQ(wrapper.InventoryInfoItemOf(T::FoodCake_Chocolate)->UnitPrice, 60.f);
    EXPECT_EQ(*wrapper.GetAllPlateTypesToPlace(T::FoodCake_Chocolate), std::vector<T>{T::Plate_Fridge});
    EXPECT_TRUE(wrapper.CanPlaceInStorage(T::FoodCake_Chocolate, T::Plate_Fridge));
    EXPECT_FALSE(wrapper.CanPlaceInStorage(T::FoodCake_Chocolate, T::Plate_Pastry));
    EXPECT_FALSE(wrapper.CanPlaceInStorage(T::FoodIngredient_Milk, T::PlateContainerFridge_Small))
        << "a shelf is no plate";
    EXPECT_FALSE(wrapper.CanPlaceInStorage(T::None, T::Plate_Fridge));
    EXPECT_EQ(wrapper.InventoryInfoItemOf(T::FoodCake_Bundt), nullptr);
    EXPECT_EQ(wrapper.GetSpaceTypeOf(T::FoodCake_Bundt), S::None);
    EXPECT_EQ(wrapper.GetAllPlateTypesToPlace(T::FoodCake_Bundt), nullptr);
    // Space4x2Medium has 8 slots, so a box of milk costs 0.6 x 8 = 4.8.
    EXPECT_FLOAT_EQ(wrapper.GetPriceOfInventory(T::FoodIngredient_Milk), 0.6f * 8);

    // A second merge starts from scratch.
    wrapper._Initialize({assets.InventoryFood.get()});
    EXPECT_FLOAT_EQ(wrapper.InventoryInfoItemOf(T::FoodCake_Chocolate)->UnitPrice, 1.2f);
}

// The slot count follows from the space type: 4 slots x 4 = 16, no space gives 0 slots and a price
// of 0, and 12 slots x 0.5 = 6.
TEST(StaticDataInventory, BoxPriceIsUnitPriceTimesSlots) {
    EXPECT_FLOAT_EQ(Item(T::FoodCake_Cheese, S::Space2x2Narrow, T::Plate_Pastry, 4.f).BoxPrice(), 16.f);
    EXPECT_FLOAT_EQ(Item(T::FoodCake_Cheese, S::None, T::Plate_Pastry, 4.f).BoxPrice(), 0.f);
    EXPECT_FLOAT_EQ(Item(T::FoodCake_Cheese, S::SpaceCircle12Wide, T::Plate_Pastry, 0.5f).BoxPrice(), 6.f);
}

VQStaticDataRecipeInfo::Row Recipe(R type, std::vector<std::pair<T, int>> ingredients) {
    VQStaticDataRecipeInfo::Row row;
    row.RecipeType = type;
    for (auto [t, n] : ingredients)
        row.Ingredients.push_back({t, n});
    return row;
}

// The americano needs 2 beans and some water. The stock maps do not mention water, yet 2 beans are
// enough and 1 is not. An empty or null stock fails, as the beans are still missing.
TEST(StaticDataRecipes, StockChecksSkipWaterAndIceAndCountEveryOtherLine) {
    VQStaticDataRecipeInfo recipes;
    recipes.SetRows(
        {Recipe(R::CoffeeAmericano, {{T::FreeFoodIngredient_Water, 1}, {T::FoodIngredient_CoffeeBean, 2}}),
         Recipe(R::CoffeeLatte, {}), std::nullopt, Recipe(R::CakeChocolate, {{T::FoodCake_Chocolate, 1}})});
    recipes.InitializeData();
    const std::map<T, int> twoBeans{{T::FoodIngredient_CoffeeBean, 2}};
    const std::map<T, int> oneBean{{T::FoodIngredient_CoffeeBean, 1}};
    const std::map<T, int> empty;
    EXPECT_TRUE(recipes.HasAllStockForRecipe(R::CoffeeAmericano, &twoBeans));
    EXPECT_FALSE(recipes.HasAllStockForRecipe(R::CoffeeAmericano, &oneBean));
    EXPECT_FALSE(recipes.HasAllStockForRecipe(R::CoffeeAmericano, &empty));
    const std::map<T, int>* none = nullptr;
    EXPECT_FALSE(recipes.HasAllStockForRecipe(R::CoffeeAmericano, none));
    EXPECT_EQ(recipes.RecipeInfoOf(R::CoffeeLatte), nullptr) << "a row without ingredients is no recipe";
    EXPECT_EQ(recipes.RecipeInfoOf(R::None), nullptr);
    // The item must make up the recipe alone: the cake does, while beans appear only beside water.
    // The cake row follows an empty row, so this table skips such a row and reads on.
    EXPECT_EQ(recipes.RecipeTypeByOneItem(T::FoodCake_Chocolate), R::CakeChocolate);
    EXPECT_EQ(recipes.RecipeTypeByOneItem(T::FoodIngredient_CoffeeBean), R::None);

    const std::map<T, int> stock{{T::FoodIngredient_CoffeeBean, 5}, {T::FoodCake_Chocolate, 1}};
    EXPECT_EQ(recipes.GetAvailableRecipes(&stock), (std::vector<R>{R::CoffeeAmericano, R::CakeChocolate}));
    EXPECT_TRUE(recipes.GetAvailableRecipes(&empty).empty());
}

// The table does not know which menus are acquired; it asks a query set from outside, and without
// one no recipe counts. Here the query accepts the latte alone, so the espresso is left out
// although it uses beans too.
TEST(StaticDataRecipes, IngredientLookupsNeedTheCafesAcquiredMenus) {
    VQStaticDataRecipeInfo recipes;
    recipes.SetRows(
        {Recipe(R::CoffeeEspresso, {{T::FoodIngredient_CoffeeBean, 1}}),
         Recipe(R::CoffeeLatte, {{T::FoodIngredient_CoffeeBean, 1}, {T::FoodIngredient_Milk, 1}})});
    recipes.InitializeData();
    EXPECT_FALSE(recipes.HasRecipeUsingIngredient(T::FoodIngredient_Milk))
        << "no cafe records: nothing acquired";
    recipes.SetMenuAcquiredQuery([](R r) { return r == R::CoffeeLatte; });
    EXPECT_TRUE(recipes.HasRecipeUsingIngredient(T::FoodIngredient_Milk));
    EXPECT_EQ(recipes.GetAvailableRecipeWithIngredient(T::FoodIngredient_CoffeeBean),
              std::vector<R>{R::CoffeeLatte});
    // This look-up ignores the query, so both recipes count. For an ingredient without recipes it
    // returns a null pointer, not an empty list.
    EXPECT_EQ(recipes.GetAllRecipesUsingIngredient(T::FoodIngredient_CoffeeBean)->size(), 2u);
    EXPECT_EQ(recipes.GetAllRecipesUsingIngredient(T::FoodCake_Cheese), nullptr);
}

// Without rows the default multipliers apply: the market price is 1.5 x 2 = 3, and the highest
// price is 0.333 x 8 = 2.664, rounded to 2.66.
TEST(StaticDataPrices, MenuPricesUseOverridesAndRoundToCents) {
    VQStaticDataMenuPriceOption prices;
    EXPECT_FLOAT_EQ(prices.MarketPriceOf(R::CoffeeEspresso, 1.5f), 3.f);
    EXPECT_FLOAT_EQ(prices.MaxPriceOf(R::CoffeeEspresso, 0.333f), 2.66f);
    // This row leaves its multiplier at 0, and that 0 is used as given, not taken for unset. The
    // next row names no recipe, so its 5 has no effect and the latte stays at 3.
    VQStaticDataMenuPriceOption::Row zero;
    zero.RecipeType = R::CoffeeEspresso;
    VQStaticDataMenuPriceOption::Row ignored;
    ignored.MarketPriceMultiplier = 5.f;
    prices.SetRows({zero, ignored});
    EXPECT_FLOAT_EQ(prices.MarketPriceOf(R::CoffeeEspresso, 1.5f), 0.f);
    EXPECT_FLOAT_EQ(prices.MarketPriceOf(R::CoffeeLatte, 1.5f), 3.f);
}

// At the default prices a wait of 10 costs 1 energy, and 10.5 gives 1.05, which is rounded up to
// 2.
TEST(StaticDataPrices, EnergyPricesAreCeilings) {
    VQStaticDataPriceInfo energy;
    EXPECT_EQ(energy.EnergyPriceForSpeedUp(0.0), 0);
    EXPECT_EQ(energy.EnergyPriceForSpeedUp(10.0), 1);
    EXPECT_EQ(energy.EnergyPriceForSpeedUp(10.5), 2);
    EXPECT_EQ(energy.EnergyPriceForSpeedUp(1e300), INT32_MAX) << "huge waits clamp instead of overflowing";
    // The ceiling ignores a stray 0.004 but charges for a full cent, so 2.004 gives 2 and 2.01
    // gives 3. A negative amount costs nothing.
    EXPECT_EQ(energy.EnergyForMoney(2.004f), 2);
    EXPECT_EQ(energy.EnergyForMoney(2.01f), 3);
    EXPECT_EQ(energy.EnergyForMoney(-1.f), 0);
    EXPECT_FLOAT_EQ(energy.MoneyForEnergy(3), 3.f);
    energy.SetPrices(0.0, 0.f);
    EXPECT_EQ(energy.EnergyPriceForSpeedUp(50.0), 0);
    EXPECT_EQ(energy.EnergyForMoney(5.f), 0);
}

// Levels count from 1, so level 2 reads the second entry and costs 100. Levels outside the table,
// here 0 and 4, cost 0, and the action speed at level 0 is 1.
TEST(StaticDataStaff, UpgradeLevelsAndFallbacks) {
    using Staff = DescriptorElement::VQStaffType;
    VQStaticDataStaffInfo staff;
    VQStaticDataStaffInfo::Row barista;
    barista.StaffType = Staff::Barista1;
    barista.UpgradeInfo = {{0.f, 1.0f}, {100.f, 1.2f}, {250.f, 1.5f}};
    VQStaticDataStaffInfo::Row duplicate = barista;
    duplicate.UnlockCafeLevel = 9;
    VQStaticDataStaffInfo::Row busser;
    busser.StaffType = Staff::Busser1;
    staff.SetRows({barista, duplicate, std::nullopt, busser});
    staff.InitializeData();

    EXPECT_FLOAT_EQ(staff.UpgradingPriceOf(Staff::Barista1, 0), 0.f);
    EXPECT_FLOAT_EQ(staff.UpgradingPriceOf(Staff::Barista1, 2), 100.f);
    EXPECT_FLOAT_EQ(staff.UpgradingPriceOf(Staff::Barista1, 4), 0.f);
    EXPECT_EQ(staff.GetMaxUpgradeLevelOf(Staff::Barista1), 3);
    EXPECT_FLOAT_EQ(staff.GetActionSpeedOf(Staff::Barista1, 0), 1.f);
    // A delta is the gain over the level before: 1.2 - 1.0 = 0.2 and 1.5 - 1.2 = 0.3. Level 1 has
    // no level before it and gives its whole speed. The subtractions are inexact in float, hence
    // the tolerance.
    EXPECT_FLOAT_EQ(staff.GetSpeedDeltaOf(Staff::Barista1, 1), 1.0f);
    EXPECT_NEAR(staff.GetSpeedDeltaOf(Staff::Barista1, 2), 0.2f, 1e-6f);
    EXPECT_NEAR(staff.GetSpeedDeltaOf(Staff::Barista1, 3), 0.3f, 1e-6f);
    EXPECT_FLOAT_EQ(staff.GetSpeedDeltaOf(Staff::Barista1, 0), 0.f);
    EXPECT_EQ(staff.UnlockCafeLevelOf(Staff::Barista1), 1) << "the first row of a type wins";
    EXPECT_FLOAT_EQ(staff.GetStaffMoveSpeed(Staff::Barista1, 3), 1.5f * 1.5f);
    // Rows after an empty row are never cached.
    EXPECT_EQ(staff.GetMaxUpgradeLevelOf(Staff::Busser1), 0);
    EXPECT_EQ(staff.UnlockCafeLevelOf(Staff::Barista3), 1);
    EXPECT_FLOAT_EQ(staff.GetStaffBaseMoveSpeed(Staff::Barista3), 1.f);
    EXPECT_EQ(staff.PermanantHirePriceOf(Staff::Barista3), 0);
}

// Events open once their level is reached and come back in level order, not row order: level 9
// gives the level 6 skin before the level 8 one. Of two events at the same level only the first
// row opens. Ordinary skins also keep their first row, so the price stays 250 and not 999.
TEST(StaticDataSkin, EventsOpenByLevelAndTheFirstRowWins) {
    using Skin = DescriptorElement::VQSkinType;
    VQStaticDataSkin skins;
    VQStaticDataSkin::VQStaticDataSpecialEventSkinItem eight{Skin::Staff5, 8, 50, 100};
    VQStaticDataSkin::VQStaticDataSpecialEventSkinItem six{Skin::Cafe6, 6, 30, 100};
    VQStaticDataSkin::VQStaticDataSpecialEventSkinItem sameLevel{Skin::CafeFloor6, 6, 30, 100};
    VQStaticDataSkin::VQStaticDataSkinItem first{Skin::Cafe2, "", 250.f, 2, 0};
    VQStaticDataSkin::VQStaticDataSkinItem second{Skin::Cafe2, "", 999.f, 2, 0};
    skins.SetRows({eight, six, sameLevel}, {first, std::nullopt, second});
    EXPECT_TRUE(skins.SpecialEventSkinToOpen(5).empty());
    EXPECT_EQ(skins.SpecialEventSkinToOpen(7), std::vector<Skin>{Skin::Cafe6});
    EXPECT_EQ(skins.SpecialEventSkinToOpen(9), (std::vector<Skin>{Skin::Cafe6, Skin::Staff5}));
    EXPECT_TRUE(skins.IsSkinUsedBySpecialEvent(Skin::CafeFloor6))
        << "stored for its skin though it opens nothing";
    EXPECT_FALSE(skins.IsSkinUsedBySpecialEvent(Skin::Cafe1));
    ASSERT_NE(skins.SkinDataOf(Skin::Cafe2), nullptr);
    EXPECT_FLOAT_EQ(skins.SkinDataOf(Skin::Cafe2)->SkinPurchasingPrice, 250.f);
    EXPECT_EQ(skins.SkinDataOf(Skin::Cafe3), nullptr);
}

TEST(StaticDataTablesMisc, TipBoxServicesTasksAndPriorities) {
    VQStaticDataTipBoxInfo tips;
    // The tip box table stops at the empty row, so the second desk gets the fallback of 100
    // instead of its own 70.
    tips.SetRows({VQStaticDataTipBoxInfo::Row{T::CashierDesk_DriveThru1, 150.f}, std::nullopt,
                  VQStaticDataTipBoxInfo::Row{T::CashierDesk_FrontDesk2, 70.f}});
    tips.InitializeData();
    EXPECT_FLOAT_EQ(tips.MaxTipBoxAmountOf(T::CashierDesk_DriveThru1), 150.f);
    EXPECT_FLOAT_EQ(tips.MaxTipBoxAmountOf(T::CashierDesk_FrontDesk2), 100.f) << "after an empty row";

    VQStaticDataOrderAppService services;
    using Svc = DescriptorElement::VQOrderAppServiceType;
    services.SetRows({VQStaticDataOrderAppService::Row{Svc::StaffPack, "", 80, 2},
                      VQStaticDataOrderAppService::Row{Svc::StaffPack, "", 5, 9}});
    services.InitializeData();
    EXPECT_EQ(services.UsageEnergyOf(Svc::StaffPack), 80);
    EXPECT_EQ(services.UsageEnergyOf(Svc::CafeGrowthPack), 0);
    EXPECT_EQ(services.UnlockCafeLevelOf(Svc::CafeGrowthPack), 0);

    VQStaticDataTaskInfo tasks;
    VQStaticTaskInfoData task;
    task.TaskType = VQTaskType::VQTask::Task_OpenCafe;
    // The count includes the empty row. Reading that row, or an index below 0 or past the end,
    // gives a null pointer, so a loop over the count must test each result.
    tasks.SetRows({task, std::nullopt});
    EXPECT_EQ(tasks.GetTotalTaskCount(), 2);
    EXPECT_NE(tasks.TaskOf(0), nullptr);
    EXPECT_EQ(tasks.TaskOf(1), nullptr);
    EXPECT_EQ(tasks.TaskOf(-1), nullptr);
    EXPECT_EQ(tasks.TaskOf(2), nullptr);

    VQStaticDataRaycastPriority priority;
    // Priorities are positions counted from 1, so the sign gets 2. An unlisted type gets a number
    // far above the listed ones and sorts behind them in ascending order.
    priority.SetPriorityOrders({T::TipBox, T::SignBoard_Open, T::TipBox});
    priority.InitializeData();
    EXPECT_EQ(priority.GetPriorityOf(T::SignBoard_Open), 2);
    EXPECT_EQ(priority.GetPriorityOf(T::TipBox), 3) << "a type listed twice keeps its later position";
    EXPECT_EQ(priority.GetPriorityOf(T::TrashCan_TrashCan), 9999999);
}

}  // namespace
}  // namespace cafe
