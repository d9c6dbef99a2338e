#pragma once
// The end-of-day screens: the daily report with its energy flight, and the cafe level-up screen.
namespace cafe::content {

void RegisterDailyReportTemplate();
void RegisterEnergyCollectedTemplate();
void RegisterCafeLevelUpgradedTemplate();
void RegisterConfettiTemplate();

// The gallery's "daily_report" and "cafe_level_up" entries.
void RegisterReportGalleryEntries();

inline void RegisterReportTemplates() {
    RegisterDailyReportTemplate();
    RegisterEnergyCollectedTemplate();
    RegisterCafeLevelUpgradedTemplate();
    RegisterConfettiTemplate();
}

}  // namespace cafe::content
