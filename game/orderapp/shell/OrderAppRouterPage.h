#pragma once
// Base of the tab pages that only host sub pages (manage, staff, service, bank): their events
// go up unchanged, and the tab hint points down at the sub tab the current task needs.
#include "game/orderapp/shell/VQPfUIOrderAppPageBase.h"

namespace cafe {

class OrderAppRouterPage : public VQPfUIOrderAppPageBase {
protected:
    void _OnEventCityChanged(VQPfUIOrderAppPageBase* page, VQCityChangeEventType type, const Param& param1,
                             const Param& param2, const Param& param3) override {
        _RelayCityChanged(page, type, param1, param2, param3);
    }
    int _TutorialArrow_GetDirection() override { return 3; }
};

}  // namespace cafe
