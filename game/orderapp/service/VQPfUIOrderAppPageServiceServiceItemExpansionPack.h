#pragma once
// An expansion-pack card (staff pack or growth pack): bought once for the pack's energy price.
#include "game/orderapp/service/VQPfUIOrderAppPageServiceServiceItemBase.h"

namespace cafe {

class VQPfUIOrderAppPageServiceServiceItemExpansionPack : public VQPfUIOrderAppPageServiceServiceItemBase {
protected:
    int _CalculateEnergyPrice() const override;
};

}  // namespace cafe
