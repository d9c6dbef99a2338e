#pragma once
// A customer takes one item for its current good off a plate: a short wait, the pick-up, the
// item brought to the hand, then into a left-hand slot, then a pause before moving on.
#include "engine/bt/Action.h"
#include "engine/bt/FieldBinder.h"
#include "game/characters/bt/common/VQSharedTypes.h"

namespace cafe {

class VQBTPickupStockItem : public eng::bt::Action {
public:
    static void DescribeFields(eng::bt::FieldBinder<VQBTPickupStockItem>& f);
    enum class _VQPickingStatus : int32_t {
        None = 0,
        PickingReady = 1,
        PickingStart = 2,
        PickingEnd = 3,
        PickingComplete = 4
    };
    void OnAwake() override;
    void OnStart() override;
    eng::bt::TaskStatus OnUpdate() override;
    _VQPickingStatus PickingStatus() const { return _pickingStatus; }
    VQSharedInteractableObject TargetPlate;
    VQSharedRecipeTypeList PurchaseRecipes;
    eng::bt::SharedInt CurrentRecipe;

private:
    eng::bt::TaskStatus _ReadyStep();
    VQPfPlateBase* _ValidPlate() const;

    eng::Ref<VQPfNPCCustomer> _customer;
    float _startTime = 0;
    _VQPickingStatus _pickingStatus = _VQPickingStatus::None;
    float _durationPickingReady = 0.5f;
    float _durationAnimStart = 1.0f;
    float _durationAnimEnd = 1.2f;
    float _durationWaitAfterComplete = 1.0f;
};

}  // namespace cafe
