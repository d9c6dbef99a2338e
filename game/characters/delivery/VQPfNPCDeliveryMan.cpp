/*
 * Drives the rider as a small state machine on top of a step mover. StartWork sets the first
 * target and state; after that Update moves the rider each frame and lets _UpdateStatus act only
 * while the mover reports no movement, so a state that follows a walk runs once the walk has
 * ended. The mover and the pickup wait share the _elapsed counter. World, desk, stock and archive
 * are looked up when needed and may be null, and each lookup has a fallback. Cleanup returns the
 * object to its idle state for the pool.
 */
#include "game/characters/delivery/VQPfNPCDeliveryMan.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/events/EventBus.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/characters/anim/VQAnimDeliveryMan.h"
#include "game/core/helpers/AfxGlobal.h"
#include "game/core/hub/Managers.h"
#include "game/core/pool/ObjectPoolManager.h"
#include "game/data/archive/cafe/ArchiveCityDataWrapper.h"
#include "game/data/archive/framework/ArchiveManager.h"
#include "game/data/archive/player/ArchiveItems.h"
#include "game/world/delivery/VQPfDeliveryBag.h"
#include "game/world/delivery/VQPfDeliveryDesk.h"
#include "game/world/managers/VQGameManager.h"
#include "game/world/managers/VQGameManagerDelivery.h"
#include "game/world/managers/VQGameManagerStock.h"

namespace cafe {

namespace {
using St = VQPfNPCDeliveryMan::_VQDeliveryManStatus;
using M = VQPfNPCDeliveryMan::_VQMoveStatus;
constexpr float kDestinationRadius = 0.25f;
constexpr float kBagToHandSeconds = 0.5f;

VQGameManager* World() {
    return VQGameManager::HasInstance() ? VQGameManager::Instance() : nullptr;
}
}  // namespace

VQAnimDeliveryMan* VQPfNPCDeliveryMan::AnimDeiveryMan() const {
    return _animDeiveryMan.Get();
}
VQPfDeliveryBag* VQPfNPCDeliveryMan::DeliveryBag() const {
    return _deliveryBag.Get();
}
eng::Transform* VQPfNPCDeliveryMan::RightHand() const {
    return _rightHand.Get();
}

// Without an animation reference the agent is never fetched, so SetPosition writes the transform
// directly and SetAgentAvoidancePriority does nothing.
void VQPfNPCDeliveryMan::Awake() {
    if (!_animDeiveryMan) return;
    _navAgent = GetComponent<eng::NavMeshAgent>();
}

void VQPfNPCDeliveryMan::DestroySelf(float /*delay*/, float /*durationEffect*/) {
    // Falls back to destroying the game object when no pool can be reached; neither timing
    // argument has an effect here.
    ObjectPoolManager* pool = Managers::HasInstance() ? Managers::Instance()->ObjectPool() : nullptr;
    if (pool) {
        pool->ReturnObject(this);
    } else {
        eng::Object::Destroy(gameObject());
    }
}

// --- The delivery manager's controls ---

void VQPfNPCDeliveryMan::SetPosition(eng::Vector3 position) {
    if (eng::NavMeshAgent* agent = _navAgent.Get()) {
        AfxGlobal::NavMesh_SetAgentPosition(agent, position, kDestinationRadius);
    } else {
        transform()->SetPosition(position);
    }
}

void VQPfNPCDeliveryMan::SetLookAt(eng::Vector3 point) {
    transform()->LookAt(point);
}

void VQPfNPCDeliveryMan::SetAgentAvoidancePriority(int priority) {
    if (eng::NavMeshAgent* agent = _navAgent.Get()) agent->SetAvoidancePriority(priority);
}

// Looks the desk up on every call instead of caching it, and gives null if any link from world to
// stock to desk is missing.
VQPfDeliveryDesk* VQPfNPCDeliveryMan::_DeliveryDesk() const {
    VQGameManager* world = World();
    VQGameManagerStock* stock = world ? world->Stock() : nullptr;
    VQPfCashierDeskBase* desk =
        stock ? stock->CashierDesk_Get(VQInteractableType::VQType::CashierDesk_Delivery1) : nullptr;
    return desk ? desk->GetComponent<VQPfDeliveryDesk>() : nullptr;
}

void VQPfNPCDeliveryMan::StartWork(eng::Transform* spawnPoint, eng::Transform* homePoint) {
    VQPfDeliveryDesk* desk = _DeliveryDesk();
    eng::Transform* working = desk ? desk->GetDeliveryManPoint() : nullptr;
    // Without a desk point nothing is changed: the points, the mover and the status keep their
    // earlier values.
    if (!working) return;
    _spawnPoint = spawnPoint;
    _homePoint = homePoint;
    _stepMover.MoveTo(working, true);
    _deliveryManStatus = St::MoveToDeliveryDesk;
}

// Runs when the pool cleans the object up, and must clear all that a reused rider could inherit.
// With status None, _UpdateStatus does nothing until the next StartWork.
void VQPfNPCDeliveryMan::Cleanup() {
    _deliveryManStatus = St::None;
    _spawnPoint = nullptr;
    _homePoint = nullptr;
    _stepMover.Reset(_navAgent.Get());
    _elapsed = 0;
    // A bag still held is disposed of here, before the reference to it is dropped.
    if (VQPfDeliveryBag* bag = _deliveryBag.Get()) bag->DestroySelf(0, 0);
    _deliveryBag = nullptr;
}

// --- Per frame ---

void VQPfNPCDeliveryMan::Update() {
    _UpdateMove();
    // Tested after the move step, so the status sees the mover's state from this frame.
    if (_stepMover.MoveStatus() == M::None) _UpdateStatus();
}

eng::Vector3 VQPfNPCDeliveryMan::_TargetPointOf(const eng::Transform& destination) {
    const eng::Vector3 p = destination.position();
    eng::Vector3 onMesh{0};
    if (AfxGlobal::NavMesh_GetAgentDestination(p, kDestinationRadius, onMesh)) return onMesh;
    return VQNPCStepMover::FloorPointOf(destination);
}

void VQPfNPCDeliveryMan::_UpdateMove() {
    eng::NavMeshAgent* agent = _navAgent.Get();
    const VQNPCStepMover::Step step =
        _stepMover.Update(*transform(), agent, eng::Time::deltaTime(), _elapsed);
    VQAnimDeliveryMan* anim = _animDeiveryMan.Get();
    // The walk animation is requested on each walking step, while the idle one is requested only
    // on arrival.
    if (step.walk && anim) anim->AnimWalk();
    if (!step.arrived) return;
    _stepMover.Settle(*transform(), agent, _elapsed);
    if (anim) anim->AnimIdleNormal();
}

void VQPfNPCDeliveryMan::_UpdateStatus() {
    switch (_deliveryManStatus) {
        case St::None:
            return;
        case St::MoveToDeliveryDesk:
            // Arrival only advances the state; the bag is taken on a later update.
            _deliveryManStatus = St::PickUpBag;
            return;
        case St::PickUpBag:
            _PickUpBag();
            return;
        case St::Wait_UntilPickUpBag: {
            _elapsed += eng::Time::deltaTime();
            VQPfDeliveryBag* bag = _deliveryBag.Get();
            eng::Transform* hand = _rightHand.Get();
            // The parent test makes the handover happen once: after SetParent the bag already
            // hangs from the hand, so later frames skip it. A missing bag or hand skips it too,
            // and the rider still leaves on time.
            if (_elapsed >= _durationBagToHand && bag && hand && bag->transform()->parent() != hand) {
                bag->transform()->SetParent(hand, true);
                bag->DOLocalReset(0, kBagToHandSeconds, true, true, true, nullptr);
                // The line is laid out again only now, when the bag leaves its place, and not when
                // it is popped.
                if (VQPfDeliveryDesk* desk = _DeliveryDesk()) desk->DeliveryWaitLine_RefreshLayout();
            }
            if (_elapsed >= _durationPickupBag) _GoHome();
            return;
        }
        case St::GoBackToHome: {
            VQGameManager* world = World();
            // The delivery manager takes the rider out of service; only when there is none does
            // the rider dispose of itself.
            if (VQGameManagerDelivery* delivery = world ? world->DeliveryService() : nullptr) {
                delivery->RemoveDelinveryMan(this);
            } else {
                DestroySelf(0, 0);
            }
            return;
        }
    }
}

void VQPfNPCDeliveryMan::_PickUpBag() {
    VQPfDeliveryDesk* desk = _DeliveryDesk();
    ArchiveManager* archive = Managers::HasInstance() ? Managers::Instance()->Archive() : nullptr;
    ArchiveCityDataWrapper* cafe = archive ? archive->CurrentCityData() : nullptr;
    // The desk and the city data are both required before a bag is popped, so a bag never leaves
    // the line while its order cannot be looked up. If either is missing or the line is empty, the
    // rider goes home empty-handed.
    VQPfDeliveryBag* bag = desk && cafe && desk->DeliveryWaitLine_GetDeliveryBagCount() > 0
                               ? desk->DeliveryWaitLine_PopupDeliveryBag()
                               : nullptr;
    if (!bag) {
        _GoHome();
        return;
    }
    // The money comes with the bag, once: the order's entry goes with it.
    if (const VQDataTypeDeliveryOrderInfo* order = cafe->DeliveryItems().GetItemOf(bag->OrderID())) {
        // A fee of 3 and recipes worth 12 credit 15. The sum is taken before RemoveItem, and an
        // order that earns nothing is still removed. If no order matches the bag, it is carried
        // off without payment.
        const float earned = order->DeliveryFee + order->AllRecipePrice;
        if (earned > 0) VQGameManager::AddMoney(earned);
        cafe->DeliveryItems().RemoveItem(bag->OrderID(), true);
    }
    _deliveryBag = bag;
    if (VQAnimDeliveryMan* anim = _animDeiveryMan.Get()) anim->AnimPickup();
    _deliveryManStatus = St::Wait_UntilPickUpBag;
    // The mover also uses this counter, so it must restart at zero for the pickup wait to last its
    // full time.
    _elapsed = 0;
}

void VQPfNPCDeliveryMan::_GoHome() {
    // Without a home point the rider stays bound for where it was going.
    eng::Transform* home = _homePoint.Get();
    _stepMover.MoveTo(home ? home : _stepMover.MoveDestination(), true);
    _deliveryManStatus = St::GoBackToHome;
}

}  // namespace cafe
