#pragma once
// The rider of the cafe's delivery service: it walks to the delivery desk, takes the front bag
// off the desk's bag line (which credits the order's money), holds it and walks back home, where
// the delivery manager removes it. It moves with its own step mover on the navigation agent.
#include <cstdint>

#include "engine/core/Math.h"
#include "game/characters/npc/VQNPCStepMover.h"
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
    using _VQMoveStatus = VQNPCStepMover::_VQMoveStatus;

    static constexpr float _durationPickupBag = 2.0f;
    static constexpr float _durationBagToHand = 1.0f;
    static constexpr float _durationRotate = VQNPCStepMover::_durationRotate;

    VQAnimDeliveryMan* AnimDeiveryMan() const;
    _VQDeliveryManStatus DeliveryManStatus() const { return _deliveryManStatus; }
    _VQMoveStatus MoveStatus() const { return _stepMover.MoveStatus(); }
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
    // The mesh point nearest a destination within 0.25, else its x and z at height 0.1.
    static eng::Vector3 _TargetPointOf(const eng::Transform& destination);
    void _UpdateMove();
    void _UpdateStatus();
    void _PickUpBag();
    void _GoHome();

    eng::Ref<VQAnimDeliveryMan> _animDeiveryMan;
    eng::Ref<eng::Transform> _rightHand;
    eng::Ref<VQPfDeliveryBag> _deliveryBag;
    eng::Ref<eng::NavMeshAgent> _navAgent;
    eng::Ref<eng::Transform> _spawnPoint;
    eng::Ref<eng::Transform> _homePoint;
    VQNPCStepMover _stepMover{&VQPfNPCDeliveryMan::_TargetPointOf};
    _VQDeliveryManStatus _deliveryManStatus = _VQDeliveryManStatus::None;
    float _elapsed = 0;
};

}  // namespace cafe
