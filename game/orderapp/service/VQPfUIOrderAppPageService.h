#pragma once
// The service router (tab Service): the services page and the three skin pages; passes their
// events up unchanged and names the services page while a pack is the current task.
#include "game/orderapp/shell/OrderAppRouterPage.h"

namespace cafe {

class VQPfUIOrderAppPageService : public OrderAppRouterPage {
protected:
    VQTabMenuItemType _TutorialArrow_GetTabToShow(const VQStaticTaskInfoData& task) override;
};

}  // namespace cafe
