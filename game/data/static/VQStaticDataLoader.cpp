/*
 * Fills the game's static data tables from JSON text and notes each problem in a shared report
 * instead of throwing. LoadAll goes through the list in TableFiles, reads each file and passes its
 * text to LoadTable, which parses it, wraps the root object in a FieldReader and runs the reader
 * function registered for that file name. Those functions read plain fields directly and lists
 * through ReadRows or ReadItems, which make a smaller FieldReader per entry. Finish has to come
 * after the reads, because it reports the fields nobody asked for. The root reader also carries
 * the assets, so lists can record which file row each kept row came from.
 */
#include "game/data/static/VQStaticDataLoader.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "game/data/vocabulary/DescriptorElement.h"
#include "game/data/vocabulary/VQEnumNames.h"
#include "game/data/vocabulary/VQInteractableType.h"
#include "game/data/vocabulary/VQTaskType.h"

namespace cafe {

namespace {

using json = nlohmann::json;
using Report = VQStaticDataReport;

// Returns a std::string so that the messages below can join it to a literal with +, which two
// plain C strings would not allow.
std::string TypeName(const json& v) {
    return v.type_name();
}

// Declared ahead because FieldReader::Float calls it, while the body stands after the class.
bool FitsFloat(const json& v);

// Reads the fields of one JSON object, reporting wrong types and unknown fields. A missing field
// keeps its default silently: rows list only what differs from a new row.
class FieldReader {
public:
    // The object is held by reference and the file name as a view, so both must outlive the
    // reader. Only LoadTable passes `places`; readers for rows and items leave it null.
    FieldReader(Report& report, std::string_view file, int row, const json& object, std::string prefix = {},
                VQStaticDataAssets* places = nullptr)
        : _report(report), _file(file), _row(row), _object(object), _prefix(std::move(prefix)), _places(places) {}

    // Marks the key as known even when the object lacks it, then returns a pointer into the
    // object, or null. A field read without going through here would be reported by Finish as
    // unknown.
    const json* Take(const char* key) {
        _known.insert(key);
        auto it = _object.find(key);
        return it == _object.end() ? nullptr : &*it;
    }

    // The prefix puts a nested field in context, so a bad count in the second ingredient is
    // reported as "Ingredients[1].IngredientCount".
    void Problem(const char* key, std::string message) {
        _report.Add(_file, _row, _prefix + key, std::move(message));
    }

    void Float(const char* key, float& out) {
        const json* v = Take(key);
        if (v == nullptr) return;
        // An explicit null is not a number, so it is reported, unlike a missing field; `out` keeps
        // its default in both cases. The other typed reads treat null the same way.
        if (!v->is_number()) return Problem(key, "expected a number, found " + TypeName(*v));
        // Checked before the narrowing read below, since a double such as 1e39 has no finite float
        // value.
        if (!FitsFloat(*v)) return Problem(key, "number out of range");
        out = v->get<float>();
    }
    void Double(const char* key, double& out) {
        const json* v = Take(key);
        if (v == nullptr) return;
        if (!v->is_number()) return Problem(key, "expected a number, found " + TypeName(*v));
        if (!std::isfinite(v->get<double>())) return Problem(key, "number out of range");
        out = v->get<double>();
    }
    void Int(const char* key, int& out) {
        const json* v = Take(key);
        if (v == nullptr) return;
        // Judged by how the number is written: 3 is accepted, but 3.0 parses as a floating-point
        // number and is refused.
        if (!v->is_number_integer()) return Problem(key, "expected a whole number, found " + TypeName(*v));
        // Above INT64_MAX the text parses as unsigned, and reading that as signed would wrap.
        if (v->is_number_unsigned() ? v->get<uint64_t>() > uint64_t(INT32_MAX)
                                    : (v->get<int64_t>() < INT32_MIN || v->get<int64_t>() > INT32_MAX))
            return Problem(key, "number out of range");
        // The value now fits an int, so the cast keeps it: 2147483647 gets here, while 2147483648
        // and -2147483649 were reported above.
        out = static_cast<int>(v->get<int64_t>());
    }
    void Bool(const char* key, bool& out) {
        const json* v = Take(key);
        if (v == nullptr) return;
        if (!v->is_boolean()) return Problem(key, "expected true or false, found " + TypeName(*v));
        out = v->get<bool>();
    }
    void String(const char* key, std::string& out) {
        const json* v = Take(key);
        if (v == nullptr) return;
        if (!v->is_string()) return Problem(key, "expected a text, found " + TypeName(*v));
        out = v->get<std::string>();
    }
    // False when the field is present but names no member; `out` then keeps its default.
    template <class E>
    bool Enum(const char* key, E& out) {
        // A missing field counts as success. A row that omits its key field is therefore kept with
        // the default key, and only a key that is present but bad makes callers drop the row.
        const json* v = Take(key);
        if (v == nullptr) return true;
        return ParseEnum(*v, key, out);
    }
    // Takes the value itself rather than looking it up, so it also serves list entries that are
    // bare names, as in ReadRaycastPriority. Here `key` only labels the report.
    template <class E>
    bool ParseEnum(const json& v, const char* key, E& out) {
        if (!v.is_string()) {
            Problem(key, "expected a member name, found " + TypeName(v));
            return false;
        }
        const auto name = v.get<std::string>();
        if (!VQEnumNames::TryParse(name, out)) {
            Problem(key, "\"" + name + "\" names no member");
            return false;
        }
        return true;
    }
    // Null (and reported) when present but not a list.
    const json* Array(const char* key) {
        // A missing list and a value of the wrong type both give null, but only the second is
        // reported. An empty list is not null.
        const json* v = Take(key);
        if (v == nullptr) return nullptr;
        if (!v->is_array()) {
            Problem(key, "expected a list, found " + TypeName(*v));
            return nullptr;
        }
        return v;
    }
    // Call once the last field has been read, or fields still to be read would be reported too.
    // This is where a misspelled name shows up: the correct name was just missing, which is
    // silent.
    void Finish() {
        for (auto it = _object.begin(); it != _object.end(); ++it) {
            if (_known.count(it.key()) == 0) _report.Add(_file, _row, _prefix + it.key(), "unknown field");
        }
    }
    Report& report() { return _report; }
    // Null unless this reader stands for a whole table.
    VQStaticDataAssets* places() { return _places; }
    std::string_view file() const { return _file; }
    int row() const { return _row; }
    const std::string& prefix() const { return _prefix; }

private:
    Report& _report;
    std::string_view _file;
    // Index of the entry in its list as written in the file, or Report::kNoRow for the table
    // itself.
    int _row;
    const json& _object;
    std::string _prefix;
    VQStaticDataAssets* _places;
    // Keys asked for through Take, whether or not the object has them.
    std::set<std::string, std::less<>> _known;
};

// A finite number a float holds (1e39 would turn into infinity).
bool FitsFloat(const json& v) {
    // Reading a double throws if the value is not a number, so callers test is_number first. Tiny
    // values pass and may round to zero as floats.
    const double d = v.get<double>();
    return std::isfinite(d) && std::abs(d) <= double(std::numeric_limits<float>::max());
}

// A list of rows: null entries are empty rows; anything else that is no object is reported and
// left out; `readRow` returns false to drop a row whose key is bad.
template <class Row>
std::vector<std::optional<Row>> ReadRows(FieldReader& table, const char* key,
                                         const std::function<bool(FieldReader&, Row&)>& readRow) {
    // `rows` and `places` grow together, so places[i] is the file index of rows[i]. For a list of
    // null, 5, a good row, a row with a bad key and a good row, `rows` holds an empty row and two
    // good ones, and `places` holds 0, 2, 4.
    std::vector<std::optional<Row>> rows;
    std::vector<int> places;
    const json* list = table.Array(key);
    // Leaves before SetRowPlaces, so a missing or mistyped list records no places.
    if (list == nullptr) return rows;
    int index = 0;
    for (const auto& entry : *list) {
        // Counted for entries that are left out as well, so reported row numbers match the file.
        const int rowIndex = index++;
        if (entry.is_null()) {
            // The empty row keeps its position because it can carry meaning:
            // VQStaticDataOrderAppService, for one, stops its scan there.
            rows.emplace_back(std::nullopt);
            places.push_back(rowIndex);
            continue;
        }
        if (!entry.is_object()) {
            table.report().Add(table.file(), rowIndex, "", "row is not an object; left out");
            continue;
        }
        FieldReader reader(table.report(), table.file(), rowIndex, entry);
        Row row;
        // The whole row is read and Finish run before `keep` is looked at, so a dropped row still
        // gets its other wrong or unknown fields reported in the same load.
        const bool keep = readRow(reader, row);
        reader.Finish();
        if (keep) {
            rows.emplace_back(std::move(row));
            places.push_back(rowIndex);
        } else {
            // Comes in addition to the report about the key field itself, to say that the whole
            // row is gone.
            table.report().Add(table.file(), rowIndex, "", "row left out: its key is bad");
        }
    }
    // Stored under file and list name together, because one file can hold two row lists, as
    // ReadSkin shows.
    if (table.places() != nullptr) table.places()->SetRowPlaces(table.file(), key, std::move(places));
    return rows;
}

// Rows of a list nested in a row ("Ingredients[1].IngredientType").
template <class Item>
std::vector<Item> ReadItems(FieldReader& row, const char* key,
                            const std::function<void(FieldReader&, Item&)>& read) {
    // Unlike ReadRows, a null entry is reported and left out here, and no places are recorded.
    // After a left-out entry the later items move up by one.
    std::vector<Item> items;
    const json* list = row.Array(key);
    if (list == nullptr) return items;
    int index = 0;
    for (const auto& entry : *list) {
        // The index goes up before the entry is checked, so the names in reports follow the file
        // even after a bad entry.
        const std::string prefix = row.prefix() + key + "[" + std::to_string(index++) + "].";
        if (!entry.is_object()) {
            // Cuts the trailing dot, turning "Ingredients[1]." into "Ingredients[1]", since the
            // problem is the entry and not one of its fields.
            row.report().Add(row.file(), row.row(), prefix.substr(0, prefix.size() - 1),
                             "entry is not an object; left out");
            continue;
        }
        // Shares the row's report, file and row number; only the prefix tells a nested field from
        // one of the row's own.
        FieldReader reader(row.report(), row.file(), row.row(), entry, prefix);
        Item item;
        read(reader, item);
        reader.Finish();
        // Items have no key that could drop them: one with a bad field is kept, with the default
        // in that field.
        items.push_back(std::move(item));
    }
    return items;
}

// A flat table with no rows. Each call passes the current member as `out`, so a field that is
// missing or wrong leaves the value the table was created with.
void ReadCafeOption(FieldReader& r, VQStaticDataCafeOption& t) {
    r.Float("TimeSpeedForCafe", t.TimeSpeedForCafe);
    r.Int("OpeningHour", t.OpeningHour);
    r.Int("ClosingHour", t.ClosingHour);
    r.Float("CustomerMaxStrollTime", t.CustomerMaxStrollTime);
    r.Float("CustomerMoveSpeed", t.CustomerMoveSpeed);
    r.Float("CustomerCarMoveSpeed", t.CustomerCarMoveSpeed);
    r.Float("CustomerMaxWaitTimeInCheckoutLine", t.CustomerMaxWaitTimeInCheckoutLine);
    r.Int("CustomerMaxPurchasableRecipeAtOnce", t.CustomerMaxPurchasableRecipeAtOnce);
    r.Float("CustomerDurationPickupStock", t.CustomerDurationPickupStock);
    r.Int("MaximumCustomerInCity", t.MaximumCustomerInCity);
    r.Int("MaximumCustomerInCafe", t.MaximumCustomerInCafe);
    r.Int("ExtraCustomerCountPerSectionLevel", t.ExtraCustomerCountPerSectionLevel);
    r.Int("MaximumCustomerCarInCity", t.MaximumCustomerCarInCity);
    r.Float("EatingDurationAtTableMin", t.EatingDurationAtTableMin);
    r.Float("EatingDurationAtTableMax", t.EatingDurationAtTableMax);
    r.Int("MaximumDeliveryManCount", t.MaximumDeliveryManCount);
    r.Float("DeliveryManSpawn_InitialDelay", t.DeliveryManSpawn_InitialDelay);
    r.Float("DeliveryManSpawn_PeriodMin", t.DeliveryManSpawn_PeriodMin);
    r.Float("DeliveryManSpawn_PeriodMax", t.DeliveryManSpawn_PeriodMax);
    r.Float("PouringTimeCoffeeBean", t.PouringTimeCoffeeBean);
    r.Float("PouringTimeMilk", t.PouringTimeMilk);
    r.Float("DripTimeCoffeeBean", t.DripTimeCoffeeBean);
    r.Float("DripTimeSteamMilk", t.DripTimeSteamMilk);
    r.Float("DripTimeWater", t.DripTimeWater);
    r.Float("DripTimeJuice", t.DripTimeJuice);
    r.Float("DripTimeSmoothie", t.DripTimeSmoothie);
}

void ReadColorOption(FieldReader& r, VQStaticDataColorOption& t) {
    r.Bool("OutlineInteractableColorOverride", t.OutlineInteractableColorOverride);
    // Read by hand through Take because no typed read covers a list of numbers; Take also keeps
    // Finish from calling it unknown.
    if (const json* c = r.Take("OutlineInteractableColor")) {
        // The order of the tests matters: list, then size, then number before FitsFloat, which
        // would throw on a text.
        const bool ok = c->is_array() && c->size() == 4 && std::all_of(c->begin(), c->end(), [](const json& v) {
                            return v.is_number() && FitsFloat(v);
                        });
        if (!ok) {
            // The color is taken whole or not at all: [1, 0.5, 0] or one bad component leaves all
            // four values at their default.
            r.Problem("OutlineInteractableColor", "expected a list of four numbers (r, g, b, a)");
        } else {
            t.OutlineInteractableColor = eng::Color((*c)[0].get<float>(), (*c)[1].get<float>(),
                                                    (*c)[2].get<float>(), (*c)[3].get<float>());
        }
    }
}

void ReadRecipeInfo(FieldReader& r, VQStaticDataRecipeInfo& t) {
    using Row = VQStaticDataRecipeInfo::Row;
    using Ingredient = VQStaticDataRecipeInfo::VQStaticRecipeInfoIngredient;
    t.SetRows(ReadRows<Row>(r, "_recipes", [](FieldReader& f, Row& row) {
        // The result is held back until the end so that the remaining fields are still read and
        // checked when the key is bad.
        const bool keyOk = f.Enum("RecipeType", row.RecipeType);
        f.Int("UnlockCafeLevel", row.UnlockCafeLevel);
        f.String("RecipeIcon", row.RecipeIcon);
        row.Ingredients = ReadItems<Ingredient>(f, "Ingredients", [](FieldReader& g, Ingredient& ing) {
            // The result is ignored on purpose of the item rule: a bad name is reported and the
            // ingredient stays, with its default type and the count that was read.
            g.Enum("IngredientType", ing.IngredientType);
            g.Int("IngredientCount", ing.IngredientCount);
        });
        f.Float("RecipeAdditionalIngredientPrice", row.RecipeAdditionalIngredientPrice);
        f.Float("RecipeAcquiringPrice", row.RecipeAcquiringPrice);
        return keyOk;
    }));
}

void ReadMenuPriceOption(FieldReader& r, VQStaticDataMenuPriceOption& t) {
    using Row = VQStaticDataMenuPriceOption::Row;
    r.Float("GlobalMinPriceMultiplier", t.GlobalMinPriceMultiplier);
    r.Float("GlobalMaxPriceMultiplier", t.GlobalMaxPriceMultiplier);
    r.Float("GlobalMarketPriceMultiplier", t.GlobalMarketPriceMultiplier);
    // Collected in a local first, because SetRows of this table takes plain rows rather than
    // optional ones.
    auto rows = ReadRows<Row>(r, "_menuPriceData", [](FieldReader& f, Row& row) {
        const bool keyOk = f.Enum("RecipeType", row.RecipeType);
        f.Float("MinPriceMultiplier", row.MinPriceMultiplier);
        f.Float("MaxPriceMultiplier", row.MaxPriceMultiplier);
        f.Float("MarketPriceMultiplier", row.MarketPriceMultiplier);
        return keyOk;
    });
    // Override rows are plain values: an empty one is an all-zero override of nothing.
    std::vector<Row> values;
    // A null entry becomes a row of type None, which the price lookup skips, so the global
    // multipliers still apply. Keeping it also keeps the row positions in step with the recorded
    // places.
    for (auto& row : rows)
        values.push_back(row.value_or(Row{}));
    t.SetRows(std::move(values));
}

void ReadPriceInfo(FieldReader& r, VQStaticDataPriceInfo& t) {
    // SetPrices takes both values at once, so the locals start from the table's current ones; a
    // field missing from the file then writes back what was there.
    double seconds = t.SpeedUpSecondPerEnergy();
    float profit = t.ProfitPerOneEnergy();
    r.Double("_speedUpSecondPerEnergy", seconds);
    r.Float("_profitPerOneEnergy", profit);
    t.SetPrices(seconds, profit);
}

void ReadTaskInfo(FieldReader& r, VQStaticDataTaskInfo& t) {
    using Row = VQStaticTaskInfoData;
    t.SetRows(ReadRows<Row>(r, "_tasks", [](FieldReader& f, Row& row) {
        // Only TaskType decides whether the row stays. The Target enums below drop their result,
        // so a bad name there costs just that field.
        const bool keyOk = f.Enum("TaskType", row.TaskType);
        f.Int("TotalCount", row.TotalCount);
        f.Enum("TargetInteractableType", row.TargetInteractableType);
        f.Enum("TargetRecipeType", row.TargetRecipeType);
        f.Enum("TargetStaffType", row.TargetStaffType);
        f.Enum("TargetOrderAppServiceType", row.TargetOrderAppServiceType);
        f.Bool("FindTotalyEmptyPlateOnPlaceStock", row.FindTotalyEmptyPlateOnPlaceStock);
        f.String("OverrideWhatToDo", row.OverrideWhatToDo);
        f.Bool("ShowIndicator", row.ShowIndicator);
        f.Bool("ShowPathToDestination", row.ShowPathToDestination);
        f.Bool("ShowInteractionActionGuide", row.ShowInteractionActionGuide);
        f.Bool("ShowCameraAtTarget", row.ShowCameraAtTarget);
        return keyOk;
    }));
}

void ReadRaycastPriority(FieldReader& r, VQStaticDataRaycastPriority& t) {
    // Entries are bare member names instead of objects, so ReadRows does not fit; the loop does
    // the same bookkeeping of kept entries and their file positions.
    std::vector<VQInteractableType::VQType> orders;
    if (const json* list = r.Array("_priorityOrders")) {
        // A FieldReader must refer to some object. This shared empty one lets a reader be made per
        // entry just to carry the row index into the report; it is static, so the reference stays
        // valid.
        static const json kNoFields = json::object();
        int index = 0;
        std::vector<int> places;
        for (const auto& entry : *list) {
            const int place = index++;
            FieldReader item(r.report(), r.file(), place, kNoFields);
            VQInteractableType::VQType type = VQInteractableType::VQType::None;
            // A bad entry is reported and skipped in both lists. If the second of three names is
            // bad, `places` becomes 0, 2.
            if (item.ParseEnum(entry, "_priorityOrders", type)) {
                orders.push_back(type);
                places.push_back(place);
            }
        }
        if (r.places() != nullptr) r.places()->SetRowPlaces(r.file(), "_priorityOrders", std::move(places));
    }
    // Runs even when the list is missing or mistyped, and then passes an empty order.
    t.SetPriorityOrders(std::move(orders));
}

// Shared by four tables (food, item, furniture and decorator files), so a field added here is
// accepted in all four.
void ReadInventory(FieldReader& r, VQStaticDataInventoryItemInfo& t) {
    using Row = VQStaticDataInventoryItemInfo::Row;
    t.SetRows(ReadRows<Row>(r, "_inventoryItems", [](FieldReader& f, Row& row) {
        const bool keyOk = f.Enum("Inventory", row.Inventory);
        f.String("InventoryIcon", row.InventoryIcon);
        f.Enum("DeliveryBox", row.DeliveryBox);
        f.Enum("SpaceType", row.SpaceType);
        f.Enum("PlateTypes", row.PlateTypes);
        f.Float("DeliveryDuration", row.DeliveryDuration);
        f.Float("UnitPrice", row.UnitPrice);
        f.Int("UnlockCafeLevel", row.UnlockCafeLevel);
        f.Float("CustomerAdditionalTip", row.CustomerAdditionalTip);
        return keyOk;
    }));
}

void ReadStaffInfo(FieldReader& r, VQStaticDataStaffInfo& t) {
    using Row = VQStaticDataStaffInfo::Row;
    using Upgrade = VQStaticDataStaffInfo::VQStaticStaffInfoUpgradeData;
    t.SetRows(ReadRows<Row>(r, "_staffInfo", [](FieldReader& f, Row& row) {
        // As in the other row readers, only the key can drop the row; a bad upgrade entry affects
        // the UpgradeInfo list alone.
        const bool keyOk = f.Enum("StaffType", row.StaffType);
        f.String("SpriteStaffIcon", row.SpriteStaffIcon);
        f.Int("MaxFreeTrialCount", row.MaxFreeTrialCount);
        f.Int("UnlockCafeLevel", row.UnlockCafeLevel);
        f.Int("UnlockSection", row.UnlockSection);
        f.Int("PermanantHireEnergyPrice", row.PermanantHireEnergyPrice);
        f.Int("TemporaryHireEnergyPrice", row.TemporaryHireEnergyPrice);
        f.Float("StaffBaseMoveSpeed", row.StaffBaseMoveSpeed);
        // Upgrades carry no level number of their own; they are stored in file order.
        row.UpgradeInfo = ReadItems<Upgrade>(f, "UpgradeInfo", [](FieldReader& g, Upgrade& up) {
            g.Float("UpgradePrice", up.UpgradePrice);
            g.Float("StaffSpeed", up.StaffSpeed);
        });
        return keyOk;
    }));
}

void ReadCafeRating(FieldReader& r, VQStaticDataCafeRating& t) {
    using Row = VQStaticDataCafeRating::Row;
    t.SetRows(ReadRows<Row>(r, "_ratingFactor", [](FieldReader& f, Row& row) {
        // A row with a bad factor name is dropped together with its two bounds.
        const bool keyOk = f.Enum("RatingFactor", row.RatingFactor);
        f.Float("MinValue", row.MinValue);
        f.Float("MaxValue", row.MaxValue);
        return keyOk;
    }));
}

void ReadOrderAppService(FieldReader& r, VQStaticDataOrderAppService& t) {
    using Row = VQStaticDataOrderAppService::Row;
    t.SetRows(ReadRows<Row>(r, "_serviceInfo", [](FieldReader& f, Row& row) {
        // Fields left out take the row's own defaults: a row with nothing but its ServiceType
        // costs 200 energy and unlocks at cafe level 1.
        const bool keyOk = f.Enum("ServiceType", row.ServiceType);
        f.String("SpriteServiceIcon", row.SpriteServiceIcon);
        f.Int("EnergyPerOne", row.EnergyPerOne);
        f.Int("UnlockCafeLevel", row.UnlockCafeLevel);
        return keyOk;
    }));
}

void ReadTipBox(FieldReader& r, VQStaticDataTipBoxInfo& t) {
    using Row = VQStaticDataTipBoxInfo::Row;
    r.String("TipBoxIcon", t.TipBoxIcon);
    r.Int("TipBoxUnlockCafeLevel", t.TipBoxUnlockCafeLevel);
    // The amount sits behind a getter and setter, so it goes through a local that starts with the
    // current value and survives a missing field.
    float globalMax = t.GlobalMaxTipBoxAmount();
    r.Float("_globalMaxTipBoxAmount", globalMax);
    t.SetGlobalMaxTipBoxAmount(globalMax);
    t.SetRows(ReadRows<Row>(r, "_tipBoxData", [](FieldReader& f, Row& row) {
        const bool keyOk = f.Enum("CashierDeskType", row.CashierDeskType);
        f.Float("MaxAmount", row.MaxAmount);
        return keyOk;
    }));
}

void ReadCafeService(FieldReader& r, VQStaticDataCafeService& t) {
    using Row = VQStaticDataCafeService::Row;
    t.SetRows(ReadRows<Row>(r, "_cafeServices", [](FieldReader& f, Row& row) {
        // Only the spelling of the key is checked. Two rows with the same CafeServiceType both
        // reach SetRows.
        const bool keyOk = f.Enum("CafeServiceType", row.CafeServiceType);
        f.Float("OpeningCost", row.OpeningCost);
        f.Int("UnlockCafeLevel", row.UnlockCafeLevel);
        f.Int("UnlockCafeSection", row.UnlockCafeSection);
        f.String("CafeServiceIcon", row.CafeServiceIcon);
        return keyOk;
    }));
}

void ReadCafeSection(FieldReader& r, VQStaticDataCafeSection& t) {
    using Row = VQStaticDataCafeSection::Row;
    // SectionLevel is a number and Int returns no verdict, so no object row is dropped here; a bad
    // level is reported and keeps its default.
    t.SetRows(ReadRows<Row>(r, "_cafeSections", [](FieldReader& f, Row& row) {
        f.Int("SectionLevel", row.SectionLevel);
        f.String("SectionIcon", row.SectionIcon);
        f.Enum("UnlockCashierDesk", row.UnlockCashierDesk);
        f.Int("NewIndoorTrashCanCount", row.NewIndoorTrashCanCount);
        f.Int("UnlockCafeLevel", row.UnlockCafeLevel);
        f.Float("PurchasePrice", row.PurchasePrice);
        return true;
    }));
}

void ReadSkin(FieldReader& r, VQStaticDataSkin& t) {
    using Event = VQStaticDataSkin::VQStaticDataSpecialEventSkinItem;
    using Item = VQStaticDataSkin::VQStaticDataSkinItem;
    // Both lists are read before SetRows because it takes them together. Each has its own key enum
    // and records its own row places.
    auto events = ReadRows<Event>(r, "_specialEventSkins", [](FieldReader& f, Event& row) {
        const bool keyOk = f.Enum("MainSkinType", row.MainSkinType);
        f.Int("CafeLevelToOpen", row.CafeLevelToOpen);
        f.Int("AcquireCondition", row.AcquireCondition);
        f.Int("EventDurationInSeconds", row.EventDurationInSeconds);
        return keyOk;
    });
    auto items = ReadRows<Item>(r, "_skinItems", [](FieldReader& f, Item& row) {
        const bool keyOk = f.Enum("SkinType", row.SkinType);
        f.String("SkinTypeIcon", row.SkinTypeIcon);
        f.Float("SkinPurchasingPrice", row.SkinPurchasingPrice);
        f.Int("UnlockCafeLevel", row.UnlockCafeLevel);
        f.Int("AcquireByRVCount", row.AcquireByRVCount);
        return keyOk;
    });
    t.SetRows(std::move(events), std::move(items));
}

using TableReader = std::function<void(FieldReader&, VQStaticDataAssets&)>;

// Ties a file name to the function that fills its table. The name is a view of a loader constant,
// which lives as long as the program.
struct TableFile {
    std::string_view name;
    TableReader read;
};

// Built on the first call and then reused. LoadAll loads and reports in this order. A new table
// needs an entry here, or LoadTable answers that no table reads the file. The functions
// dereference the table member, so the assets passed in must already hold that table.
const std::vector<TableFile>& TableFiles() {
    using L = VQStaticDataLoader;
    static const std::vector<TableFile> files = {
        {L::kCafeOptionFile, [](FieldReader& r, VQStaticDataAssets& a) { ReadCafeOption(r, *a.CafeOption); }},
        {L::kColorOptionFile,
         [](FieldReader& r, VQStaticDataAssets& a) { ReadColorOption(r, *a.ColorOption); }},
        {L::kRecipeInfoFile, [](FieldReader& r, VQStaticDataAssets& a) { ReadRecipeInfo(r, *a.RecipeInfo); }},
        {L::kMenuPriceOptionFile,
         [](FieldReader& r, VQStaticDataAssets& a) { ReadMenuPriceOption(r, *a.MenuPriceOption); }},
        {L::kEnergyPriceInfoFile,
         [](FieldReader& r, VQStaticDataAssets& a) { ReadPriceInfo(r, *a.EnergyPriceInfo); }},
        {L::kTaskInfoFile, [](FieldReader& r, VQStaticDataAssets& a) { ReadTaskInfo(r, *a.TaskInfo); }},
        {L::kRaycastPriorityFile,
         [](FieldReader& r, VQStaticDataAssets& a) { ReadRaycastPriority(r, *a.RaycastPriority); }},
        {L::kInventoryFoodFile,
         [](FieldReader& r, VQStaticDataAssets& a) { ReadInventory(r, *a.InventoryFood); }},
        {L::kInventoryItemFile,
         [](FieldReader& r, VQStaticDataAssets& a) { ReadInventory(r, *a.InventoryItem); }},
        {L::kInventoryFunitureFile,
         [](FieldReader& r, VQStaticDataAssets& a) { ReadInventory(r, *a.InventoryFuniture); }},
        {L::kInventoryDecoratorFile,
         [](FieldReader& r, VQStaticDataAssets& a) { ReadInventory(r, *a.InventoryDecorator); }},
        {L::kStaffInfoFile, [](FieldReader& r, VQStaticDataAssets& a) { ReadStaffInfo(r, *a.StaffInfo); }},
        {L::kCafeRatingFile, [](FieldReader& r, VQStaticDataAssets& a) { ReadCafeRating(r, *a.CafeRating); }},
        {L::kOrderAppServiceFile,
         [](FieldReader& r, VQStaticDataAssets& a) { ReadOrderAppService(r, *a.OrderAppService); }},
        {L::kTipBoxFile, [](FieldReader& r, VQStaticDataAssets& a) { ReadTipBox(r, *a.TipBox); }},
        {L::kCafeServiceFile,
         [](FieldReader& r, VQStaticDataAssets& a) { ReadCafeService(r, *a.CafeService); }},
        {L::kCafeSectionFile,
         [](FieldReader& r, VQStaticDataAssets& a) { ReadCafeSection(r, *a.CafeSection); }},
        {L::kSkinFile, [](FieldReader& r, VQStaticDataAssets& a) { ReadSkin(r, *a.Skin); }},
    };
    return files;
}

}  // namespace

bool VQStaticDataLoader::LoadTable(VQStaticDataAssets& assets, std::string_view fileName,
                                   std::string_view text, VQStaticDataReport& report) {
    for (const auto& file : TableFiles()) {
        if (file.name != fileName) continue;
        // The final false makes a syntax error come back as a discarded value instead of an
        // exception. An empty text ends up there too.
        const json doc = json::parse(text.begin(), text.end(), nullptr, false);
        if (doc.is_discarded()) {
            report.Add(fileName, Report::kNoRow, "", "not valid JSON; the table keeps its defaults");
            return false;
        }
        // Valid JSON may still be a list or a bare number, and the readers look fields up by name,
        // which needs an object.
        if (!doc.is_object()) {
            report.Add(fileName, Report::kNoRow, "", "expected a JSON object; the table keeps its defaults");
            return false;
        }
        // The one reader that gets the assets, which lets ReadRows record row places. `doc` must
        // stay alive until Finish is done, as the reader only refers to it.
        FieldReader reader(report, fileName, Report::kNoRow, doc, {}, &assets);
        file.read(reader, assets);
        reader.Finish();
        // True means the table was read, even if some rows or fields were reported on the way.
        return true;
    }
    report.Add(fileName, Report::kNoRow, "", "no table reads this file");
    return false;
}

VQStaticDataAssets VQStaticDataLoader::LoadAll(const std::filesystem::path& assetsRoot,
                                               VQStaticDataReport& report) {
    VQStaticDataAssets assets;
    for (const auto& file : TableFiles()) {
        const auto path = assetsRoot / kFolder / file.name;
        // Binary mode passes the bytes to the parser as they are, without newline translation.
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            report.Add(file.name, Report::kNoRow, "", "file missing; the table keeps its defaults");
            // One absent file does not stop the others from loading.
            continue;
        }
        std::ostringstream text;
        text << in.rdbuf();
        // The result can be ignored, since each false return has already added its reason to the
        // report.
        LoadTable(assets, file.name, text.str(), report);
    }
    return assets;
}

}  // namespace cafe
