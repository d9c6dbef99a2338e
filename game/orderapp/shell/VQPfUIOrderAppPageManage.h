#pragma once
// The management router (tab Manage): passes its sub pages' events up unchanged and names the
// sub tab the current task needs.
#include "game/orderapp/shell/OrderAppRouterPage.h"

namespace cafe {

class VQPfUIOrderAppPageManage : public OrderAppRouterPage {
protected:
    VQTabMenuItemType _TutorialArrow_GetTabToShow(const VQStaticTaskInfoData& task) override;
};

}  // namespace cafe
