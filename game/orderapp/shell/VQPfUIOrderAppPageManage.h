#pragma once
// The management router (tab Manage): passes its sub pages' events up unchanged and names the
// sub tab the current task needs.
#include "game/orderapp/shell/VQPfUIOrderAppPageBase.h"

namespace cafe {

class VQPfUIOrderAppPageManage : public VQPfUIOrderAppPageBase {
protected:
    void _OnEventCityChanged(VQPfUIOrderAppPageBase* page, VQCityChangeEventType type, const Param& param1,
                             const Param& param2, const Param& param3) override {
        _RelayCityChanged(page, type, param1, param2, param3);
    }
    VQTabMenuItemType _TutorialArrow_GetTabToShow(const VQStaticTaskInfoData& task) override;
    int _TutorialArrow_GetDirection() override { return 3; }
};

}  // namespace cafe
