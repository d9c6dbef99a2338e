#pragma once
// Slides the customer onto its seat in a straight line; gives the chair up when the table is moved.
#include "engine/bt/Action.h"
#include "engine/bt/FieldBinder.h"
#include "game/characters/bt/common/VQSharedTypes.h"

namespace cafe {

class VQBTCustomerSitOnTheChair : public eng::bt::Action {
public:
    static void DescribeFields(eng::bt::FieldBinder<VQBTCustomerSitOnTheChair>& f);
    void OnAwake() override { _customer = GetComponent<VQPfNPCCustomer>(); }
    void OnStart() override;
    eng::bt::TaskStatus OnUpdate() override;
    void OnReset() override { SittingDuration.MakeLocal(0.5f); }
    VQSharedTable CurrentTable;
    eng::bt::SharedInt CurrentChairIndex;
    eng::bt::SharedTransform TargetPosition;
    eng::bt::SharedFloat SittingDuration{0.5f};

private:
    float _startTime = 0;
    eng::Vector3 _startPosition{0};
    eng::Vector3 _endPosition{0};
    eng::Ref<VQPfNPCCustomer> _customer;
};

}  // namespace cafe
