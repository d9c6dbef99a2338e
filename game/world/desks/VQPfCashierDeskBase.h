#pragma once
// Where one customer at a time is served: the customer, the tray its goods collect on, the drink
// it orders and the one the worker accepted, the machine taken for it, the ingredient step and
// the payment asked for. The desk owns its POS device, its tip box and its machine install areas.
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "game/data/vocabulary/DescriptorElement.h"
#include "game/world/facilities/VQPfStaffOccupyFacilityBase.h"

namespace cafe {

class IVQPfNPCCustomer;
class VQPfBeverageMachineBase;
class VQPfCustomerCupBase;
class VQPfCustomerTray;
class VQPfFurnitureInstallableArea;
class VQPfPosDeviceBase;
class VQPfTipBox;

class VQPfCashierDeskBase : public VQPfStaffOccupyFacilityBase {
    ENG_DESIGNER_ACCESS;

public:
    using VQRecipeType = VQInteractableType::VQRecipeType;
    using VQPaymentType = DescriptorElement::VQPaymentType;
    // (plate-container ID, plate index) of each unit taken off a plate.
    using ConsumedPlaces = std::vector<std::pair<uint64_t, int>>;

    // Introduced after the facility's slots.
    virtual void PendingOrder_SubmitRequestPayment(float totalPrice, VQPaymentType paymentType, float cash);

    // --- Properties ---
    VQPfPosDeviceBase* PosDevice() const;
    std::vector<VQPfFurnitureInstallableArea*> InstallableAreaForBeverageMachine() const;
    IVQPfNPCCustomer* PendingCustomer() const;
    VQRecipeType PendingOrder() const { return _pendingOrder; }
    int PendingOrderIndex() const { return _pendingOrderIndex; }
    VQPfBeverageMachineBase* PendingBeverageMachine() const;
    float PendingPaymentTotalPrice() const { return _pendingPaymentTotalPrice; }
    float PendingPaymentCash() const { return _pendingPaymentCash; }
    VQRecipeType PendingOrder_AcceptedOrder() const { return _pendingOrder_AcceptedOrder; }
    void SetPendingOrder_AcceptedOrder(VQRecipeType r) { _pendingOrder_AcceptedOrder = r; }
    int PendingIngredientIndex() const { return _pendingIngredientIndex; }
    void SetPendingIngredientIndex(int i) { _pendingIngredientIndex = i; }
    VQPaymentType PendingPaymentType() const { return _pendingPaymentType; }
    void SetPendingPaymentType(VQPaymentType t) { _pendingPaymentType = t; }
    VQPfTipBox* TipBox() const;

    // --- Customer registration and tray ---
    bool PendingOrder_RegisterCustomer(IVQPfNPCCustomer* customer);
    bool PendingOrder_UnregisterCustomer(IVQPfNPCCustomer* customer);
    bool PendingOrder_AddPurchaseItemsOnTray(const std::vector<VQPfInteractableObjectBase*>& items,
                                             bool withEffect);
    bool PendingOrder_AddCustomerCupOnTray(VQPfCustomerCupBase* cup, bool withEffect);
    bool PendingOrder_MakeTrayItemsInteractable(bool interactable);
    bool PendingOrder_IsTrayHasStocks() const;
    bool PendingOrder_IsTrayItemClicked() const;
    VQPfCustomerTray* PopupCustomerTray();
    VQPfCustomerTray* PeekCustomerTray() const;
    void TryToShowTutorialHandForTapTray();

    // --- Drink orders and machines ---
    bool PendingOrder_MakeNewOrder(VQRecipeType newOrder, int frontRecipeIndex);
    bool PendingOrder_IsOrderExist() const { return _pendingOrder != VQRecipeType::None; }
    bool PendingOrder_OccupyBeverageMachine(VQPfBeverageMachineBase* machine, IVQPfCharacterPlayer* player);
    bool PendingOrder_OccupyBeverageMachine(VQPfBeverageMachineBase* machine, IVQPfNPCStaffBase* staff);
    void PendingOrder_UnoccupyBeverageMachine(bool cleanupBeverageStatus);
    void ClearCustomer();

    // --- Payment ---
    eng::Transform* GetCashChangePointTo() const;
    eng::Transform* GetCashChangePointFrom() const;
    eng::Vector2 GetCashChangeHalfRange() const { return _cashChangeHalfRange; }

    // --- Tip box ---
    void TipBox_Show(bool show);
    void TipBox_SetCurrentTip(float amount);
    // No effect: the box fills against its own constant maximum.
    void TipBox_SetMaxTip(float amount);
    void TipBox_AddTip(float tip, eng::Transform* moneyFrom, bool isByPlayer);
    VQType TipBox_GetConnectedCashierDesk() const;
    bool TipBox_IsValid() const;

    // --- Ingredient consumption (the held machine's callback) ---
    void _OnConsumingIngredient(VQType ingredient, int count);
    static ConsumedPlaces _ConsumeIngredientFromGameManager(VQType ingredient, int count);

    // --- Overrides ---
    void _OnAwake() override;
    void _OnDestroy() override;
    void _KillTween() override;
    void Cleanup() override;
    void _OnDrawGizmos() override {}
    ActionList GetInteractableActionsForHolding(VQPfInteractableObjectBase* /*targetObject*/) override {
        return {};
    }
    ActionList GetInteractableActionsForTarget(VQPfInteractableObjectBase* /*holdingObject*/) override {
        return {};
    }

    // Set by the game director when it registers the desk; the desk never reads it.
    eng::Ref<eng::Object> ParentTask;

protected:
    bool _OccupyMachine(VQPfBeverageMachineBase* machine);

    eng::Ref<VQPfPosDeviceBase> _posDevice;
    eng::Ref<eng::Transform> _posTray;
    eng::Ref<eng::Transform> _pointCashChangeTo;
    eng::Ref<eng::Transform> _pointCashChangeFrom;
    eng::Vector2 _cashChangeHalfRange{0.1f, 0.1f};
    std::vector<eng::Ref<VQPfFurnitureInstallableArea>> _installableAreaForBeverageMachine;
    eng::Ref<VQPfTipBox> _tipBox;
    eng::Ref<VQPfCustomerTray> _tray;
    eng::Ref<IVQPfNPCCustomer> _pendingCustomer;
    VQRecipeType _pendingOrder_AcceptedOrder = VQRecipeType::None;
    VQRecipeType _pendingOrder = VQRecipeType::None;
    int _pendingOrderIndex = -1;
    int _pendingIngredientIndex = -1;
    eng::Ref<VQPfBeverageMachineBase> _pendingBeverageMachine;
    VQPaymentType _pendingPaymentType = VQPaymentType::None;
    float _pendingPaymentTotalPrice = 0;
    float _pendingPaymentCash = 0;
};

}  // namespace cafe
