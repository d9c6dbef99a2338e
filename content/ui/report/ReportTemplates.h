#pragma once
// The end-of-day screens: the daily report with its energy flight, the cafe level-up screen, and
// the coin burst of money collected during the day.
namespace eng {
class Canvas;
}
namespace cafe {
class VQPfUIEffectCoinCollectedCircle;
}

namespace cafe::content {

// The coin burst's parts on `canvas` (36004, and the coin set 36003 that serves as one too).
VQPfUIEffectCoinCollectedCircle* AddCoinBurst(eng::Canvas* canvas);

void RegisterDailyReportTemplate();
void RegisterEnergyCollectedTemplate();
void RegisterCafeLevelUpgradedTemplate();
void RegisterConfettiTemplate();
void RegisterCoinCollectedCircleTemplate();

// The gallery's "daily_report" and "cafe_level_up" entries.
void RegisterReportGalleryEntries();

inline void RegisterReportTemplates() {
    RegisterDailyReportTemplate();
    RegisterEnergyCollectedTemplate();
    RegisterCafeLevelUpgradedTemplate();
    RegisterConfettiTemplate();
    RegisterCoinCollectedCircleTemplate();
}

}  // namespace cafe::content
