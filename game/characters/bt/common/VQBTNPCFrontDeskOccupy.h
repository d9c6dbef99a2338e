#pragma once
// Joins the tail of the customer's desk line, leaving the line it held before; with goods in hand
// it waits up to 20 s for room.
#include "engine/bt/Action.h"
#include "engine/bt/FieldBinder.h"
#include "game/characters/bt/common/VQSharedTypes.h"

namespace cafe {

class VQBTNPCFrontDeskOccupy : public eng::bt::Action {
public:
    static void DescribeFields(eng::bt::FieldBinder<VQBTNPCFrontDeskOccupy>& f);
    void OnStart() override;
    eng::bt::TaskStatus OnUpdate() override;
    VQSharedRecipeTypeList PurchaseRecipe;
    VQSharedRecipeTypeList PurchaseFrontRecipe;
    VQSharedWaitLine CurrentWaitLine;
    eng::bt::SharedInt CurrentWaitLineIndex;
    eng::bt::SharedBool SetMoveDestinationAfterOccupy;
    eng::bt::SharedTransform MoveDestination;

private:
    static constexpr float kMaxWaitForRoom = 20.f;
    float _checkStartTime = 0;
    eng::Ref<VQPfNPCCustomer> _customer;
};

}  // namespace cafe
