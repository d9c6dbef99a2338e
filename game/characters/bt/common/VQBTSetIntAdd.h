#pragma once
// Adds to a shared integer: the only way the graphs advance their indices.
#include "engine/bt/Action.h"
#include "engine/bt/FieldBinder.h"
#include "game/characters/bt/common/VQSharedTypes.h"

namespace cafe {

class VQBTSetIntAdd : public eng::bt::Action {
public:
    static void DescribeFields(eng::bt::FieldBinder<VQBTSetIntAdd>& f);
    eng::bt::TaskStatus OnUpdate() override;
    void OnReset() override {
        addingValue.MakeNew();
        storeResult.MakeNew();
    }
    eng::bt::SharedInt addingValue;
    eng::bt::SharedInt storeResult;
};

}  // namespace cafe
