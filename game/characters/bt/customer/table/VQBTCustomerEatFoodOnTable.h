#pragma once
// Eats and drinks from the tray item by item, one bite every few seconds, for the meal's
// duration; paused time does not count.
#include "engine/bt/Action.h"
#include "engine/bt/FieldBinder.h"
#include "game/characters/bt/common/VQSharedTypes.h"

namespace cafe {

class VQBTCustomerEatFoodOnTable : public eng::bt::Action {
public:
    static void DescribeFields(eng::bt::FieldBinder<VQBTCustomerEatFoodOnTable>& f);
    void OnAwake() override;
    void OnStart() override;
    eng::bt::TaskStatus OnUpdate() override;
    void OnPause(bool paused) override;
    void OnEnd() override;
    void OnReset() override;
    float EatingPeriod() const { return _eatingPeriod; }
    eng::bt::SharedFloat DurationEat;
    eng::bt::SharedFloat InitialDelayForEating{1.f};
    eng::bt::SharedFloat EatingAnimPeriodMin{6.f};
    eng::bt::SharedFloat EatingAnimPeriodMax{8.f};
    VQSharedTable CurrentTable;
    eng::bt::SharedInt CurrentChairIndex;

private:
    void _PutBackEatenItem(VQPfTableBase* table, int chair);

    eng::Ref<VQPfNPCCustomer> _customer;
    float _waitDuration = 0;
    float _startTime = 0;
    float _pauseTime = 0;
    float _eatingPeriod = 7;
    float _snapTime = 0;
};

}  // namespace cafe
