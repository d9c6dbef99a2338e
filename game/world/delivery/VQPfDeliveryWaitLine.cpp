/*
 * Keeps delivery bags in arrival order and ties each position in that list to a stand point. A bag
 * enters either at once or through a timed routine that packs the food from a tray, and it leaves
 * from the front. Removal shifts the remaining bags to earlier points in the hierarchy, while a
 * separate layout refresh moves them there visibly.
 */
#include "game/world/delivery/VQPfDeliveryWaitLine.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/hub/Managers.h"
#include "game/core/pool/ObjectPoolManager.h"
#include "game/data/archive/types/VQDataTypeDeliveryOrderInfo.h"
#include "game/world/delivery/VQPfDeliveryBag.h"
#include "game/world/desks/VQPfCustomerTray.h"

namespace cafe {

namespace {

// Yields null when the managers or the pool are absent, so both callers check before using the
// bag.
VQPfDeliveryBag* NewBag(eng::Transform* parent) {
    ObjectPoolManager* pool = Managers::HasInstance() ? Managers::Instance()->ObjectPool() : nullptr;
    return pool ? pool->PopupObject<VQPfDeliveryBag>(VQObjectPoolItemType::VQPfDeliveryBag, parent) : nullptr;
}

}  // namespace

// Only reports capacity: neither way of adding a bag consults it, and extra bags go to the
// overflow point. A shelf without stand points counts as full.
bool VQPfDeliveryWaitLine::IsFull() const {
    return _waitPoints.empty() || _occupied.size() >= _waitPoints.size();
}

void VQPfDeliveryWaitLine::PushNewDeliveryItem(OrderPtr order, VQPfCustomerTray* tray,
                                               bool removeTrayAfterPush) {
    StartRoutine(_CoroutinePack(std::move(order), eng::Ref<VQPfCustomerTray>(tray), removeTrayAfterPush));
}

void VQPfDeliveryWaitLine::CreateAndPushNewItem(const VQDataTypeDeliveryOrderInfo* order) {
    if (!order) return;
    // Must be read before the bag is added, because the current count serves as the index of the
    // next free point.
    eng::Transform* point = _NextStandPoint();
    VQPfDeliveryBag* bag = NewBag(transform());
    if (!bag) return;
    bag->SetOrderID(order->OrderID);
    bag->transform()->SetParent(point, false);
    bag->transform()->SetLocalPosition(eng::Vector3{0});
    bag->transform()->SetLocalRotation(eng::Math::Identity());
    _occupied.emplace_back(bag);
}

// With bags A, B and C, A is returned, B gets point 0 and C point 1. The result can also be null
// when the front bag no longer exists.
VQPfDeliveryBag* VQPfDeliveryWaitLine::PopupDeliveryBag() {
    if (_occupied.empty()) return nullptr;
    VQPfDeliveryBag* front = _occupied.front().Get();
    _occupied.erase(_occupied.begin());
    // Each bag left moves up one point, in place until the next layout refresh.
    std::vector<eng::Ref<VQPfDeliveryBag>> kept;
    for (const auto& ref : _occupied) {
        VQPfDeliveryBag* bag = ref.Get();
        // Dropping vanished bags here closes their gaps, since the point index comes from the kept
        // count.
        if (!bag) continue;
        kept.emplace_back(bag);
        bag->transform()->SetParent(_NextStandPointFor(int(kept.size()) - 1), true);
    }
    _occupied = std::move(kept);
    return front;
}

void VQPfDeliveryWaitLine::RefreshLayout(bool withEffect) {
    for (const auto& ref : _occupied) {
        if (VQPfDeliveryBag* bag = ref.Get()) bag->DOLocalReset(0, 0.25f, true, true, withEffect, nullptr);
    }
}

VQPfDeliveryBag* VQPfDeliveryWaitLine::BagAt(int index) const {
    if (index < 0 || size_t(index) >= _occupied.size()) return nullptr;
    return _occupied[size_t(index)].Get();
}

void VQPfDeliveryWaitLine::Awake() {
    // Stand points up to the first missing one.
    size_t n = 0;
    while (n < _waitPoints.size() && _waitPoints[n])
        ++n;
    _waitPoints.resize(n);
}

eng::Transform* VQPfDeliveryWaitLine::_NextStandPoint() const {
    return _NextStandPointFor(int(_occupied.size()));
}

// An unset point inside the range falls back to the shelf, not to the overflow point, which serves
// only indexes past the end.
eng::Transform* VQPfDeliveryWaitLine::_NextStandPointFor(int index) const {
    if (!_waitPoints.empty()) {
        if (index >= 0 && size_t(index) < _waitPoints.size()) {
            if (eng::Transform* point = _waitPoints[size_t(index)].Get()) return point;
        } else if (eng::Transform* overflow = _overflowPoint.Get()) {
            return overflow;
        }
    }
    return const_cast<eng::Transform*>(transform());
}

eng::Routine VQPfDeliveryWaitLine::_CoroutinePack(OrderPtr order, eng::Ref<VQPfCustomerTray> tray,
                                                  bool removeTrayAfterPush) {
    if (!order) co_return;
    VQPfDeliveryBag* bag = NewBag(transform());
    if (!bag) {
        if (removeTrayAfterPush) {
            if (VQPfCustomerTray* t = tray.Get()) t->DestroySelf(0.f, 0.f);
        }
        co_return;
    }
    bag->SetOrderID(order->OrderID);
    const eng::Vector3 from = tray ? tray->transform()->position() : transform()->position();
    bag->transform()->SetParent(_NextStandPoint(), false);
    // Set in world space after parenting, so the bag appears at the tray although it already
    // belongs to its stand point.
    bag->transform()->SetPosition(from);
    bag->transform()->SetLocalRotation(eng::Math::Identity());
    // Registered before the first wait, so another bag added during the animation gets the next
    // point.
    _occupied.emplace_back(bag);
    bag->ShowShowUpEffect(0.5f);
    if (VQPfCustomerTray* t = tray.Get()) {
        for (VQPfInteractableObjectBase* item : t->PopupAllFoods())
            bag->AddFood(item);
    }
    // The bag may be popped or destroyed during the wait, so it is looked up again through a
    // reference instead of the raw pointer.
    eng::Ref<VQPfDeliveryBag> bagRef(bag);
    co_await eng::WaitForSeconds{0.5f};
    if (VQPfDeliveryBag* b = bagRef.Get()) b->DOLocalReset(0, 1.f, true, true, true, nullptr);
    co_await eng::WaitForSeconds{1.f};
    // The tray goes only after both waits, 1.5 seconds in total, though its food was moved to the
    // bag before the first one.
    if (removeTrayAfterPush) {
        if (VQPfCustomerTray* t = tray.Get()) t->DestroySelf(0.f, 0.f);
    }
}

}  // namespace cafe
