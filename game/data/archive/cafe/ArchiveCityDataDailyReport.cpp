/*
 * Keeps the sales, expenses, customer counts and overpaid change gathered since the last clear,
 * and stores them as a binary record. The Add methods change memory first and then pass
 * updateArchive to SaveIf; totals are summed from the lists on request and not stored. _OnSave and
 * _OnLoad must walk the same fields in the same order. Most of the lists hold key and price pairs
 * and share two helpers, while staff and overpaid entries have layouts of their own.
 */
#include "game/data/archive/cafe/ArchiveCityDataDailyReport.h"

#include "game/data/archive/framework/ArchiveCodec.h"

namespace cafe {

namespace {

// Lists of (key, price) pairs share one layout: int32 key, float32 price.
template <class T, class K>
void PutPairs(eng::BinaryWriter& w, const std::vector<T>& list, K T::*key) {
    // The key argument picks the member that holds the key, so one function serves entry types
    // with differently named keys; each type also needs a float Price. The count goes first: two
    // entries take 4 + 2 * 8 = 20 bytes.
    w.WriteInt32(int32_t(list.size()));
    for (const T& e : list) {
        ArchiveCodec::Put(w, e.*key);
        w.WriteFloat(e.Price);
    }
}

template <class T, class K>
bool GetPairs(eng::BinaryReader& r, std::vector<T>& list, K T::*key) {
    // 8 is the size of one stored pair. An entry that does not read whole is not added, but those
    // read before it stay in the list.
    return r.ReadItems(8, [&](eng::BinaryReader& in) {
        T e;
        if (!ArchiveCodec::Get(in, e.*key) || !in.ReadFloat(e.Price)) return false;
        list.push_back(e);
        return true;
    });
}

// The starting sum lets a caller carry one total through several lists.
template <class T>
float SumPrices(const std::vector<T>& list, float sum = 0) {
    for (const T& e : list)
        sum += e.Price;
    return sum;
}

}  // namespace

void ArchiveCityDataDailyReport::ResetData(bool updateArchive) {
    Cleanup();
    SaveIf(updateArchive);
}

// The entry goes in before SaveIf, so a save made there already holds it.
void ArchiveCityDataDailyReport::AddIncomeForSales(VQRecipeType recipe, float price, bool updateArchive) {
    _income.push_back({recipe, price});
    SaveIf(updateArchive);
}

void ArchiveCityDataDailyReport::AddExpenseForOrderedInventory(VQType inventoryType, float price,
                                                               bool updateArchive) {
    _expenseInventory.push_back({inventoryType, price});
    SaveIf(updateArchive);
}

// The price is not recorded, so it does not reach GetTotalExpense. The same holds for licences and
// hiring below; entries of these three kinds come only from a loaded record.
void ArchiveCityDataDailyReport::AddExpenseForExpandSection(int, float, bool updateArchive) {
    SaveIf(updateArchive);
}

void ArchiveCityDataDailyReport::AddExpenseForAcquiringLicense(VQRecipeType, float, bool updateArchive) {
    SaveIf(updateArchive);
}

void ArchiveCityDataDailyReport::AddExpenseForHireStaff(VQStaffType, float, bool updateArchive) {
    SaveIf(updateArchive);
}

void ArchiveCityDataDailyReport::AddExpenseForUpgradeStaff(VQStaffType staff, int staffLevel, float price,
                                                           bool updateArchive) {
    _expenseUpgradeStaff.push_back({staff, staffLevel, price});
    SaveIf(updateArchive);
}

void ArchiveCityDataDailyReport::AddExpenseForOpenService(VQCafeServiceType serviceType, float price,
                                                          bool updateArchive) {
    _expenseOpenService.push_back({serviceType, price});
    SaveIf(updateArchive);
}

void ArchiveCityDataDailyReport::AddCustomerCount(bool updateArchive) {
    ++_customerCount;
    SaveIf(updateArchive);
}

void ArchiveCityDataDailyReport::AddCustomerCarCount(bool updateArchive) {
    ++_customerCarCount;
    SaveIf(updateArchive);
}

float ArchiveCityDataDailyReport::GetTotalIncome() const {
    return SumPrices(_income);
}

float ArchiveCityDataDailyReport::GetTotalExpense() const {
    // One running float sum, element by element, so the total rounds as the day added it.
    float sum = SumPrices(_expenseInventory);
    // Adding subtotals could give another result: in floats, 16777216 + 1 + 1 added one by one
    // stays 16777216, while adding a subtotal of 2 gives 16777218.
    sum = SumPrices(_expenseSection, sum);
    sum = SumPrices(_expenseAcquireLicense, sum);
    sum = SumPrices(_expenseHireStaff, sum);
    sum = SumPrices(_expenseUpgradeStaff, sum);
    return SumPrices(_expenseOpenService, sum);
}

// Overpaid change is kept apart from the expenses: GetTotalExpense does not include it.
float ArchiveCityDataDailyReport::GetTotalChangeOverpaidAmount() const {
    float sum = 0;
    for (const _VQOverpaidInfo& e : _overpaidInfo)
        sum += e.ChangeOverpaidAmount;
    return sum;
}

void ArchiveCityDataDailyReport::AddChangeOverpaidInfo(const std::vector<VQRecipeType>& menus,
                                                       VQCustomerType customerType, float overpaidChange,
                                                       bool updateArchive) {
    // The menus are copied, so the caller's list stays its own. The reserved part keeps its
    // default contents but is still written with the entry.
    _VQOverpaidInfo info;
    info.PurchaseMenus = menus;
    info.CustomerType = customerType;
    info.ChangeOverpaidAmount = overpaidChange;
    _overpaidInfo.push_back(std::move(info));
    SaveIf(updateArchive);
}

// A new field has to be reset here as well as written and read below, or its old value carries
// over into the next report.
void ArchiveCityDataDailyReport::_OnClear() {
    _customerCount = _customerCarCount = 0;
    _income.clear();
    _expenseInventory.clear();
    _expenseSection.clear();
    _expenseAcquireLicense.clear();
    _expenseHireStaff.clear();
    _expenseUpgradeStaff.clear();
    _expenseOpenService.clear();
    _overpaidInfo.clear();
}

// Reading stops at the first failure and leaves the fields read so far in place. Entries are
// appended, so the lists must be empty beforehand or the old entries stay in front of the loaded
// ones.
bool ArchiveCityDataDailyReport::_OnLoad(eng::BinaryReader& r) {
    if (!ReadHeader(r, _signature, _version)) return false;
    if (!r.ReadInt32(_customerCount) || !r.ReadInt32(_customerCarCount)) return false;
    if (!GetPairs(r, _income, &_VQIncomeItemData::SoldRecipeType) ||
        !GetPairs(r, _expenseInventory, &_VQExpenseInventoryItemData::InventoryType) ||
        !GetPairs(r, _expenseSection, &_VQExpenseExpandSection::SectionLevel) ||
        !GetPairs(r, _expenseAcquireLicense, &_VQExpenseAcquireLicense::RecipeType)) {
        return false;
    }
    // Staff entries carry a level between type and price, 12 bytes in all, so GetPairs cannot read
    // them. Hiring comes before upgrades, as in _OnSave; swapping them would load one list into
    // the other unnoticed, because their layouts are the same.
    for (auto* list : {&_expenseHireStaff, &_expenseUpgradeStaff}) {
        const bool ok = r.ReadItems(12, [&](eng::BinaryReader& in) {
            _VQExpenseStaff e;
            if (!in.ReadEnum(e.StaffType) || !in.ReadInt32(e.StaffLevel) || !in.ReadFloat(e.Price))
                return false;
            list->push_back(e);
            return true;
        });
        if (!ok) return false;
    }
    if (!GetPairs(r, _expenseOpenService, &_VQExpenseOpenService::ServiceType)) return false;
    // 32 bytes is the least an entry takes: 4 for the count of an empty menu list, 4 for the
    // customer type, 4 for the amount and 20 reserved. Menus come on top of that.
    return r.ReadItems(4 + 4 + 4 + 20, [&](eng::BinaryReader& in) {
        _VQOverpaidInfo e;
        if (!ArchiveCodec::GetList(in, e.PurchaseMenus) || !in.ReadEnum(e.CustomerType) ||
            !in.ReadFloat(e.ChangeOverpaidAmount) || !ArchiveCodec::GetAll(in, e._reserved)) {
            return false;
        }
        _overpaidInfo.push_back(std::move(e));
        return true;
    });
}

bool ArchiveCityDataDailyReport::_OnSave(eng::BinaryWriter& w) {
    WriteHeader(w, _signature, _version);
    w.WriteInt32(_customerCount);
    w.WriteInt32(_customerCarCount);
    PutPairs(w, _income, &_VQIncomeItemData::SoldRecipeType);
    PutPairs(w, _expenseInventory, &_VQExpenseInventoryItemData::InventoryType);
    PutPairs(w, _expenseSection, &_VQExpenseExpandSection::SectionLevel);
    PutPairs(w, _expenseAcquireLicense, &_VQExpenseAcquireLicense::RecipeType);
    // This loop has to match the staff loop in _OnLoad in list order and field order.
    for (const auto* list : {&_expenseHireStaff, &_expenseUpgradeStaff}) {
        w.WriteInt32(int32_t(list->size()));
        for (const _VQExpenseStaff& e : *list) {
            w.WriteEnum(e.StaffType);
            w.WriteInt32(e.StaffLevel);
            w.WriteFloat(e.Price);
        }
    }
    PutPairs(w, _expenseOpenService, &_VQExpenseOpenService::ServiceType);
    w.WriteInt32(int32_t(_overpaidInfo.size()));
    for (const _VQOverpaidInfo& e : _overpaidInfo) {
        ArchiveCodec::PutList(w, e.PurchaseMenus);
        w.WriteEnum(e.CustomerType);
        w.WriteFloat(e.ChangeOverpaidAmount);
        ArchiveCodec::PutAll(w, e._reserved);
    }
    // The reserved block closes the record after the last list; _OnLoad finishes before reaching
    // it.
    WriteReserved(w, 4);
    return true;
}

}  // namespace cafe
