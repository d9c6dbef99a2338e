/*
 * Registers the order app's templates in one call, from the app itself to the dialog cards of the
 * management and staff builders.
 */
#include "content/orderapp/OrderAppContent.h"

#include "content/orderapp/staff/StaffBuilders.h"

namespace cafe::content {

void RegisterOrderAppContent() {
    RegisterOrderAppTemplate();
    RegisterOrderAppFilterTemplate();
    RegisterDeliveryOrderAppTemplate();
    RegisterUpgradeBurstTemplate();
    RegisterManageDialogCards();
    StaffBuilders::RegisterDialogCards();
}

}  // namespace cafe::content
