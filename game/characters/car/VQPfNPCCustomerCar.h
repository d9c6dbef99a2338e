#pragma once
// A drive-through customer: a pooled car that follows the lane to the drive-through desk, takes
// its self-service goods itself, orders its drinks one by one, pays and drives off. A status
// machine in its frame hook drives it; the figure at the wheel shows the token and speaks.
#include <cstdint>
#include <vector>

#include "game/characters/customer/VQPfNPCCustomer.h"
#include "game/world/links/IVQPfNPCCustomerCar.h"

namespace cafe {

class ObstacleRotationByOffset;
class VQPfNPCCustomerCarDriver;

class VQPfNPCCustomerCar : public VQPfNPCCustomer, public virtual IVQPfNPCCustomerCar {
    ENG_DESIGNER_ACCESS;

public:
    enum class _VQCarStatus : int32_t {
        Ready = 0,
        MoveToCashierDesk = 1,
        WaitUntilOccupyCashierDesk = 2,
        MakeOrder = 3,
        WaitOrderComplete = 4,
        WaitPaymentComplete = 5,
        WaitBeforeLeaveCashierDesk = 6,
        ShowAngryBeforeMoveOut = 7,
        MoveOut = 8,
    };

    static constexpr float _durationBeforeLeaveCashierDesk = 0.5f;
    static constexpr float _durationAngryBeforeMoveOut = 2.0f;
    static constexpr float _minDistanceToCollideWithOtherVehicle = 2.0f;

    _VQCarStatus CarStatus() const { return _carStatus; }
    float CurrentCarSpeed() const { return _currentCarSpeed; }
    float DistanceToCasherDesk() const { return _distanceToCasherDesk; }
    float DistanceToEnd() const { return _distanceToEnd; }
    VQPfCashierDeskBase* CurrentCashierDesk() const;
    VQPfNPCCustomerCarDriver* Driver() const;

    // --- The spawner's controls ---
    void SetDrivingPath(eng::SplinePath* path, float stoppingDistanceToDesk) override;
    float CurrentMovedDistance() const override { return _currentDistanceInPath; }
    void StartMoving(eng::Transform* startPoint, eng::Transform* exitPoint) override;

    // --- Overrides ---
    void InitializeObjectPool() override;
    void _VerifyOnAwake() override;
    void Cleanup() override;
    void InvokeAnim(VQNPCAnimType /*animType*/) override {}
    eng::Transform* GetParentHandOfPaymentMethod() override;
    void PlaySfxPaymentResult(bool success) override;
    void PlaySfxPaymentResultWityJoy() override;
    void ShowChatDialogEmojiWith(DescriptorElement::VQNPCEmotionType /*emotion*/) override {}
    void _OnShowPaymentPassover(VQPaymentType paymentType, bool isRequestByPlayer) override;
    void PaymentMethod_Show() override;
    void PaymentMethod_Hide() override;
    void PaymentMethod_ShowOutline(bool show) override;
    void PaymentMethod_SetInteractable(bool interactable) override;
    bool PaymentMethod_IsTapped() const override;
    void PaymentMethod_HoldOutAgain() override;
    void InvokeAnimWaitInCashierDesk() override;

protected:
    void _MyUpdate() override;

private:
    void _UpdateClosing();
    void _UpdateStatus(float dt);
    void _StepWaitForDesk();
    void _StepMakeOrder();
    // True when the car moved this step.
    bool _MoveCarForward(float dt);
    bool _IsVehicleAhead() const;
    void _SetWheelSpeed(float speed);
    // Takes every self-service good it can reach off the plates; the taken items, in order.
    std::vector<VQPfInteractableObjectBase*> _TakeSelfServiceGoods();
    void _LeaveCashierDesk();

    eng::Ref<VQPfNPCCustomerCarDriver> _driver;
    std::vector<eng::Ref<ObstacleRotationByOffset>> _wheels;
    std::vector<eng::Ref<eng::Transform>> _posFrontChecker;
    eng::Ref<eng::Transform> _parentForFood;
    eng::Ref<eng::SplinePath> _drivingPath;
    float _distanceToCasherDesk = 5;
    float _distanceToEnd = 5;
    _VQCarStatus _carStatus = _VQCarStatus::Ready;
    float _currentDistanceInPath = 0;
    eng::Ref<VQPfCashierDeskBase> _currentCashierDesk;
    float _elapsed = 0;
    float _currentCarSpeed = 0;
    float _accelaration = 5;
    // The order is chosen and the goods taken once per visit, even while the desk refuses it.
    bool _orderChosen = false;
    std::vector<eng::Ref<VQPfInteractableObjectBase>> _takenGoods;
    bool _hornSounded = false;
};

}  // namespace cafe
