#pragma once
// Base of the pooled info labels: taking one does nothing special, and returning one goes back
// to the pool at once (or destroys it when there is no pool).
#include "game/core/pool/VQObjectPoolItemBase.h"

namespace cafe {

class VQPfUIInfoLabelBase : public VQObjectPoolItemBase {
public:
    void InitializeObjectPool() override {}
    void DestroySelf(float delay, float durationEffect) override;
};

}  // namespace cafe
