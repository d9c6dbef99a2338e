#pragma once
// Registration of the order app's templates, one builder file each.
namespace cafe::content {

struct OrderAppContent {
    // Above the play HUD and the checkout screens (120), below the dialogs (240) and toasts.
    static constexpr int kAppSortingOrder = 200;
    static constexpr int kFilterSortingOrder = 215;
    static constexpr int kDeliverySortingOrder = 190;
    static constexpr int kBurstSortingOrder = 230;
};

void RegisterOrderAppContent();
void RegisterOrderAppTemplate();
void RegisterOrderAppFilterTemplate();
void RegisterDeliveryOrderAppTemplate();
void RegisterUpgradeBurstTemplate();
// The management cards that the query dialogs embed.
void RegisterManageDialogCards();

}  // namespace cafe::content
