#pragma once
// The staff router (tab Staff): passes its list pages' events up unchanged and names the list
// the current hiring or training task needs.
#include "game/orderapp/shell/VQPfUIOrderAppPageBase.h"

namespace cafe {

class VQPfUIOrderAppPageStaff : public VQPfUIOrderAppPageBase {
protected:
    VQTabMenuItemType _TutorialArrow_GetTabToShow(const VQStaticTaskInfoData& task) override;
    int _TutorialArrow_GetDirection() override { return 3; }
    void _OnEventCityChanged(VQPfUIOrderAppPageBase* page, VQCityChangeEventType type, const Param& param1,
                             const Param& param2, const Param& param3) override {
        _RelayCityChanged(page, type, param1, param2, param3);
    }
};

}  // namespace cafe
