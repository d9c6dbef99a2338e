/*
 * Checks loaded designer tables for values and cross-references that would break play, and adds
 * what it finds to a report without changing a table. Validate first publishes the assets for row
 * numbering and collects every recipe ingredient, then runs the table checks one after another.
 * The inventory checks need that ingredient set, and the task check needs a lookup built over all
 * inventory tables. Checks go on after a problem where they can, so one run reports many.
 * ValidateFolder loads the tables first and puts loading and validation problems into the same
 * report.
 */
#include "game/data/static/VQStaticDataValidator.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>

#include "game/data/static/VQStaticDataLoader.h"
#include "game/data/vocabulary/VQEnumNames.h"

namespace cafe {

namespace {

using L = VQStaticDataLoader;
using T = VQInteractableType::VQType;
using R = VQInteractableType::VQRecipeType;
using Task = VQTaskType::VQTask;
using Staff = DescriptorElement::VQStaffType;
using Service = DescriptorElement::VQOrderAppServiceType;
using VT = VQInteractableType;
// The row value for problems that belong to a whole table, such as a missing row.
constexpr int kTable = VQStaticDataReport::kNoRow;

// The tables being validated, so a report names a row by its place in the file (the loader leaves
// broken rows out, so a row's place among the kept ones can differ). Set for one Validate call.
thread_local const VQStaticDataAssets* g_validated = nullptr;

// `kept` is the index among the loaded rows. Outside a Validate call there is no file to map to,
// so that index is returned unchanged.
int Place(std::string_view file, std::string_view list, size_t kept) {
    return g_validated != nullptr ? g_validated->RowPlaceInFile(file, list, kept) : static_cast<int>(kept);
}

template <class E>
std::string Name(E value) {
    const auto name = VQEnumNames::NameOf(value);
    // A value without a name is printed as its number, so a bad table entry can still be
    // recognised in the report.
    return name.empty() ? std::to_string(static_cast<int32_t>(value)) : std::string(name);
}

bool IsWholeCents(float money) {
    const double cents = static_cast<double>(money) * 100.0;
    // The tolerance absorbs float error: 0.1f times 100 is slightly above 10 and passes, while
    // 1.005 gives about 100.5 and fails. Infinity and NaN fail the finite test.
    return std::isfinite(cents) && std::abs(cents - std::round(cents)) < 1e-3;
}

void CheckCents(VQStaticDataReport& report, std::string_view file, int row, std::string_view field,
                float money) {
    if (!IsWholeCents(money))
        report.Add(file, row, field, "money must be whole cents, found " + std::to_string(money));
}

// The three lever predicates list what each drink machine can add; CheckRecipes picks one by the
// kind of drink.
bool IsCoffeeLeverIngredient(T t) {
    return t == T::FoodIngredient_CoffeeBean || t == T::FoodIngredient_Milk ||
           t == T::FreeFoodIngredient_Water || t == T::FoodIngredient_CinnamonPowder ||
           t == T::FoodIngredient_ChocorateSyrup;
}
bool IsJuiceLeverIngredient(T t) {
    return t == T::FoodIngredient_Orange || t == T::FoodIngredient_Apple;
}
bool IsBlenderLeverIngredient(T t) {
    return t == T::FoodIngredient_Strawberry || t == T::FoodIngredient_Mango;
}

// The item each product recipe sells as it lies on its plate.
const std::map<R, T>& ProductItems() {
    // Built once on first use. CheckRecipes also treats absence from this map as an error for a
    // recipe that is not a drink, so a new product recipe needs an entry here.
    static const std::map<R, T> items = {
        {R::SodaSoda, T::FoodBeverage_Soda},
        {R::CakeChocolate, T::FoodCake_Chocolate},
        {R::CakeCheese, T::FoodCake_Cheese},
        {R::CakeCarrot, T::FoodCake_Carrot},
        {R::CakeBundt, T::FoodCake_Bundt},
        {R::CakeCupCake1, T::FoodCake_CupCake1},
        {R::CakeCupCake2, T::FoodCake_CupCake2},
        {R::CroissantCroissant, T::FoodCroissant_Croissant},
        {R::DonutChoco, T::FoodDonut_Choco},
        {R::WaffleWaffle, T::FoodWaffle_Waffle},
        {R::MacaronMacaron, T::FoodMacaron_Macaron},
        {R::CookieChocolateChip, T::FoodCookie_ChocolateChip},
        {R::PieApple, T::FoodPie_Apple},
        {R::PieCherry, T::FoodPie_Cherry},
        {R::PuddingPudding1, T::FoodPudding_Pudding1},
        {R::PuddingPudding2, T::FoodPudding_Pudding2},
        {R::TartTart, T::FoodTart_Fruit},
        {R::SandChoco, T::FoodSand_Choco},
        {R::TumblerTumbler, T::ItemTumbler_Tumbler},
        {R::MugMug, T::ItemMug_Mug},
    };
    return items;
}

// The plate containers that carry each plate type.
std::vector<T> ContainersOfPlate(T plate) {
    switch (plate) {
        case T::Plate_BeanShelf:
            return {T::PlateContainerBeanShelf_BeanShelf};
        case T::Plate_Basket:
            return {T::PlateContainerBasket_Basket};
        case T::Plate_Fridge:
            return {T::PlateContainerFridge_Small, T::PlateContainerFridge_Medium};
        case T::Plate_Pastry:
            return {T::PlateContainerPastryCase_PastryCase};
        case T::Plate_ProductShelf:
            return {T::PlateContainerProductShelf_Shelf};
        default:
            // An empty result means that no container carries the plate, which the inventory check
            // reports and the task check treats as no container in the cafe.
            return {};
    }
}

// Furniture the cafe scene starts with.
bool IsSceneDefaultFurniture(T type) {
    // CheckTasks accepts these as present without an earlier furniture task, so the list has to
    // match the scene.
    return type == T::PlateContainerBeanShelf_BeanShelf || type == T::PlateContainerPastryCase_PastryCase ||
           type == T::PlateContainerFridge_Small || type == T::CoffeeMachine_CoffeeMachine;
}

void CheckCafeOption(const VQStaticDataCafeOption& o, VQStaticDataReport& report) {
    const auto f = L::kCafeOptionFile;
    // Hours 8 to 20 pass; 20 to 20 is reported, because an opening hour equal to the closing hour
    // leaves no open time.
    if (o.OpeningHour < 0 || o.OpeningHour >= o.ClosingHour) {
        report.Add(f, kTable, "OpeningHour", "must lie in 0..ClosingHour-1, or nobody ever comes");
    }
    if (o.ClosingHour > 23)
        report.Add(f, kTable, "ClosingHour", "hours count modulo 24: above 23 the day never ends");
    // Written as a negated comparison, here and in the checks below, so that NaN is reported as
    // well as zero and negative values.
    if (!(o.TimeSpeedForCafe > 0.f)) report.Add(f, kTable, "TimeSpeedForCafe", "must be above 0");
    // Equal bounds pass and simply fix the duration.
    if (o.EatingDurationAtTableMin > o.EatingDurationAtTableMax) {
        report.Add(f, kTable, "EatingDurationAtTableMin", "must not exceed EatingDurationAtTableMax");
    }
    if (o.DeliveryManSpawn_PeriodMin > o.DeliveryManSpawn_PeriodMax) {
        report.Add(f, kTable, "DeliveryManSpawn_PeriodMin", "must not exceed DeliveryManSpawn_PeriodMax");
    }
    // Pairs each value with its field name, so one loop can test all five and name the right
    // field.
    const std::pair<const char*, float> drips[] = {{"DripTimeCoffeeBean", o.DripTimeCoffeeBean},
                                                   {"DripTimeSteamMilk", o.DripTimeSteamMilk},
                                                   {"DripTimeWater", o.DripTimeWater},
                                                   {"DripTimeJuice", o.DripTimeJuice},
                                                   {"DripTimeSmoothie", o.DripTimeSmoothie}};
    for (const auto& [field, value] : drips) {
        if (!(value > 0.f)) report.Add(f, kTable, field, "must be above 0");
    }
    if (o.CustomerMaxPurchasableRecipeAtOnce < 1) {
        report.Add(f, kTable, "CustomerMaxPurchasableRecipeAtOnce", "must be at least 1");
    }
}

// Checks one inventory table. `belongs` says which types the table may hold, and
// `recipeIngredients` must already hold the ingredients of all recipes, or stock would be reported
// as unused.
void CheckInventoryTable(const VQStaticDataInventoryItemInfo& table, std::string_view file,
                         bool (*belongs)(T), const char* kind, const std::set<T>& recipeIngredients,
                         VQStaticDataReport& report) {
    std::set<T> seen;
    int index = 0;
    for (const auto& row : table.InventoryItems()) {
        // The index advances before any `continue`, so skipped rows still count and later rows
        // keep their right place.
        const int i = Place(file, "_inventoryItems", size_t(index++));
        if (!row) {
            report.Add(file, i, "", "empty row");
            continue;
        }
        const T type = row->Inventory;
        // A row with a wrong type stops here and is not marked as seen. The type it was meant for
        // can then also be reported as having no row.
        if (!belongs(type) || !VQEnumNames::IsMember(type)) {
            report.Add(file, i, "Inventory", Name(type) + " is no " + kind);
            continue;
        }
        // A repeated row is reported but its other fields are still checked.
        if (!seen.insert(type).second) report.Add(file, i, "Inventory", Name(type) + " is listed twice");
        if (row->DeliveryBox != T::ContainerBox_BoxItemSmall &&
            row->DeliveryBox != T::ContainerBox_BoxFurnitureSmall) {
            report.Add(file, i, "DeliveryBox",
                       "must be ContainerBox_BoxItemSmall or ContainerBox_BoxFurnitureSmall");
        }
        // Compared as a number so that a run of layouts can be refused with one range test.
        const int space = static_cast<int>(row->SpaceType);
        if (space >= 201 && space <= 203)
            report.Add(file, i, "SpaceType", "2x2 layouts are not used in content");
        CheckCents(report, file, i, "UnitPrice", row->UnitPrice);
        // A zero price also matters to CheckRecipes, which accepts an ingredient only if some row
        // gives it a price above 0.
        if (!(row->UnitPrice > 0.f)) report.Add(file, i, "UnitPrice", "must be above 0");
        if (!(row->DeliveryDuration > 0.f)) report.Add(file, i, "DeliveryDuration", "must be above 0");
        if (row->UnlockCafeLevel < 1) report.Add(file, i, "UnlockCafeLevel", "must be at least 1");
        if (row->InventoryIcon.empty()) report.Add(file, i, "InventoryIcon", "needs an icon");
        // Only food and items are stock that lies on plates, so furniture and decorations skip the
        // layout, plate and recipe tests.
        const bool stock =
            VT::IsInteractableKindInventoryFood(type) || VT::IsInteractableKindInventoryItem(type);
        if (stock) {
            if (VT::ContainableCountOf(row->SpaceType) <= 0) {
                report.Add(file, i, "SpaceType",
                           "a stock item needs a layout with slots, or no plate takes it");
            }
            // The plate must be of the plate kind, a known enumerator, and one that
            // ContainersOfPlate maps to at least one container.
            if (!VT::IsInteractableKindPlate(row->PlateTypes) || !VQEnumNames::IsMember(row->PlateTypes) ||
                ContainersOfPlate(row->PlateTypes).empty()) {
                report.Add(file, i, "PlateTypes", "needs a plate type that some plate container carries");
            }
            if (recipeIngredients.count(type) == 0) {
                report.Add(file, i, "Inventory",
                           Name(type) + " is used by no recipe, so the store cannot sell it");
            }
        }
    }
    // Looks for gaps from the other side: each inventory type this table is responsible for needs
    // a row. Free ingredients are left out because they are not bought.
    for (T type : VT::GetAllInventoryTypes()) {
        if (belongs(type) && !VT::IsFreeFoodIngredient(type) && seen.count(type) == 0) {
            report.Add(file, kTable, "_inventoryItems", Name(type) + " has no row");
        }
    }
}

bool IsFoodTableType(T t) {
    return VT::IsInteractableKindInventoryFood(t);
}
bool IsItemTableType(T t) {
    return VT::IsInteractableKindInventoryItem(t);
}
// Plate containers, tables and beverage machines share one file, so the predicate joins three
// kinds.
bool IsFurnitureTableType(T t) {
    return VT::IsInteractableKindInventoryPlateContainer(t) || VT::IsInteractableKindInventoryTable(t) ||
           VT::IsInteractableKindBeverageMachine(t);
}
bool IsDecorationTableType(T t) {
    return VT::IsInteractableKindInventoryDecorator(t);
}

// Each row is checked on its own first, then as a drink or as a product. Ingredient prices come
// from the inventory tables, so those have to be loaded as well.
void CheckRecipes(const VQStaticDataAssets& a, VQStaticDataReport& report) {
    const auto f = L::kRecipeInfoFile;
    std::set<R> seen;
    // Maps an item to the first recipe that sells it alone. RecipeTypeByOneItem can return only
    // one recipe per item, so a second one would be ambiguous.
    std::map<T, R> productOf;
    int index = 0;
    for (const auto& row : a.RecipeInfo->Recipes()) {
        const int i = Place(f, "_recipes", size_t(index++));
        if (!row) {
            report.Add(f, i, "", "empty row");
            continue;
        }
        const R recipe = row->RecipeType;
        // None and marker names can be real enumerators, so membership alone does not prove that
        // the value is a recipe.
        if (recipe == R::None || !VQEnumNames::IsMember(recipe) ||
            VQEnumNames::IsMarkerName(VQEnumNames::NameOf(recipe))) {
            report.Add(f, i, "RecipeType", "names no recipe");
            continue;
        }
        if (!seen.insert(recipe).second) report.Add(f, i, "RecipeType", Name(recipe) + " is listed twice");
        // RecipeInfoOf returns null for such a recipe and the recipe indexes leave it out.
        if (row->Ingredients.empty())
            report.Add(f, i, "Ingredients", "a recipe without ingredients is never offered");
        if (row->RecipeIcon.empty()) report.Add(f, i, "RecipeIcon", "needs an icon");
        CheckCents(report, f, i, "RecipeAdditionalIngredientPrice", row->RecipeAdditionalIngredientPrice);
        CheckCents(report, f, i, "RecipeAcquiringPrice", row->RecipeAcquiringPrice);

        // These three describe the current row only, so they start afresh for each recipe.
        std::set<T> listed;
        bool afterMixSeen = false;
        bool mixable = false;
        for (size_t k = 0; k < row->Ingredients.size(); ++k) {
            const auto& ing = row->Ingredients[k];
            // Carries the list position, so the report points at "Ingredients[2].IngredientCount"
            // rather than at the row as a whole.
            const std::string field = "Ingredients[" + std::to_string(k) + "]";
            if (ing.IngredientCount != 1) {
                report.Add(f, i, field + ".IngredientCount",
                           "must be 1: a machine step uses one unit whatever the count");
            }
            if (!listed.insert(ing.IngredientType).second) {
                report.Add(f, i, field + ".IngredientType", Name(ing.IngredientType) + " is listed twice");
            }
            // Water and ice count as always available and need no row. Any other ingredient needs
            // a priced row in at least one inventory table, whichever table that is.
            if (!VT::IsFreeFoodIngredient(ing.IngredientType)) {
                bool hasRow = false;
                for (const auto* table : a.InventoryTables()) {
                    for (const auto& inv : table->InventoryItems()) {
                        if (inv && inv->Inventory == ing.IngredientType && inv->UnitPrice > 0.f)
                            hasRow = true;
                    }
                }
                if (!hasRow) {
                    report.Add(f, i, field + ".IngredientType",
                               Name(ing.IngredientType) +
                                   " has no inventory row with a price, so the menu price is 0");
                }
            }
            // Products have no machine step, so the lever and order tests below apply to drinks
            // only.
            if (!VT::IsRecipeTypeDrink(recipe)) continue;
            // Tests coffee first, then juice; a drink that is neither is held to the blender's
            // ingredients.
            const bool lever = VT::IsRecipeTypeCoffee(recipe)  ? IsCoffeeLeverIngredient(ing.IngredientType)
                               : VT::IsRecipeTypeJuice(recipe) ? IsJuiceLeverIngredient(ing.IngredientType)
                                                               : IsBlenderLeverIngredient(ing.IngredientType);
            if (!lever) {
                report.Add(f, i, field + ".IngredientType",
                           Name(ing.IngredientType) +
                               " has no lever on this drink's machine, so it never completes");
            }
            // The order in the row matters: beans, cinnamon, milk reports the milk, because an
            // after-mix ingredient came before it. Beans, milk, cinnamon passes.
            if (VT::IsIngredientHandledAfterMix(ing.IngredientType)) {
                afterMixSeen = true;
            } else {
                mixable = true;
                if (afterMixSeen) {
                    report.Add(f, i, field + ".IngredientType",
                               "after-mix ingredients (cinnamon, syrup) go last");
                }
            }
        }
        if (VT::IsRecipeTypeDrink(recipe)) {
            // A drink of syrup alone is reported here; an empty list already has its own problem
            // above.
            if (!mixable && !row->Ingredients.empty()) {
                report.Add(f, i, "Ingredients",
                           "a drink needs one ingredient besides cinnamon and syrup to mix");
            }
        } else {
            auto it = ProductItems().find(recipe);
            const bool single = row->Ingredients.size() == 1;
            // The size test comes before the element access, so an empty list is never indexed. An
            // ingredient other than the recipe's own mapped item fails too.
            if (it == ProductItems().end() || !single || row->Ingredients[0].IngredientType != it->second) {
                // Only a row that passes the shape test claims its item, so a malformed row cannot
                // make a correct one look like a duplicate.
                report.Add(f, i, "Ingredients", "a product recipe is exactly one line naming its own item");
            } else if (!productOf.emplace(it->second, recipe).second) {
                report.Add(f, i, "Ingredients", "another recipe already sells this item alone");
            }
        }
        if (recipe == R::CoffeeEspresso) {
            const auto& ings = row->Ingredients;
            // Accepts beans alone, or beans followed by water. Water first, or any third
            // ingredient, is refused.
            const bool beans = !ings.empty() && ings[0].IngredientType == T::FoodIngredient_CoffeeBean &&
                               (ings.size() == 1 ||
                                (ings.size() == 2 && ings[1].IngredientType == T::FreeFoodIngredient_Water));
            if (!beans)
                report.Add(f, i, "Ingredients",
                           "espresso must be beans (or beans and water): day one has only beans");
        }
    }
    // Rows with an invalid recipe type were never marked as seen, so the recipe they were meant
    // for can show up here as missing.
    for (R recipe : VT::GetAllRecipeTypes()) {
        if (seen.count(recipe) == 0) report.Add(f, kTable, "_recipes", Name(recipe) + " has no row");
    }
}

// The global multipliers must satisfy 0 < minimum <= market <= maximum; 0.5, 1 and 2 pass. Each
// row override is then tested for being above 0.
void CheckMenuPrice(const VQStaticDataMenuPriceOption& m, VQStaticDataReport& report) {
    const auto f = L::kMenuPriceOptionFile;
    if (!(m.GlobalMinPriceMultiplier > 0.f))
        report.Add(f, kTable, "GlobalMinPriceMultiplier", "must be above 0");
    // Negating the >= test reports NaN as well as a maximum that is too small.
    if (!(m.GlobalMaxPriceMultiplier >= m.GlobalMarketPriceMultiplier)) {
        report.Add(f, kTable, "GlobalMaxPriceMultiplier", "must not be below the market multiplier");
    }
    if (!(m.GlobalMarketPriceMultiplier >= m.GlobalMinPriceMultiplier)) {
        report.Add(f, kTable, "GlobalMarketPriceMultiplier", "must not be below the minimum multiplier");
    }
    int index = 0;
    for (const auto& row : m.Rows()) {
        const int i = Place(f, "_menuPriceData", size_t(index++));
        if (!(row.MinPriceMultiplier > 0.f))
            report.Add(f, i, "MinPriceMultiplier", "an override of 0 makes that price 0");
        if (!(row.MaxPriceMultiplier > 0.f))
            report.Add(f, i, "MaxPriceMultiplier", "an override of 0 makes that price 0");
        if (!(row.MarketPriceMultiplier > 0.f)) {
            report.Add(f, i, "MarketPriceMultiplier", "an override of 0 makes that price 0");
        }
    }
}

// Tables whose cache stops at the first empty row and keeps the first row of a key.
template <class Row, class Key>
void CheckFirstWinsRows(const std::vector<std::optional<Row>>& rows, Key Row::*key, std::string_view file,
                        std::string_view list, const char* keyField, VQStaticDataReport& report) {
    // The key is read through the member pointer, so one template serves staff, service and tip
    // box rows with different key types.
    std::set<Key> seen;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (!rows[i]) {
            report.Add(file, Place(file, list, i), "", "an empty row drops every row after it");
            // The scan goes on past an empty row, unlike the caches, so problems in the dropped
            // rows are reported in the same run.
            continue;
        }
        if (!seen.insert((*rows[i]).*key).second) {
            report.Add(file, Place(file, list, i), keyField,
                       Name((*rows[i]).*key) + " is listed twice; the first row wins");
        }
    }
}

void CheckStaff(const VQStaticDataStaffInfo& s, VQStaticDataReport& report) {
    const auto f = L::kStaffInfoFile;
    // Empty and repeated rows are dealt with here, which is why the loop below skips empty ones in
    // silence.
    CheckFirstWinsRows(s.Rows(), &VQStaticDataStaffInfo::Row::StaffType, f, "_staffInfo", "StaffType", report);
    std::set<Staff> seen;
    for (size_t i = 0; i < s.Rows().size(); ++i) {
        const auto& row = s.Rows()[i];
        if (!row) continue;
        const int r = Place(f, "_staffInfo", i);
        // A type behind an empty row still counts as present; the empty row itself is what gets
        // reported.
        seen.insert(row->StaffType);
        // The first entry is level 1. Without it the table reports a maximum level of 0, a price
        // of 0 and the fallback speed of 1.
        if (row->UpgradeInfo.empty()) report.Add(f, r, "UpgradeInfo", "needs at least the level-1 entry");
        for (size_t k = 0; k < row->UpgradeInfo.size(); ++k) {
            const std::string field = "UpgradeInfo[" + std::to_string(k) + "]";
            CheckCents(report, f, r, field + ".UpgradePrice", row->UpgradeInfo[k].UpgradePrice);
            // GetStaffMoveSpeed multiplies this factor by the base speed, so a zero in either
            // would leave the staff member standing still.
            if (!(row->UpgradeInfo[k].StaffSpeed > 0.f))
                report.Add(f, r, field + ".StaffSpeed", "must be above 0");
        }
        if (!(row->StaffBaseMoveSpeed > 0.f)) report.Add(f, r, "StaffBaseMoveSpeed", "must be above 0");
        if (row->SpriteStaffIcon.empty()) report.Add(f, r, "SpriteStaffIcon", "needs an icon");
    }
    for (Staff staff : DescriptorElement::GetAllStaffTypes()) {
        if (seen.count(staff) == 0) report.Add(f, kTable, "_staffInfo", Name(staff) + " has no row");
    }
}

void CheckOrderAppService(const VQStaticDataOrderAppService& s, VQStaticDataReport& report) {
    const auto f = L::kOrderAppServiceFile;
    CheckFirstWinsRows(s.Rows(), &VQStaticDataOrderAppService::Row::ServiceType, f, "_serviceInfo", "ServiceType",
                       report);
    // Goes by service rather than by row, so one pass finds both missing services and unusable
    // prices.
    for (Service service : DescriptorElement::GetAllOrderAppServiceTypes()) {
        bool found = false;
        for (size_t i = 0; i < s.Rows().size(); ++i) {
            const auto& row = s.Rows()[i];
            // Stops where the cache stops. A service listed only after an empty row is therefore
            // reported as having no row.
            if (!row) break;
            if (row->ServiceType != service) continue;
            found = true;
            if (row->EnergyPerOne <= 0) {
                report.Add(f, Place(f, "_serviceInfo", i), "EnergyPerOne",
                           "must be above 0, or the service can never be bought");
            }
            // The first matching row is the one in force, so later duplicates are not judged by
            // their price.
            break;
        }
        if (!found)
            report.Add(f, kTable, "_serviceInfo", Name(service) + " has no row, so it can never be bought");
    }
}

void CheckTipBox(const VQStaticDataTipBoxInfo& t, VQStaticDataReport& report) {
    const auto f = L::kTipBoxFile;
    CheckFirstWinsRows(t.Rows(), &VQStaticDataTipBoxInfo::Row::CashierDeskType, f, "_tipBoxData", "CashierDeskType",
                       report);
    for (size_t i = 0; i < t.Rows().size(); ++i) {
        const auto& row = t.Rows()[i];
        if (!row) continue;
        // A row for another type would never match a desk in MaxTipBoxAmountOf, and the intended
        // desk would fall back to the global maximum.
        if (!VT::IsInteractableKindCashierDesk(row->CashierDeskType)) {
            report.Add(f, Place(f, "_tipBoxData", i), "CashierDeskType", "names no cashier desk");
        }
        CheckCents(report, f, Place(f, "_tipBoxData", i), "MaxAmount", row->MaxAmount);
    }
}

void CheckRating(const VQStaticDataCafeRating& rating, VQStaticDataReport& report) {
    const auto f = L::kCafeRatingFile;
    std::set<DescriptorElement::VQCafeRatingFactorType> seen;
    for (size_t i = 0; i < rating.Rows().size(); ++i) {
        const auto& row = rating.Rows()[i];
        if (!row) continue;
        if (!seen.insert(row->RatingFactor).second) {
            report.Add(f, Place(f, "_ratingFactor", i), "RatingFactor",
                       Name(row->RatingFactor) + " is listed twice");
        }
        // Equal bounds are reported too, as they leave the factor no range.
        if (!(row->MaxValue > row->MinValue)) {
            report.Add(f, Place(f, "_ratingFactor", i), "MaxValue",
                       "must be above MinValue, or the factor is always 0");
        }
    }
    // Walks the factor values by number and casts each to the enumeration; a factor added outside
    // this range needs the bounds changed.
    for (int v = 101; v <= 105; ++v) {
        const auto factor = static_cast<DescriptorElement::VQCafeRatingFactorType>(v);
        if (seen.count(factor) == 0) report.Add(f, kTable, "_ratingFactor", Name(factor) + " has no row");
    }
}

void CheckSections(const VQStaticDataCafeSection& s, VQStaticDataReport& report) {
    const auto f = L::kCafeSectionFile;
    // An ordered set, because the gap test below relies on visiting the levels in ascending order,
    // whatever their order in the file.
    std::set<int> levels;
    for (size_t i = 0; i < s.Rows().size(); ++i) {
        const auto& row = s.Rows()[i];
        if (!row) continue;
        const int r = Place(f, "_cafeSections", i);
        if (!levels.insert(row->SectionLevel).second) report.Add(f, r, "SectionLevel", "level listed twice");
        // None is allowed and means that the section unlocks no desk.
        if (row->UnlockCashierDesk != T::None && !VT::IsInteractableKindCashierDesk(row->UnlockCashierDesk)) {
            report.Add(f, r, "UnlockCashierDesk", "names no cashier desk");
        }
        CheckCents(report, f, r, "PurchasePrice", row->PurchasePrice);
    }
    if (levels.empty()) report.Add(f, kTable, "_cafeSections", "the cafe needs at least section level 1");
    // Levels 1, 2, 4 fail at 4, where 3 was expected; levels 2, 3 fail at once, because the run
    // has to start at 1.
    int expected = 1;
    for (int level : levels) {
        if (level != expected) {
            report.Add(f, kTable, "_cafeSections", "section levels must run 1..N without gaps");
            // Levels after a gap would mismatch too, so one report is enough.
            break;
        }
        ++expected;
    }
}

void CheckCafeServices(const VQStaticDataCafeService& s, VQStaticDataReport& report) {
    const auto f = L::kCafeServiceFile;
    std::set<DescriptorElement::VQCafeServiceType> seen;
    for (size_t i = 0; i < s.Rows().size(); ++i) {
        const auto& row = s.Rows()[i];
        if (!row) continue;
        if (!seen.insert(row->CafeServiceType).second) {
            report.Add(f, Place(f, "_cafeServices", i), "CafeServiceType", "service listed twice");
        }
        CheckCents(report, f, Place(f, "_cafeServices", i), "OpeningCost", row->OpeningCost);
    }
    // Every service type needs a row, even when none of the existing rows has a problem.
    for (auto service : DescriptorElement::GetAllCafeServiceTypes()) {
        if (seen.count(service) == 0) report.Add(f, kTable, "_cafeServices", Name(service) + " has no row");
    }
}

void CheckSkins(const VQStaticDataSkin& s, VQStaticDataReport& report) {
    const auto f = L::kSkinFile;
    // Filled from the skin rows before the event rows are read, because each event looks up its
    // main skin here.
    std::set<DescriptorElement::VQSkinType> skins;
    for (size_t i = 0; i < s.SkinItems().size(); ++i) {
        const auto& row = s.SkinItems()[i];
        if (!row) continue;
        const int r = Place(f, "_skinItems", i);
        if (!skins.insert(row->SkinType).second)
            report.Add(f, r, "SkinType", "skin listed twice; the first row wins");
        if (row->SkinTypeIcon.empty()) report.Add(f, r, "SkinTypeIcon", "needs an icon");
        CheckCents(report, f, r, "SkinPurchasingPrice", row->SkinPurchasingPrice);
    }
    for (auto skin : DescriptorElement::GetAllSkinTypes()) {
        if (skins.count(skin) == 0) report.Add(f, kTable, "_skinItems", Name(skin) + " has no row");
    }
    // Levels and skins are tracked apart, since an event may repeat either one without the other.
    std::set<int> openingLevels;
    std::set<DescriptorElement::VQSkinType> eventSkins;
    for (size_t i = 0; i < s.SpecialEventSkins().size(); ++i) {
        const auto& row = s.SpecialEventSkins()[i];
        if (!row) continue;
        const int r = Place(f, "_specialEventSkins", i);
        if (!eventSkins.insert(row->MainSkinType).second)
            report.Add(f, r, "MainSkinType", "event skin listed twice");
        // The level map in VQStaticDataSkin keeps the first skin for a level, so the second event
        // would have a row but never open by level.
        if (!openingLevels.insert(row->CafeLevelToOpen).second) {
            report.Add(f, r, "CafeLevelToOpen",
                       "another event opens at this level; only the first one opens");
        }
        if (skins.count(row->MainSkinType) == 0)
            report.Add(f, r, "MainSkinType", "the event skin has no skin row");
        if (row->AcquireCondition < 1) report.Add(f, r, "AcquireCondition", "must be at least 1");
        if (row->EventDurationInSeconds < 1) report.Add(f, r, "EventDurationInSeconds", "must be at least 1");
    }
}

bool IsPhoneHintTask(Task t) {
    // CheckTasks uses this list to find the first such task in the chain and to notice a chain
    // that has none.
    switch (t) {
        case Task::Task_SetPriceOfMenu:
        case Task::Task_OrderInventory:
        case Task::Task_AcquireLicence:
        case Task::Task_ExpandCafe:
        case Task::Task_HireStaffPermanantly:
        case Task::Task_HireStaffTemporarily:
        case Task::Task_UpgradeStaff:
        case Task::Task_OpenDriveThru:
        case Task::Task_UnlockServicePack:
        case Task::Task_OpenDelivery:
            return true;
        default:
            return false;
    }
}

// Walks the chain in order and remembers what earlier tasks have unlocked or placed. A requirement
// counts as met only by a row before the one that needs it, so moving a row can create or remove
// problems.
void CheckTasks(const VQStaticDataAssets& a, const VQStaticDataInventoryItemInfoWrapper& inventory,
                VQStaticDataReport& report) {
    const auto f = L::kTaskInfoFile;
    const auto& tasks = a.TaskInfo->Tasks();
    if (tasks.empty()) report.Add(f, kTable, "_tasks", "the task chain is empty");
    bool phoneHintSeen = false;
    bool firstPlaceStockSeen = false;
    bool staffPack = false;
    bool growthPack = false;
    bool driveThru = false;
    // Furniture types placed by the tasks walked so far.
    std::set<T> placed;
    for (size_t i = 0; i < tasks.size(); ++i) {
        const int r = Place(f, "_tasks", i);
        if (!tasks[i]) {
            report.Add(f, r, "", "empty row: the chain stops there");
            // Later tasks are still checked, although play would not get past the empty row.
            continue;
        }
        const auto& t = *tasks[i];
        if (t.TaskType == Task::None || !VQEnumNames::IsMember(t.TaskType) ||
            VQEnumNames::IsMarkerName(VQEnumNames::NameOf(t.TaskType))) {
            report.Add(f, r, "TaskType", "names no task");
            // A row without a usable task type neither unlocks nor places anything for the rows
            // after it.
            continue;
        }
        if (t.TaskType == Task::Task_TutorialTaskGoal)
            report.Add(f, r, "TaskType", "nothing reports it: it never clears");
        if (t.TaskType == Task::Task_AcquireLicence || t.TaskType == Task::Task_ExpandCafe) {
            report.Add(f, r, "TaskType", "it passes at once: every licence and section is owned");
        }
        if (t.TotalCount < 1) report.Add(f, r, "TotalCount", "must be at least 1");
        if (IsPhoneHintTask(t.TaskType) && !phoneHintSeen) {
            // Set before the indicator is tested, so only the first phone-hint task is held to
            // that rule.
            phoneHintSeen = true;
            if (!t.ShowIndicator) {
                report.Add(
                    f, r, "ShowIndicator",
                    "the first phone-hint task must show its indicator, or the phone button never appears");
            }
        }
        // Reports a missing inventory row and returns false, so a caller that goes on to use the
        // row can stop first.
        const auto needsItem = [&](const char* why) {
            if (inventory.InventoryInfoItemOf(t.TargetInteractableType) == nullptr) {
                report.Add(f, r, "TargetInteractableType",
                           std::string(why) + ": the target needs an inventory row");
                return false;
            }
            return true;
        };
        switch (t.TaskType) {
            case Task::Task_PickUpContainerBox:
                if (t.TargetInteractableType == T::None) {
                    report.Add(f, r, "TargetInteractableType",
                               "the guidance line needs the boxed stock type");
                }
                break;
            case Task::Task_PlaceStockOnShelf: {
                // This break leaves the switch, so the row fetched next cannot be null.
                if (!needsItem("place stock")) break;
                const auto* row = inventory.InventoryInfoItemOf(t.TargetInteractableType);
                // Only the first place-stock task that has a valid target is tied to the bean box.
                if (!firstPlaceStockSeen) {
                    firstPlaceStockSeen = true;
                    // The count comes from the coffee bean's layout, not the target's own: if that
                    // layout holds 6, the task must ask for 6.
                    const int slots =
                        VT::ContainableCountOf(inventory.GetSpaceTypeOf(T::FoodIngredient_CoffeeBean));
                    if (t.TotalCount != slots) {
                        report.Add(f, r, "TotalCount",
                                   "the first place-stock task must count the free bean box's " +
                                       std::to_string(slots) +
                                       " slots, or the trash task after it points at no empty box");
                    }
                }
                bool container = false;
                // One suitable container is enough. Fridge stock passes at once because the small
                // fridge is in the scene, while basket stock needs an earlier task that places the
                // basket.
                for (T c : ContainersOfPlate(row->PlateTypes)) {
                    if (IsSceneDefaultFurniture(c) || placed.count(c) != 0) container = true;
                }
                if (!container) {
                    report.Add(f, r, "TargetInteractableType",
                               "no plate container for this stock is in the cafe yet");
                }
                break;
            }
            case Task::Task_PlaceFurniture:
                // Furniture without an inventory row is not recorded, so later tasks that depend
                // on it are reported as well.
                if (needsItem("place furniture")) placed.insert(t.TargetInteractableType);
                if (!VT::CanInstallInteractableTypeAtPlace(t.TargetInteractableType)) {
                    report.Add(f, r, "TargetInteractableType", "is no furniture");
                }
                break;
            case Task::Task_OrderInventory:
            case Task::Task_WaitOrderOrUseEnergy:
                // The result is ignored because nothing after it reads the row.
                needsItem("order");
                break;
            case Task::Task_TapMenuForJuiceMachine:
                // Neither drink machine is scene furniture, so the juicer here and the blender
                // below must come from an earlier placing task.
                if (placed.count(T::Juicer_Juicer) == 0) {
                    report.Add(f, r, "TaskType", "no juice machine is placed before this task");
                }
                break;
            case Task::Task_TapMenuForBlenderMachine:
                if (placed.count(T::Blender_Blender) == 0) {
                    report.Add(f, r, "TaskType", "no blender is placed before this task");
                }
                break;
            case Task::Task_SetPriceOfMenu:
                // RecipeInfoOf also returns null for a recipe without ingredients, so a row alone
                // is not enough.
                if (a.RecipeInfo->RecipeInfoOf(t.TargetRecipeType) == nullptr) {
                    report.Add(f, r, "TargetRecipeType", "needs a recipe with a row");
                }
                break;
            case Task::Task_CheckoutCustomer:
                if (!VT::IsInteractableKindCashierDesk(t.TargetInteractableType)) {
                    report.Add(f, r, "TargetInteractableType",
                               "the guidance needs the cashier desk to serve at");
                }
                // A named recipe fills the placeholder in the standard text; without one, only an
                // override text reads properly.
                if (t.TargetRecipeType == R::None && t.OverrideWhatToDo.empty()) {
                    report.Add(f, r, "OverrideWhatToDo",
                               "a checkout without a target recipe needs its own text, or \"{0}\" shows raw");
                }
                if (t.TargetRecipeType != R::None &&
                    a.RecipeInfo->RecipeInfoOf(t.TargetRecipeType) == nullptr) {
                    report.Add(f, r, "TargetRecipeType", "needs a recipe with a row");
                }
                // The flag is set by an earlier task that opens the drive-through, so this desk
                // cannot be served before that.
                if (VT::IsInteractableTypeDriveThruDesk(t.TargetInteractableType) && !driveThru) {
                    report.Add(f, r, "TargetInteractableType",
                               "the drive-through must be opened earlier in the chain");
                }
                break;
            // All three staff tasks share the same two needs: a named staff member and the staff
            // pack.
            case Task::Task_HireStaffPermanantly:
            case Task::Task_HireStaffTemporarily:
            case Task::Task_UpgradeStaff:
                if (t.TargetStaffType == Staff::None)
                    report.Add(f, r, "TargetStaffType", "needs a staff member");
                if (!staffPack)
                    report.Add(f, r, "TaskType",
                               "hiring needs the staff pack, unlocked earlier in the chain");
                break;
            case Task::Task_UnlockServicePack:
                if (t.TargetOrderAppServiceType == Service::None) {
                    report.Add(f, r, "TargetOrderAppServiceType", "needs an order-app service");
                }
                // These flags serve the tasks further down: hiring looks for the staff pack, and
                // opening a service for the growth pack.
                if (t.TargetOrderAppServiceType == Service::StaffPack) staffPack = true;
                if (t.TargetOrderAppServiceType == Service::CafeGrowthPack) growthPack = true;
                break;
            case Task::Task_OpenDriveThru:
            case Task::Task_OpenDelivery:
                if (!growthPack)
                    report.Add(f, r, "TaskType", "opening a service needs the growth pack, unlocked earlier");
                // Set even when the growth pack is missing, so that one mistake is not reported
                // again at the drive-through checkout.
                if (t.TaskType == Task::Task_OpenDriveThru) driveThru = true;
                break;
            default:
                break;
        }
    }
    // An empty chain already has its own problem, so it is not reported twice.
    if (!tasks.empty() && !phoneHintSeen) {
        report.Add(f, kTable, "_tasks", "no phone-hint task: the phone button never appears");
    }
}

void CheckRaycast(const VQStaticDataRaycastPriority& p, VQStaticDataReport& report) {
    std::set<T> seen;
    for (size_t i = 0; i < p.PriorityOrders().size(); ++i) {
        // The priority cache keeps the later position of a repeated type, so the earlier entry has
        // no effect.
        if (!seen.insert(p.PriorityOrders()[i]).second) {
            report.Add(L::kRaycastPriorityFile, Place(L::kRaycastPriorityFile, "_priorityOrders", i),
                       "_priorityOrders", "type listed twice");
        }
    }
    // With an empty list, every lookup returns the same unlisted priority.
    if (seen.empty())
        report.Add(L::kRaycastPriorityFile, kTable, "_priorityOrders", "empty: every type ties");
}

}  // namespace

// Each table the checks use is dereferenced without a null test, so all of them must be present,
// even if they have no rows.
void VQStaticDataValidator::Validate(const VQStaticDataAssets& a, VQStaticDataReport& report) {
    // Restores the previous pointer on every exit, including an exception, so that g_validated
    // never outlives the assets and a nested call leaves the outer one intact.
    struct Scope {
        explicit Scope(const VQStaticDataAssets* assets) : previous(g_validated) { g_validated = assets; }
        ~Scope() { g_validated = previous; }
        const VQStaticDataAssets* previous;
    } scope(&a);
    // Gathered before any inventory check, because stock in one table can be used by any recipe
    // row.
    std::set<T> ingredients;
    for (const auto& row : a.RecipeInfo->Recipes()) {
        if (!row) continue;
        for (const auto& ing : row->Ingredients)
            ingredients.insert(ing.IngredientType);
    }
    CheckCafeOption(*a.CafeOption, report);
    CheckInventoryTable(*a.InventoryFood, L::kInventoryFoodFile, &IsFoodTableType, "food", ingredients,
                        report);
    CheckInventoryTable(*a.InventoryItem, L::kInventoryItemFile, &IsItemTableType, "item", ingredients,
                        report);
    CheckInventoryTable(*a.InventoryFuniture, L::kInventoryFunitureFile, &IsFurnitureTableType, "furniture",
                        ingredients, report);
    CheckInventoryTable(*a.InventoryDecorator, L::kInventoryDecoratorFile, &IsDecorationTableType,
                        "decoration", ingredients, report);

    // Gives one lookup over all inventory tables, so a task target is found whichever file holds
    // it. It has to be initialised before the bean test and CheckTasks use it.
    VQStaticDataInventoryItemInfoWrapper inventory;
    inventory._Initialize(a.InventoryTables());
    if (inventory.InventoryInfoItemOf(T::FoodIngredient_CoffeeBean) == nullptr) {
        report.Add(L::kInventoryFoodFile, kTable, "_inventoryItems",
                   "coffee beans need a row: the free first box depends on it");
    }
    CheckRecipes(a, report);
    CheckMenuPrice(*a.MenuPriceOption, report);
    // With a rate of 0, EnergyPriceForSpeedUp returns 0 for every wait, which would make skipping
    // free.
    if (!(a.EnergyPriceInfo->SpeedUpSecondPerEnergy() > 0.0)) {
        report.Add(L::kEnergyPriceInfoFile, kTable, "_speedUpSecondPerEnergy", "must be above 0");
    }
    // EnergyForMoney likewise returns 0 for every sum when this rate is not above 0.
    if (!(a.EnergyPriceInfo->ProfitPerOneEnergy() > 0.f)) {
        report.Add(L::kEnergyPriceInfoFile, kTable, "_profitPerOneEnergy", "must be above 0");
    }
    CheckStaff(*a.StaffInfo, report);
    CheckOrderAppService(*a.OrderAppService, report);
    CheckTipBox(*a.TipBox, report);
    CheckRating(*a.CafeRating, report);
    CheckSections(*a.CafeSection, report);
    CheckCafeServices(*a.CafeService, report);
    CheckSkins(*a.Skin, report);
    CheckTasks(a, inventory, report);
    CheckRaycast(*a.RaycastPriority, report);
}

VQStaticDataReport VQStaticDataValidator::ValidateFolder(const std::filesystem::path& assetsRoot) {
    VQStaticDataReport report;
    // The loader writes to the report first, so its problems come before the ones Validate adds.
    const VQStaticDataAssets assets = VQStaticDataLoader::LoadAll(assetsRoot, report);
    Validate(assets, report);
    return report;
}

}  // namespace cafe
