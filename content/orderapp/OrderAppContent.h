#pragma once
// Registration of the order app's templates, one builder file each.
namespace cafe::content {

struct OrderAppContent {
    // Above the play HUD, below toasts (900) and dialogs.
    static constexpr int kAppSortingOrder = 500;
    static constexpr int kFilterSortingOrder = 520;
    static constexpr int kDeliverySortingOrder = 480;
    static constexpr int kGuideSortingOrder = 560;
    static constexpr int kBurstSortingOrder = 880;
};

void RegisterOrderAppContent();
void RegisterOrderAppTemplate();
void RegisterOrderAppFilterTemplate();
void RegisterDeliveryOrderAppTemplate();
void RegisterUpgradeBurstTemplate();
void RegisterGuideNotEnoughEnergyTemplate();

}  // namespace cafe::content
