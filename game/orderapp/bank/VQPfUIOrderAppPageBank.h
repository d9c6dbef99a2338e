#pragma once
// The bank router (tab Bank): passes its one sub page's events up unchanged.
#include "game/orderapp/shell/VQPfUIOrderAppPageBase.h"

namespace cafe {

class VQPfUIOrderAppPageBank : public VQPfUIOrderAppPageBase {
protected:
    void _OnEventCityChanged(VQPfUIOrderAppPageBase* page, VQCityChangeEventType type, const Param& param1,
                             const Param& param2, const Param& param3) override {
        _RelayCityChanged(page, type, param1, param2, param3);
    }
};

}  // namespace cafe
