#pragma once
// The TV above the delivery desk that owns the order screen.
#include "engine/core/Component.h"

namespace cafe {

class VQPfDeliveryOrderScreen;

class VQPfDeliveryOrderTV : public eng::Component {
    ENG_DESIGNER_ACCESS;

public:
    VQPfDeliveryOrderScreen* OrderScreen() const;
    void Cleanup();

private:
    eng::Ref<VQPfDeliveryOrderScreen> _orderScreen;
};

}  // namespace cafe
