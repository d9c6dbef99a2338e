#pragma once
// Runs its child once the plate's wait line has room, holding a point of that line meanwhile;
// while the line is full it keeps the customer waiting.
#include "engine/bt/Decorator.h"
#include "engine/bt/FieldBinder.h"
#include "game/characters/bt/common/VQSharedTypes.h"

namespace cafe {

class VQBTCustomerLimitedWaitLine : public eng::bt::Decorator {
public:
    static void DescribeFields(eng::bt::FieldBinder<VQBTCustomerLimitedWaitLine>& f);
    bool CanExecute() const override;
    void OnChildStarted() override;
    eng::bt::TaskStatus OverrideStatus(eng::bt::TaskStatus status) override;
    void OnEnd() override;
    bool IsExecuting() const { return _executing; }
    VQSharedPlate CurrentPurchasePlate;

private:
    VQCustomerWaitLine* _Line() const;

    eng::Ref<VQCustomerWaitLine> _occupiedLine;
    bool _executing = false;
};

}  // namespace cafe
