#include "content/orderapp/OrderAppContent.h"

namespace cafe::content {

void RegisterOrderAppContent() {
    RegisterOrderAppTemplate();
    RegisterOrderAppFilterTemplate();
    RegisterDeliveryOrderAppTemplate();
    RegisterUpgradeBurstTemplate();
    RegisterManageDialogCards();
}

}  // namespace cafe::content
