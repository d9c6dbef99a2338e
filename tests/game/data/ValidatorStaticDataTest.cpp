/*
 * Checks that the validator finds nothing wrong in the shipped tables and pins each planted
 * mistake to its file, row and field. The fixture loads the shipped set, swaps in one table
 * written as JSON, then validates the set as a whole, so a case can also look for knock-on
 * findings in a table it left alone. Loader and validator findings share one report. Rows count
 * from zero in the file's own array, and kNoRow marks a finding that belongs to no single row.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "game/data/static/VQStaticDataLoader.h"
#include "game/data/static/VQStaticDataValidator.h"

namespace cafe {
namespace {

using L = VQStaticDataLoader;

// The environment variable wins over CAFE_SOURCE_ASSETS. Only an unset variable gives null; one
// set to an empty string still counts and yields an empty path.
std::filesystem::path AssetsRoot() {
    if (const char* dir = std::getenv("CAFE_ASSETS_DIR")) return dir;
    return CAFE_SOURCE_ASSETS;
}

TEST(ValidatorStaticData, ShippedTablesHaveNoContentProblems) {
    const VQStaticDataReport report = VQStaticDataValidator::ValidateFolder(AssetsRoot());
    EXPECT_TRUE(report.IsEmpty()) << report.ToString();
}

// The shipped tables with one file replaced, validated.
class ValidatorWithOneFile : public ::testing::Test {
protected:
    // Loading the shipped set uses a report of its own, so the returned one holds only what the
    // swapped table and the validation add. The check is an EXPECT because a fatal gtest ASSERT
    // cannot be used in a function that returns a value.
    VQStaticDataReport Validate(std::string_view file, std::string_view text) {
        VQStaticDataReport loadReport;
        VQStaticDataAssets assets = L::LoadAll(AssetsRoot(), loadReport);
        EXPECT_TRUE(loadReport.IsEmpty()) << loadReport.ToString();
        VQStaticDataReport report;
        // Must run before Validate, which reads the swapped table from assets. Both add to the
        // same report.
        L::LoadTable(assets, file, text, report);
        VQStaticDataValidator::Validate(assets, report);
        return report;
    }
};

TEST_F(ValidatorWithOneFile, RowsAreNamedByTheirPlaceInTheFileAfterRowsLeftOut) {
    // Rows 0 and 2 are left out by the loader; the doubled skin is the file's row 4, the third
    // row kept.
    const auto report = Validate(L::kSkinFile, R"({"_skinItems": [
        7,
        {"SkinType": "Cafe1", "SkinTypeIcon": "i"},
        {"SkinType": "NoSuchSkin"},
        {"SkinType": "Cafe2", "SkinTypeIcon": "i"},
        {"SkinType": "Cafe2", "SkinTypeIcon": ""}]})");
    // The kept rows are 1, 3 and 4 of the file, so a count over kept rows would call the doubled
    // skin row 2. The finding has to say 4.
    EXPECT_TRUE(report.Has(L::kSkinFile, 4, "SkinType")) << report.ToString();
    EXPECT_TRUE(report.Has(L::kSkinFile, 4, "SkinTypeIcon")) << report.ToString();
    // Row 2 holds the unknown skin and may be named under SkinType for that alone. Only both
    // fields together would mean that the doubled skin was numbered by its place among the kept
    // rows.
    EXPECT_FALSE(report.Has(L::kSkinFile, 2, "SkinType") && report.Has(L::kSkinFile, 2, "SkinTypeIcon"));
}

TEST_F(ValidatorWithOneFile, DrinkMistakesAreReportedOnTheirRowAndField) {
    const auto report = Validate(L::kRecipeInfoFile, R"({"_recipes": [
        {"RecipeType": "CoffeeEspresso", "RecipeIcon": "i", "Ingredients": [{"IngredientType": "FoodIngredient_CoffeeBean"}]},
        {"RecipeType": "Smoothie_Mango", "RecipeIcon": "i", "Ingredients": [{"IngredientType": "FoodIngredient_Mango"},
                                                                          {"IngredientType": "FreeFoodIngredient_Ice"}]},
        {"RecipeType": "CoffeeMocha", "RecipeIcon": "i", "Ingredients": [{"IngredientType": "FoodIngredient_ChocorateSyrup"},
                                                                       {"IngredientType": "FoodIngredient_CoffeeBean"}]},
        {"RecipeType": "CoffeeCappuccino", "RecipeIcon": "i", "Ingredients": [{"IngredientType": "FoodIngredient_CinnamonPowder"}]},
        {"RecipeType": "CakeCheese", "RecipeIcon": "i", "Ingredients": [{"IngredientType": "FoodCake_Carrot"}]},
        {"RecipeType": "CoffeeLatte", "RecipeIcon": "i", "RecipeAdditionalIngredientPrice": 0.605,
         "Ingredients": [{"IngredientType": "FoodIngredient_CoffeeBean", "IngredientCount": 2}]}]})");
    // The path carries the index inside the ingredient list: the mango is entry 0, the ice entry
    // 1.
    EXPECT_TRUE(report.Has(L::kRecipeInfoFile, 1, "Ingredients[1].IngredientType")) << report.ToString();
    // The syrup is an after-mix ingredient, and the coffee bean follows it. The finding lands on
    // the bean at index 1, the entry that comes too late, and not on the syrup.
    EXPECT_TRUE(report.Has(L::kRecipeInfoFile, 2, "Ingredients[1].IngredientType")) << "after-mix goes last";
    // Cinnamon powder is handled after the mix, so with nothing else listed the finding is on the
    // whole list, not on one entry.
    EXPECT_TRUE(report.Has(L::kRecipeInfoFile, 3, "Ingredients")) << "nothing to mix";
    EXPECT_TRUE(report.Has(L::kRecipeInfoFile, 4, "Ingredients")) << "a product sells its own item";
    // 0.605 is 60.5 cents, which is no whole number of cents.
    EXPECT_TRUE(report.Has(L::kRecipeInfoFile, 5, "RecipeAdditionalIngredientPrice"));
    EXPECT_TRUE(report.Has(L::kRecipeInfoFile, 5, "Ingredients[0].IngredientCount"));
    // The table names six recipes, far fewer than the vocabulary has. An absent recipe has no row
    // to point at, hence kNoRow.
    EXPECT_TRUE(report.Has(L::kRecipeInfoFile, VQStaticDataReport::kNoRow, "_recipes")) << "missing recipes";
    // Row 0 is the control: a check that fired on each row would be caught here.
    EXPECT_FALSE(report.Has(L::kRecipeInfoFile, 0, "Ingredients"));
}

TEST_F(ValidatorWithOneFile, InventoryRowsThatCannotBeStockedAreReported) {
    const auto report = Validate(L::kInventoryFoodFile, R"({"_inventoryItems": [
        {"Inventory": "FoodIngredient_CoffeeBean", "InventoryIcon": "i", "DeliveryBox": "ContainerBox_BoxItemSmall",
         "SpaceType": "None", "PlateTypes": "Plate_BeanShelf", "UnitPrice": 0.4},
        {"Inventory": "FoodCake_Cheese", "InventoryIcon": "i", "DeliveryBox": "ContainerBox_BoxFurnitureSmall",
         "SpaceType": "Space2x2Wide", "PlateTypes": "PlateContainerPastryCase_PastryCase", "UnitPrice": 1.405},
        {"Inventory": "FoodCake_Chocolate", "InventoryIcon": "i", "DeliveryBox": "ContainerBox_BoxItemSmall",
         "SpaceType": "Space3x3Wide", "PlateTypes": "Plate_Pastry", "UnitPrice": 1.2},
        null,
        {"Inventory": "Table_TableAnd2Chair", "InventoryIcon": "i", "DeliveryBox": "ContainerBox_BoxFurnitureSmall",
         "SpaceType": "Space1x1", "UnitPrice": 60}]})");
    EXPECT_TRUE(report.Has(L::kInventoryFoodFile, 0, "SpaceType")) << report.ToString();
    EXPECT_TRUE(report.Has(L::kInventoryFoodFile, 1, "SpaceType")) << "2x2 layouts stay out of content";
    EXPECT_TRUE(report.Has(L::kInventoryFoodFile, 1, "PlateTypes")) << "a shelf is no plate";
    // 1.405 is 140.5 cents, the same whole-cent rule as for recipe prices.
    EXPECT_TRUE(report.Has(L::kInventoryFoodFile, 1, "UnitPrice")) << "sub-cent price";
    // A null entry has no fields, so the field is empty. It still takes up an index, which makes
    // the table row after it number 4.
    EXPECT_TRUE(report.Has(L::kInventoryFoodFile, 3, ""));
    EXPECT_TRUE(report.Has(L::kInventoryFoodFile, 4, "Inventory")) << "furniture in the food table";
    EXPECT_TRUE(report.Has(L::kInventoryFoodFile, VQStaticDataReport::kNoRow, "_inventoryItems"));
    // Plate_Pastry is accepted here, against the pastry case that row 1 names as its plate.
    EXPECT_FALSE(report.Has(L::kInventoryFoodFile, 2, "PlateTypes"));
    // The first place-stock task no longer matches the bean box, whose layout has no slots now.
    EXPECT_TRUE(report.Has(L::kTaskInfoFile, 4, "TotalCount"));
}

TEST_F(ValidatorWithOneFile, ServiceAndStaffRowsThatBlockProgressAreReported) {
    auto report = Validate(L::kOrderAppServiceFile, R"({"_serviceInfo": [
        {"ServiceType": "CleanupEmptyBox", "EnergyPerOne": 1}, null, {"ServiceType": "StaffPack", "EnergyPerOne": 80}]})");
    EXPECT_TRUE(report.Has(L::kOrderAppServiceFile, 1, "")) << report.ToString();
    EXPECT_TRUE(report.Has(L::kOrderAppServiceFile, VQStaticDataReport::kNoRow, "_serviceInfo"));

    // Each call to Validate reloads the shipped tables, so the broken service table from the first
    // half is gone by now.
    report = Validate(L::kStaffInfoFile, R"({"_staffInfo": [{"StaffType": "Barista1", "SpriteStaffIcon": "i",
        "UpgradeInfo": [{"UpgradePrice": 0}]}, {"StaffType": "Barista1", "SpriteStaffIcon": "i",
        "UpgradeInfo": [{"UpgradePrice": 0}]}]})");
    // Both rows name Barista1, and the repeat is the one reported.
    EXPECT_TRUE(report.Has(L::kStaffInfoFile, 1, "StaffType")) << report.ToString();
    EXPECT_TRUE(report.Has(L::kStaffInfoFile, VQStaticDataReport::kNoRow, "_staffInfo"));
}

// Rows 3 to 6 each ask for something that no row of this list brings about: an open drive-through,
// the staff pack, a juice machine, a basket. Moving or adding rows can therefore change what the
// later ones report.
TEST_F(ValidatorWithOneFile, TaskChainMistakesAreReported) {
    const auto report = Validate(L::kTaskInfoFile, R"({"_tasks": [
        {"TaskType": "Task_TutorialTaskGoal", "TotalCount": 1},
        {"TaskType": "Task_PlaceStockOnShelf", "TotalCount": 9, "TargetInteractableType": "FoodIngredient_CoffeeBean"},
        {"TaskType": "Task_OrderInventory", "TotalCount": 1, "TargetInteractableType": "FoodCake_Chocolate",
         "ShowIndicator": false},
        {"TaskType": "Task_CheckoutCustomer", "TotalCount": 1, "TargetInteractableType": "CashierDesk_DriveThru1"},
        {"TaskType": "Task_HireStaffTemporarily", "TotalCount": 1, "TargetStaffType": "Barista1"},
        {"TaskType": "Task_TapMenuForJuiceMachine", "TotalCount": 1},
        {"TaskType": "Task_PlaceStockOnShelf", "TotalCount": 1, "TargetInteractableType": "FoodIngredient_Orange"},
        {"TaskType": "Task_AcquireLicence", "TotalCount": 0}]})");
    const auto f = L::kTaskInfoFile;
    EXPECT_TRUE(report.Has(f, 0, "TaskType")) << report.ToString();
    // The row asks for 9 placements against the 12 that fit. The box layout comes from the shipped
    // inventory table, which stays in place here.
    EXPECT_TRUE(report.Has(f, 1, "TotalCount")) << "the bean box holds 12";
    EXPECT_TRUE(report.Has(f, 2, "ShowIndicator")) << "the phone button would never show";
    // The row has neither a recipe nor an override text, and DescriptionOfTask leaves the
    // placeholder of such a checkout unfilled.
    EXPECT_TRUE(report.Has(f, 3, "OverrideWhatToDo"));
    EXPECT_TRUE(report.Has(f, 3, "TargetInteractableType")) << "drive-through not opened yet";
    EXPECT_TRUE(report.Has(f, 4, "TaskType")) << "no staff pack yet";
    EXPECT_TRUE(report.Has(f, 5, "TaskType")) << "no juice machine placed";
    EXPECT_TRUE(report.Has(f, 6, "TargetInteractableType")) << "no basket in the cafe";
    EXPECT_TRUE(report.Has(f, 7, "TaskType"));
    EXPECT_TRUE(report.Has(f, 7, "TotalCount"));
}

TEST_F(ValidatorWithOneFile, OptionRatingAndSkinMistakesAreReported) {
    auto report =
        Validate(L::kCafeOptionFile, R"({"OpeningHour": 8, "ClosingHour": 24, "DripTimeJuice": 0})");
    // The options are one object and not a list, so their findings carry the key and no row.
    EXPECT_TRUE(report.Has(L::kCafeOptionFile, VQStaticDataReport::kNoRow, "ClosingHour"))
        << report.ToString();
    EXPECT_TRUE(report.Has(L::kCafeOptionFile, VQStaticDataReport::kNoRow, "DripTimeJuice"));

    report = Validate(L::kCafeRatingFile,
                      R"({"_ratingFactor": [{"RatingFactor": "TotalSales", "MinValue": 5, "MaxValue": 5}]})");
    // With minimum and maximum both 5 the range is empty; the finding is put on the upper bound.
    EXPECT_TRUE(report.Has(L::kCafeRatingFile, 0, "MaxValue")) << report.ToString();
    EXPECT_TRUE(report.Has(L::kCafeRatingFile, VQStaticDataReport::kNoRow, "_ratingFactor"));

    report = Validate(L::kSkinFile, R"({"_skinItems": [], "_specialEventSkins": [
        {"MainSkinType": "Cafe6", "CafeLevelToOpen": 6}, {"MainSkinType": "Staff5", "CafeLevelToOpen": 6}]})");
    // _skinItems is empty, so row 1 is the second special skin. Both skins open at level 6, and
    // the later one is named.
    EXPECT_TRUE(report.Has(L::kSkinFile, 1, "CafeLevelToOpen")) << report.ToString();
    EXPECT_TRUE(report.Has(L::kSkinFile, VQStaticDataReport::kNoRow, "_skinItems"));
}

}  // namespace
}  // namespace cafe
