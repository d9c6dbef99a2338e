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
#include "game/data/archive/ArchiveCityDataWrapper.h"
#include "game/data/archive/ArchiveItems.h"
#include "game/data/archive/ArchiveManager.h"
#include "game/world/desks/VQPfDeliveryBag.h"
#include "game/world/desks/VQPfDeliveryDesk.h"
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

void VQPfNPCDeliveryMan::Awake() {
    if (!_animDeiveryMan) return;
    _navAgent = GetComponent<eng::NavMeshAgent>();
}

void VQPfNPCDeliveryMan::DestroySelf(float /*delay*/, float /*durationEffect*/) {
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
    if (!working) return;
    _spawnPoint = spawnPoint;
    _homePoint = homePoint;
    _MoveTo(working, true);
    _deliveryManStatus = St::MoveToDeliveryDesk;
}

void VQPfNPCDeliveryMan::Cleanup() {
    _deliveryManStatus = St::None;
    _spawnPoint = nullptr;
    _homePoint = nullptr;
    _moveStatus = M::None;
    _lookForwardOnArrival = true;
    _placeInExactPosition = false;
    _moveDestination = nullptr;
    _overrideStoppingDistance = false;
    _stoppingDistance = 0.3f;
    _currentDestination = eng::Vector3{0};
    _targetDestination = eng::Vector3{0};
    _destinationSet = false;
    if (eng::NavMeshAgent* agent = _navAgent.Get(); agent && agent->isOnNavMesh()) agent->ResetPath();
    _elapsed = 0;
    _moveWaitDuration = 0.25f;
    if (VQPfDeliveryBag* bag = _deliveryBag.Get()) bag->DestroySelf(0, 0);
    _deliveryBag = nullptr;
}

// --- Per frame ---

void VQPfNPCDeliveryMan::Update() {
    _UpdateMove();
    if (_moveStatus == M::None) _UpdateStatus();
}

void VQPfNPCDeliveryMan::_MoveTo(eng::Transform* destination, bool lookForward) {
    _moveDestination = destination;
    _lookForwardOnArrival = lookForward;
    if (_moveStatus != M::Move) {
        _moveStatus = M::Move;
        _destinationSet = false;
    }
}

eng::Vector3 VQPfNPCDeliveryMan::_TargetPointOf(const eng::Transform* destination) {
    const eng::Vector3 p = destination->position();
    eng::Vector3 onMesh{0};
    if (AfxGlobal::NavMesh_GetAgentDestination(p, kDestinationRadius, onMesh)) return onMesh;
    return eng::Vector3{p.x, 0.1f, p.z};
}

void VQPfNPCDeliveryMan::_UpdateMove() {
    const float dt = eng::Time::deltaTime();
    switch (_moveStatus) {
        case M::Move: {
            eng::Transform* destination = _moveDestination.Get();
            eng::NavMeshAgent* agent = _navAgent.Get();
            if (!destination || !agent) return;
            const eng::Vector3 aim = _TargetPointOf(destination);
            const bool moved =
                eng::Math::SqrMagnitude(aim - _currentDestination) >= eng::Math::kVectorZeroSqr;
            if (!_destinationSet || moved) {
                agent->SetEnabled(true);
                _targetDestination = aim;
                if (agent->SetDestination(aim)) _currentDestination = aim;
                _destinationSet = true;
                if (VQAnimDeliveryMan* anim = _animDeiveryMan.Get()) anim->AnimWalk();
            }
            const float stop = _overrideStoppingDistance ? _stoppingDistance : agent->stoppingDistance();
            if (!agent->enabled() || agent->pathPending() || agent->remainingDistance() > stop) return;
            _OnArrived();
            return;
        }
        case M::RotateToward: {
            _elapsed += dt;
            const float t = eng::Math::Clamp01(_elapsed / _durationRotate);
            transform()->SetRotation(eng::Math::Slerp(_rotateBegin, _rotateEnd, t));
            if (_placeInExactPosition)
                transform()->SetPosition(eng::Math::Lerp(_exactPosBegin, _exactPosEnd, t));
            if (_elapsed < _durationRotate) {
                if (eng::NavMeshAgent* agent = _navAgent.Get()) agent->SetEnabled(false);
                return;
            }
            _moveStatus = M::None;
            return;
        }
        case M::Wait:
            _elapsed += dt;
            if (_elapsed >= _moveWaitDuration) _moveStatus = M::None;
            return;
        case M::None:
            return;
    }
}

void VQPfNPCDeliveryMan::_OnArrived() {
    eng::NavMeshAgent* agent = _navAgent.Get();
    if (agent) agent->ResetPath();
    _elapsed = 0;
    eng::Transform* destination = _moveDestination.Get();
    if (_lookForwardOnArrival && destination) {
        _rotateBegin = transform()->rotation();
        _exactPosBegin = transform()->position();
        _rotateEnd = destination->rotation();
        const eng::Vector3 p = destination->position();
        _exactPosEnd = eng::Vector3{p.x, _exactPosBegin.y, p.z};
        _moveStatus = M::RotateToward;
    } else {
        _moveStatus = M::Wait;
        if (agent) agent->SetEnabled(false);
    }
    if (VQAnimDeliveryMan* anim = _animDeiveryMan.Get()) anim->AnimIdleNormal();
}

void VQPfNPCDeliveryMan::_UpdateStatus() {
    switch (_deliveryManStatus) {
        case St::None:
            return;
        case St::MoveToDeliveryDesk:
            _deliveryManStatus = St::PickUpBag;
            return;
        case St::PickUpBag:
            _PickUpBag();
            return;
        case St::Wait_UntilPickUpBag: {
            _elapsed += eng::Time::deltaTime();
            VQPfDeliveryBag* bag = _deliveryBag.Get();
            eng::Transform* hand = _rightHand.Get();
            if (_elapsed >= _durationBagToHand && bag && hand && bag->transform()->parent() != hand) {
                bag->transform()->SetParent(hand, true);
                bag->DOLocalReset(0, kBagToHandSeconds, true, true, true, nullptr);
                if (VQPfDeliveryDesk* desk = _DeliveryDesk()) desk->DeliveryWaitLine_RefreshLayout();
            }
            if (_elapsed >= _durationPickupBag) _GoHome();
            return;
        }
        case St::GoBackToHome: {
            VQGameManager* world = World();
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
    VQPfDeliveryBag* bag = desk && cafe && desk->DeliveryWaitLine_GetDeliveryBagCount() > 0
                               ? desk->DeliveryWaitLine_PopupDeliveryBag()
                               : nullptr;
    if (!bag) {
        _GoHome();
        return;
    }
    // The money comes with the bag, once: the order's entry goes with it.
    if (const VQDataTypeDeliveryOrderInfo* order = cafe->DeliveryItems().GetItemOf(bag->OrderID())) {
        const float earned = order->DeliveryFee + order->AllRecipePrice;
        if (earned > 0) {
            ArchiveItems& items = archive->Items();
            items.SetMoney(items.Money() + earned);
            items.Save();
            eng::EventBus::Broadcast("EVENT_MONEY_CHANGED", items.Money());
        }
        cafe->DeliveryItems().RemoveItem(bag->OrderID(), true);
    }
    _deliveryBag = bag;
    if (VQAnimDeliveryMan* anim = _animDeiveryMan.Get()) anim->AnimPickup();
    _deliveryManStatus = St::Wait_UntilPickUpBag;
    _elapsed = 0;
}

void VQPfNPCDeliveryMan::_GoHome() {
    if (eng::Transform* home = _homePoint.Get()) _moveDestination = home;
    _lookForwardOnArrival = true;
    _MoveTo(_moveDestination.Get(), true);
    _deliveryManStatus = St::GoBackToHome;
}

}  // namespace cafe
