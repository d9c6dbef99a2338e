#pragma once
// Adds up the time it is ticked and succeeds once the customer has strolled long enough.
// The sum restarts only with a fresh tree.
#include "engine/bt/Action.h"
#include "engine/bt/FieldBinder.h"
#include "game/characters/bt/common/VQSharedTypes.h"

namespace cafe {

class VQBTCustomerCheckStrollingTime : public eng::bt::Action {
public:
    static void DescribeFields(eng::bt::FieldBinder<VQBTCustomerCheckStrollingTime>& f);
    void OnAwake() override { _elapsedTime = 0; }
    void OnStart() override;
    eng::bt::TaskStatus OnUpdate() override;
    void OnReset() override;
    float ElapsedTime() const { return _elapsedTime; }
    bool _unscaledTime = false;

private:
    float _elapsedTime = 0;
    float _maxStrollDuration = 30;
};

}  // namespace cafe
