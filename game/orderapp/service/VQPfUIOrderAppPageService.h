#pragma once
// The service router (tab Service): the services page and the three skin pages; passes their
// events up unchanged and names the services page while a pack is the current task.
#include "game/orderapp/shell/VQPfUIOrderAppPageBase.h"

namespace cafe {

class VQPfUIOrderAppPageService : public VQPfUIOrderAppPageBase {
protected:
    VQTabMenuItemType _TutorialArrow_GetTabToShow(const VQStaticTaskInfoData& task) override;
    int _TutorialArrow_GetDirection() override { return 3; }
    void _OnEventCityChanged(VQPfUIOrderAppPageBase* page, VQCityChangeEventType type, const Param& param1,
                             const Param& param2, const Param& param3) override {
        _RelayCityChanged(page, type, param1, param2, param3);
    }
};

}  // namespace cafe
