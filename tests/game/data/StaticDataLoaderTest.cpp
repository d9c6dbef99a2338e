/*
 * Checks how JSON tables become static data: what is accepted, what is reported, and which
 * defaults remain when input is bad. The loader tests pass text to LoadTable with a fresh set of
 * assets and a report, then compare the reported file, row and field with the values that ended up
 * in the table. Two tests load a whole folder, one missing and one with the shipped data. The last
 * part covers the hub component that serves loaded tables through a single instance.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/GameObject.h"
#include "game/data/static/VQStaticData.h"
#include "game/data/static/VQStaticDataLoader.h"

namespace cafe {
namespace {

using L = VQStaticDataLoader;
using T = VQInteractableType::VQType;

// The environment variable wins over the path fixed at build time. Only a null result is tested,
// so a variable set to an empty string still counts as set.
std::filesystem::path AssetsRoot() {
    if (const char* dir = std::getenv("CAFE_ASSETS_DIR")) return dir;
    return CAFE_SOURCE_ASSETS;
}

TEST(StaticDataLoader, ReadsMemberNamesAndKeepsDefaultsForOmittedFields) {
    VQStaticDataAssets assets;
    VQStaticDataReport report;
    ASSERT_TRUE(L::LoadTable(assets, L::kInventoryFoodFile, R"({"_inventoryItems": [
        {"Inventory": "FoodIngredient_CoffeeBean", "SpaceType": "Space4x3Narrow", "PlateTypes": "Plate_BeanShelf",
         "UnitPrice": 0.4},
        null,
        {"Inventory": "FoodCake_Cheese"}]})",
                             report));
    EXPECT_TRUE(report.IsEmpty()) << report.ToString();
    const auto& rows = assets.InventoryFood->InventoryItems();
    // The null entry keeps its place as an empty row, so row indexes still match positions in the
    // file and callers must check each row for a value.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->SpaceType, VQInteractableType::VQContainerSpaceType::Space4x3Narrow);
    EXPECT_EQ(rows[0]->PlateTypes, T::Plate_BeanShelf);
    EXPECT_FALSE(rows[1].has_value()) << "null is an empty row";
    // This row gives nothing but its key, so the space type and the duration of 5 come from the
    // row's defaults.
    EXPECT_EQ(rows[2]->SpaceType, VQInteractableType::VQContainerSpaceType::Space3x3Narrow);
    EXPECT_FLOAT_EQ(rows[2]->DeliveryDuration, 5.f);
}

TEST(StaticDataLoader, BadFieldsAreReportedWithFileRowAndFieldAndKeepTheirDefaults) {
    VQStaticDataAssets assets;
    VQStaticDataReport report;
    // Row 0 has a valid key but several bad fields, rows 1 to 3 have an unusable key or are not
    // objects, and row 4 is good.
    L::LoadTable(assets, L::kStaffInfoFile, R"({"_staffInfo": [
        {"StaffType": "Barista1", "PermanantHireEnergyPrice": "lots", "UnlockCafeLevel": 2.5, "Colour": 1,
         "UpgradeInfo": [{"UpgradePrice": 0, "StaffSpeed": 1}, {"UpgradePrice": 100, "StaffSped": 1.2}]},
        {"StaffType": "Barista9", "UnlockCafeLevel": 4},
        {"StaffType": 101},
        7,
        {"StaffType": "Busser1"}]})",
                 report);
    EXPECT_TRUE(report.Has(L::kStaffInfoFile, 0, "PermanantHireEnergyPrice")) << report.ToString();
    EXPECT_TRUE(report.Has(L::kStaffInfoFile, 0, "UnlockCafeLevel"));
    EXPECT_TRUE(report.Has(L::kStaffInfoFile, 0, "Colour"));
    // Problems in nested lists carry the path to the element, here the second upgrade.
    EXPECT_TRUE(report.Has(L::kStaffInfoFile, 0, "UpgradeInfo[1].StaffSped"));
    EXPECT_TRUE(report.Has(L::kStaffInfoFile, 1, "StaffType")) << "an unknown member name";
    EXPECT_TRUE(report.Has(L::kStaffInfoFile, 2, "StaffType")) << "numbers are not accepted for enums";
    EXPECT_TRUE(report.Has(L::kStaffInfoFile, 3, ""));

    const auto& rows = assets.StaffInfo->Rows();
    // Five entries leave two rows, the file's rows 0 and 4. Report rows count positions in the
    // file, so they no longer match indexes in this list: rows[1] below is file row 4.
    ASSERT_EQ(rows.size(), 2u) << "rows with a bad key are left out rather than filed under a default key";
    // "lots" and 2.5 were refused, so the defaults 200 and 1 remain.
    EXPECT_EQ(rows[0]->PermanantHireEnergyPrice, 200);
    EXPECT_EQ(rows[0]->UnlockCafeLevel, 1);
    // The misspelt field does not cost the second upgrade its place, so the levels keep their
    // numbering.
    EXPECT_EQ(rows[0]->UpgradeInfo.size(), 2u);
    EXPECT_EQ(rows[1]->StaffType, DescriptorElement::VQStaffType::Busser1);
}

TEST(StaticDataLoader, NumbersBeyondTheFieldsRangeAreReportedAndKeepTheDefault) {
    // The integer cases sit just outside the 32-bit range, which runs from -2147483648 to
    // 2147483647, or far beyond it. The float cases exceed the largest float, about 3.4028e38.
    struct Case {
        const char* field;
        const char* value;
    } cases[] = {
        {"UnlockCafeLevel", "18446744073709551615"},  // would wrap to -1 as a signed read
        {"UnlockCafeLevel", "9223372036854775807"},
        {"UnlockCafeLevel", "2147483648"},
        {"UnlockCafeLevel", "-2147483649"},
        {"UnitPrice", "1e39"},  // a float would be infinity
        {"UnitPrice", "-1e39"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " = " + c.value);
        VQStaticDataAssets assets;
        VQStaticDataReport report;
        // Splices a single bad field into a row whose key is valid, so the row itself survives and
        // its defaults can be inspected.
        const std::string text = std::string(R"({"_inventoryItems": [{"Inventory": "FoodCake_Cheese", ")") +
                                 c.field + "\": " + c.value + "}]}";
        L::LoadTable(assets, L::kInventoryFoodFile, text, report);
        ASSERT_TRUE(report.Has(L::kInventoryFoodFile, 0, c.field)) << report.ToString();
        EXPECT_NE(report.ToString().find("out of range"), std::string::npos) << report.ToString();
        const auto& rows = assets.InventoryFood->InventoryItems();
        ASSERT_EQ(rows.size(), 1u);
        // Compared with a freshly built row instead of literal numbers, so the test holds if a
        // default changes. Both fields are checked in every case, including the one the input left
        // out.
        EXPECT_EQ(rows[0]->UnlockCafeLevel, VQStaticDataInventoryItemInfo::Row{}.UnlockCafeLevel);
        EXPECT_EQ(rows[0]->UnitPrice, VQStaticDataInventoryItemInfo::Row{}.UnitPrice);
    }
    VQStaticDataAssets assets;
    VQStaticDataReport report;
    L::LoadTable(assets, L::kInventoryFoodFile,
                 R"({"_inventoryItems": [{"Inventory": "FoodCake_Cheese", "UnlockCafeLevel": 2147483647,
                     "UnitPrice": 3.4e38}]})",
                 report);
    EXPECT_TRUE(report.IsEmpty()) << "the largest values that fit are fine: " << report.ToString();
}

TEST(StaticDataLoader, BrokenFilesKeepTheWholeTableAtItsDefaults) {
    VQStaticDataAssets assets;
    VQStaticDataReport report;
    // Three different failures: text that ends too early, valid JSON whose root is not an object,
    // and a file name that no table has.
    EXPECT_FALSE(L::LoadTable(assets, L::kCafeOptionFile, R"({"OpeningHour": 9,)", report));
    EXPECT_FALSE(L::LoadTable(assets, L::kCafeOptionFile, "[1, 2]", report));
    EXPECT_FALSE(L::LoadTable(assets, "no_such_table.json", "{}", report));
    EXPECT_EQ(report.Problems().size(), 3u);
    // The broken text did contain an opening hour of 9, yet the default 8 stays, so a file that
    // fails to parse is not applied in part.
    EXPECT_EQ(assets.CafeOption->OpeningHour, 8);

    EXPECT_TRUE(L::LoadTable(assets, L::kRaycastPriorityFile,
                             R"({"_priorityOrders": ["TipBox", "Nope", "SignBoard_Open"]})", report));
    // A bad list element is reported by its index and skipped. Loading still succeeds, and the
    // remaining entries close up in order.
    EXPECT_TRUE(report.Has(L::kRaycastPriorityFile, 1, "_priorityOrders"));
    EXPECT_EQ(assets.RaycastPriority->PriorityOrders(), (std::vector<T>{T::TipBox, T::SignBoard_Open}));

    EXPECT_TRUE(L::LoadTable(assets, L::kColorOptionFile, R"({"OutlineInteractableColor": [1, 0]})", report));
    // Two numbers do not make a colour. The field sits at the top level, so the report carries the
    // no-row marker.
    EXPECT_TRUE(report.Has(L::kColorOptionFile, VQStaticDataReport::kNoRow, "OutlineInteractableColor"));
    EXPECT_EQ(assets.ColorOption->OutlineInteractableColor, eng::Color(0.f, 1.f, 0.f, 1.f));
}

TEST(StaticDataLoader, MissingFolderReportsEveryFileAndAnswersFallbacks) {
    VQStaticDataReport report;
    const auto assets = L::LoadAll("/nonexistent/assets", report);
    EXPECT_EQ(report.Problems().size(), 18u);
    // The tables exist even when nothing was loaded, so callers can query them and get a zero
    // count or a null row.
    EXPECT_EQ(assets.TaskInfo->GetTotalTaskCount(), 0);
    EXPECT_EQ(assets.RecipeInfo->RecipeInfoOf(VQInteractableType::VQRecipeType::CoffeeEspresso), nullptr);
}

TEST(StaticDataLoader, ShippedTablesLoadWithoutProblems) {
    VQStaticDataReport report;
    auto assets = L::LoadAll(AssetsRoot(), report);
    EXPECT_TRUE(report.IsEmpty()) << report.ToString();
    VQStaticDataInventoryItemInfoWrapper wrapper;
    // The wrapper answers lookups only after this call has given it the loaded rows.
    assets.Initialize(&wrapper);
    ASSERT_NE(wrapper.InventoryInfoItemOf(T::FoodIngredient_CoffeeBean), nullptr);
    EXPECT_EQ(VQInteractableType::ContainableCountOf(wrapper.GetSpaceTypeOf(T::FoodIngredient_CoffeeBean)),
              12);
    EXPECT_EQ(assets.StaffInfo->GetMaxUpgradeLevelOf(DescriptorElement::VQStaffType::Barista1), 5);
    EXPECT_EQ(assets.RaycastPriority->GetPriorityOf(T::CustomerPaymentType), 1);
    EXPECT_GT(assets.TaskInfo->GetTotalTaskCount(), 40);
}

// Remembers the objects it creates and destroys them after the test, because the hub's instance is
// global and a surviving one would make the next hub remove itself.
class StaticDataHub : public ::testing::Test {
protected:
    void TearDown() override {
        for (auto* go : _objects)
            eng::Object::Destroy(go);
    }
    VQStaticData* MakeHub(VQStaticDataAssets assets) {
        auto* go = eng::GameObject::Create("StaticData");
        _objects.push_back(go);
        go->AddComponent<VQStaticDataInventoryItemInfoWrapper>();
        // The tables must be in place before the hub wakes, so it is added to an inactive object.
        go->SetActive(false);
        auto* hub = go->AddComponent<VQStaticData>();
        hub->SetAssets(std::move(assets));
        go->SetActive(true);
        return hub;
    }
    std::vector<eng::GameObject*> _objects;
};

TEST_F(StaticDataHub, FirstHubServesTheTablesAndALaterCopyDestroysItself) {
    // Precondition: a hub left over from elsewhere would turn the one made below into the copy.
    EXPECT_FALSE(VQStaticData::HasInstance());
    VQStaticDataAssets assets;
    VQStaticDataInventoryItemInfo::Row beans;
    beans.Inventory = T::FoodIngredient_CoffeeBean;
    // The tables are filled before the move, since the assets belong to the hub afterwards.
    assets.InventoryFood->SetRows({beans});
    assets.CafeOption->OpeningHour = 7;
    VQStaticData* hub = MakeHub(std::move(assets));
    ASSERT_TRUE(VQStaticData::HasInstance());
    EXPECT_EQ(VQStaticData::Instance(), hub);
    ASSERT_NE(hub->InventoryItemInfo(), nullptr);
    EXPECT_NE(hub->InventoryItemInfo()->InventoryInfoItemOf(T::FoodIngredient_CoffeeBean), nullptr);
    EXPECT_EQ(hub->CafeOption()->OpeningHour, 7);

    VQStaticData* copy = MakeHub(VQStaticDataAssets());
    EXPECT_TRUE(copy->IsDestroyed());
    EXPECT_EQ(VQStaticData::Instance(), hub);
    // The copy came with default tables, where the hour is 8. Reading 7 shows that the first hub's
    // data was not replaced.
    EXPECT_EQ(VQStaticData::Instance()->CafeOption()->OpeningHour, 7);

    eng::Object::Destroy(hub->gameObject());
    EXPECT_FALSE(VQStaticData::HasInstance());
    // With the hub gone the accessor answers null and does not create a new one, so callers must
    // be ready for that.
    EXPECT_EQ(VQStaticData::Instance(), nullptr);
}

}  // namespace
}  // namespace cafe
