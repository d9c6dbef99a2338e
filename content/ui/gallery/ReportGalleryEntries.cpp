// Gallery entries of the end-of-day screens, each on a day a player could have had.
#include "content/ui/gallery/UIGallery.h"
#include "content/ui/report/ReportTemplates.h"
#include "content/ui/style/UIStyle.h"
#include "game/core/hub/Managers.h"
#include "game/core/pool/ObjectPoolManager.h"
#include "game/data/archive/cafe/ArchiveCityDataWrapper.h"
#include "game/ui/report/VQPfUICafeLevelUpgraded.h"
#include "game/ui/report/VQPfUIDailyReport.h"

namespace cafe::content {

namespace {

using R = VQInteractableType::VQRecipeType;

// A fourth day: thirty-one walk-ins and six cars, a bean order and one overpaid change.
void FillDay(ArchiveCityDataWrapper& cafe) {
    // This is the city's own record, taken by reference, so the fixture is written straight into
    // the archive's data and not into a copy.
    ArchiveCityDataDailyReport& day = cafe.DailyReport();
    // The calls below add to the day, so it is reset first; without this, figures already in the
    // record would mix with the fixture's.
    day.ResetData(false);
    for (int i = 0; i < 31; ++i) {
        day.AddCustomerCount(false);
        // Every third walk-in takes a latte, starting with the first: i = 0, 3, ... 30 gives 11
        // lattes at 4.50 and 20 americanos at 3.25, so 49.50 + 65.00 = 114.50.
        day.AddIncomeForSales(i % 3 == 0 ? R::CoffeeLatte : R::CoffeeAmericano, i % 3 == 0 ? 4.5f : 3.25f,
                              false);
    }
    // Cars have a count of their own beside the walk-ins. Six lattes at 4.50 add 27.00, which
    // brings the day's sales to 141.50.
    for (int i = 0; i < 6; ++i) {
        day.AddCustomerCarCount(false);
        day.AddIncomeForSales(R::CoffeeLatte, 4.5f, false);
    }
    day.AddExpenseForOrderedInventory(VQInteractableType::VQType::FoodIngredient_CoffeeBean, 24, false);
    day.AddChangeOverpaidInfo({R::CoffeeAmericano}, DescriptorElement::VQCustomerType::Customer2, 1.5f,
                              false);
}

void DailyReport(eng::Transform* canvas) {
    Managers* hub = Managers::HasInstance() ? Managers::Instance() : nullptr;
    if (!hub || !hub->ObjectPool()) return;
    VQPfUIMoney* energy =
        UIStyle::Counter("Energy", canvas, "Sprites/Icons/Currency/Energy", {760, 470}, false);
    if (ArchiveManager* archive = hub->Archive()) {
        energy->SetMoney(float(archive->Items().Energy()));
        // The day is filled before the report is taken from the pool, so the figures are in place
        // whenever the screen reads them. Without a current city the report still opens, on
        // whatever data it finds.
        if (ArchiveCityDataWrapper* cafe = archive->CurrentCityData()) FillDay(*cafe);
    }
    auto* report =
        hub->ObjectPool()->PopupObject<VQPfUIDailyReport>(VQObjectPoolItemType::VQPfUIDailyReport, nullptr);
    if (report) report->ShowDialogBox(false, true, energy, [] {});
}

// Level 5 on the shipped tables, with the reward its formula gives.
void CafeLevelUp(eng::Transform*) {
    Managers* hub = Managers::HasInstance() ? Managers::Instance() : nullptr;
    if (!hub || !hub->ObjectPool()) return;
    auto* screen = hub->ObjectPool()->PopupObject<VQPfUICafeLevelUpgraded>(
        VQObjectPoolItemType::VQPfUICafeLevelUpgraded, nullptr);
    // The reward of 80 is a fixed argument and is not worked out here, so a change to the tables
    // or the formula has to be carried over by hand.
    if (screen) screen->ShowDialogBox(5, 80, false, true, [](IVQPfUICafeLevelUpgraded*) {});
}

}  // namespace

void RegisterReportGalleryEntries() {
    UIGallery::Register("daily_report", DailyReport);
    UIGallery::Register("cafe_level_up", CafeLevelUp);
}

}  // namespace cafe::content
