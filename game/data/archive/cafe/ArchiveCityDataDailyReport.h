/*
 * Holds a single day's business as two counters and a set of lists, where each kind of income or
 * expense has a list of small entries. The Add methods take an updateArchive flag that says
 * whether the archive is written as well, so a burst of events can share one save. Totals have no
 * field of their own; the lists are what they can be worked out from. Clearing, loading and saving
 * plug into FileArchiveBase through the protected overrides.
 */
#pragma once
// The running day's figures for the daily report: customers, sales, expenses and overpaid change.
#include <vector>

#include "game/data/archive/framework/FileArchiveBase.h"
#include "game/data/vocabulary/DescriptorElement.h"
#include "game/data/vocabulary/VQInteractableType.h"

namespace cafe {

class ArchiveCityDataDailyReport : public FileArchiveBase {
public:
    using VQType = VQInteractableType::VQType;
    using VQRecipeType = VQInteractableType::VQRecipeType;
    using VQStaffType = DescriptorElement::VQStaffType;
    using VQCafeServiceType = DescriptorElement::VQCafeServiceType;
    using VQCustomerType = DescriptorElement::VQCustomerType;
    static constexpr int32_t kSignature = 2243636;

    struct _VQIncomeItemData {
        VQRecipeType SoldRecipeType = VQRecipeType::None;
        float Price = 0;
    };
    struct _VQExpenseInventoryItemData {
        VQType InventoryType = VQType::None;
        float Price = 0;
    };
    struct _VQExpenseExpandSection {
        int SectionLevel = 0;
        float Price = 0;
    };
    struct _VQExpenseAcquireLicense {
        VQRecipeType RecipeType = VQRecipeType::None;
        float Price = 0;
    };
    // Serves both the hire and the upgrade list; only AddExpenseForUpgradeStaff is given a level,
    // and StaffLevel is otherwise 0.
    struct _VQExpenseStaff {
        VQStaffType StaffType = VQStaffType::None;
        int StaffLevel = 0;
        float Price = 0;
    };
    struct _VQExpenseOpenService {
        VQCafeServiceType ServiceType = VQCafeServiceType::None;
        float Price = 0;
    };
    // One entry stands for one overpayment, because GetTotalChangeOverpaidTimes is simply the
    // length of the list.
    struct _VQOverpaidInfo {
        std::vector<VQRecipeType> PurchaseMenus;
        VQCustomerType CustomerType = VQCustomerType::None;
        float ChangeOverpaidAmount = 0;
        int32_t _reserved[5] = {};
    };

    void ResetData(bool updateArchive);
    void AddIncomeForSales(VQRecipeType recipe, float price, bool updateArchive);
    void AddExpenseForOrderedInventory(VQType inventoryType, float price, bool updateArchive);
    // Sections and licences keep no entry: every section and licence counts as owned.
    void AddExpenseForExpandSection(int sectionLevel, float price, bool updateArchive);
    void AddExpenseForAcquiringLicense(VQRecipeType recipe, float price, bool updateArchive);
    // Keeps no entry: the hire price is energy, not money.
    void AddExpenseForHireStaff(VQStaffType staff, float price, bool updateArchive);
    void AddExpenseForUpgradeStaff(VQStaffType staff, int staffLevel, float price, bool updateArchive);
    void AddExpenseForOpenService(VQCafeServiceType serviceType, float price, bool updateArchive);
    void AddCustomerCount(bool updateArchive);
    void AddCustomerCarCount(bool updateArchive);
    int GetCustomerCount() const { return _customerCount; }
    int GetCustomerCarCount() const { return _customerCarCount; }
    float GetTotalIncome() const;
    float GetTotalExpense() const;
    float GetTotalChangeOverpaidAmount() const;
    // Counts entries whatever their amounts: overpayments of 0.5 and 2 give 2, not 2.5.
    int GetTotalChangeOverpaidTimes() const { return int(_overpaidInfo.size()); }
    void AddChangeOverpaidInfo(const std::vector<VQRecipeType>& menus, VQCustomerType customerType,
                               float overpaidChange, bool updateArchive);
    // Refers to the live list, so iterators and references into it must not be kept across a call
    // that changes the list.
    const std::vector<_VQOverpaidInfo>& GetAllOverpaidInfo() const { return _overpaidInfo; }

protected:
    void _OnClear() override;
    bool _OnLoad(eng::BinaryReader& reader) override;
    bool _OnSave(eng::BinaryWriter& writer) override;

private:
    // With false the change stays in memory until a later Save, so a caller can pass false for all
    // but the last of several changes.
    void SaveIf(bool save) {
        if (save) Save();
    }

    int32_t _signature = kSignature;
    int32_t _version = 1;
    int32_t _customerCount = 0;
    int32_t _customerCarCount = 0;
    // A vector and not a map keyed by recipe, so one recipe can appear many times, each time with
    // its own price.
    std::vector<_VQIncomeItemData> _income;
    std::vector<_VQExpenseInventoryItemData> _expenseInventory;
    std::vector<_VQExpenseExpandSection> _expenseSection;
    std::vector<_VQExpenseAcquireLicense> _expenseAcquireLicense;
    std::vector<_VQExpenseStaff> _expenseHireStaff;
    std::vector<_VQExpenseStaff> _expenseUpgradeStaff;
    std::vector<_VQExpenseOpenService> _expenseOpenService;
    std::vector<_VQOverpaidInfo> _overpaidInfo;
};

}  // namespace cafe
