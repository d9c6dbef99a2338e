#pragma once
// The staff router (tab Staff): passes its list pages' events up unchanged and names the list
// the current hiring or training task needs.
#include "game/orderapp/shell/OrderAppRouterPage.h"

namespace cafe {

class VQPfUIOrderAppPageStaff : public OrderAppRouterPage {
protected:
    VQTabMenuItemType _TutorialArrow_GetTabToShow(const VQStaticTaskInfoData& task) override;
};

}  // namespace cafe
