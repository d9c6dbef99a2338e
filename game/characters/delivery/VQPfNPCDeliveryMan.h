#pragma once
// The rider of the cafe's delivery service: it walks to the delivery desk, takes the front bag
// off the desk's bag line (which credits the order's money), holds it and walks back home, where
// the delivery manager removes it. It moves with its own step mover on the navigation agent.
#include <cstdint>

#include "engine/core/Math.h"
#include "game/core/pool/VQObjectPoolItemBase.h"
#include "game/world/links/IVQPfNPCDeliveryMan.h"

namespace eng {
class NavMeshAgent;
class Transform;
}  // namespace eng

namespace cafe {

class VQAnimDeliveryMan;
class VQPfDeliveryBag;
class VQPfDeliveryDesk;

class VQPfNPCDeliveryMan : public VQObjectPoolItemBase, public IVQPfNPCDeliveryMan {
    ENG_DESIGNER_ACCESS;

public:
    enum class _VQDeliveryManStatus : int32_t {
        None = 0,
        GoBackToHome = 1,
        MoveToDeliveryDesk = 11,
        PickUpBag = 12,
        Wait_UntilPickUpBag = 13,
    };
    enum class _VQMoveStatus : int32_t { None = 0, Move = 1, RotateToward = 2, Wait = 3 };

    static constexpr float _durationPickupBag = 2.0f;
    static constexpr float _durationBagToHand = 1.0f;
    static constexpr float _durationRotate = 0.2f;

    VQAnimDeliveryMan* AnimDeiveryMan() const;
    _VQDeliveryManStatus DeliveryManStatus() const { return _deliveryManStatus; }
    _VQMoveStatus MoveStatus() const { return _moveStatus; }
    VQPfDeliveryBag* DeliveryBag() const;
    eng::Transform* RightHand() const;

    // --- Pool hooks ---
    void InitializeObjectPool() override {}
    void CleanupObjectPool() override { Cleanup(); }
    void DestroySelf(float delay, float durationEffect) override;

    // --- The delivery manager's controls ---
    void SetPosition(eng::Vector3 position) override;
    void SetLookAt(eng::Vector3 point) override;
    void SetAgentAvoidancePriority(int priority) override;
    void StartWork(eng::Transform* spawnPoint, eng::Transform* homePoint) override;
    void StopWork() {}
    void Cleanup();

protected:
    void Awake() override;
    void Update() override;

private:
    VQPfDeliveryDesk* _DeliveryDesk() const;
    void _MoveTo(eng::Transform* destination, bool lookForward);
    // The mesh point nearest a destination within 0.25, else its x and z at height 0.1.
    static eng::Vector3 _TargetPointOf(const eng::Transform* destination);
    void _UpdateMove();
    void _OnArrived();
    void _UpdateStatus();
    void _PickUpBag();
    void _GoHome();

    eng::Ref<VQAnimDeliveryMan> _animDeiveryMan;
    eng::Ref<eng::Transform> _rightHand;
    eng::Ref<VQPfDeliveryBag> _deliveryBag;
    eng::Ref<eng::NavMeshAgent> _navAgent;
    eng::Ref<eng::Transform> _spawnPoint;
    eng::Ref<eng::Transform> _homePoint;
    _VQMoveStatus _moveStatus = _VQMoveStatus::None;
    bool _overrideStoppingDistance = false;
    float _stoppingDistance = 0.3f;
    bool _lookForwardOnArrival = true;
    bool _placeInExactPosition = false;
    bool _destinationSet = false;
    eng::Ref<eng::Transform> _moveDestination;
    eng::Vector3 _currentDestination{0};
    eng::Vector3 _targetDestination{0};
    float _moveWaitDuration = 0.25f;
    eng::Quaternion _rotateBegin = eng::Math::Identity();
    eng::Quaternion _rotateEnd = eng::Math::Identity();
    eng::Vector3 _exactPosBegin{0};
    eng::Vector3 _exactPosEnd{0};
    _VQDeliveryManStatus _deliveryManStatus = _VQDeliveryManStatus::None;
    float _elapsed = 0;
};

}  // namespace cafe
