/*
 * Tracks what a character holds by weak references to slots and objects. _Verify turns the
 * designer list into usable left slots, and the number of held left entries doubles as the index
 * of the next free slot. That only works because left objects are added at the end and released
 * all together, never one by one. Objects can enter either hand, pass from right to left, and
 * leave through PopupAllInteractableObjects, which hands them back to the caller.
 */
#include "game/characters/npc/VQPfNPCHandManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/world/objects/VQPfInteractableObjectBase.h"

namespace cafe {

void VQPfNPCHandManager::SetHands(std::vector<eng::Transform*> hands, eng::Transform* rightHand) {
    _hands.clear();
    for (auto* h : hands)
        _hands.emplace_back(h);
    _rightHand = rightHand;
    // Forces a rebuild, since the usable slots still describe the previous hands.
    _verified = false;
    _Verify();
}

void VQPfNPCHandManager::_Verify() {
    if (_verified) return;
    _availableLeftHands.clear();
    for (const auto& h : _hands) {
        if (h) _availableLeftHands.push_back(h);
    }
    for (const auto& h : _availableLeftHands)
        h->gameObject()->SetActive(false);
    // With no slot at all this runs again next time, in case the slots were added since.
    _verified = !_availableLeftHands.empty();
}

int VQPfNPCHandManager::_HeldLeftCount() const {
    return int(_leftHandOccupiedObject.size());
}

// Zero local position and rotation mean the hand's own pose, so the callers parent the object
// first.
void VQPfNPCHandManager::_Reset(VQPfInteractableObjectBase* obj, bool withEffect) {
    if (withEffect) {
        obj->DOLocalReset(0.f, true, true, true, nullptr);
    } else {
        obj->transform()->SetLocalPosition(eng::Vector3{0});
        obj->transform()->SetLocalRotation(eng::Math::Identity());
    }
}

eng::Transform* VQPfNPCHandManager::GetRightHand() const {
    return _rightHand.Get();
}

eng::Transform* VQPfNPCHandManager::GetHandOf(int index) const {
    if (index < 0 || index >= int(_hands.size())) return nullptr;
    return _hands[size_t(index)].Get();
}

// With no usable slot this compares 0 with 0 and reports full, which makes a push fail instead of
// indexing an empty list.
bool VQPfNPCHandManager::IsLeftHandFull() const {
    return _HeldLeftCount() >= int(_availableLeftHands.size());
}

bool VQPfNPCHandManager::IsRightHandFull() const {
    return _foodInRightHand.IsAlive();
}

eng::Transform* VQPfNPCHandManager::PeekNextEmptyLeftHand() {
    _Verify();
    if (IsLeftHandFull()) return nullptr;
    // With two of three slots taken the count is 2, which is the index of the third slot.
    return _availableLeftHands[size_t(_HeldLeftCount())].Get();
}

bool VQPfNPCHandManager::PushInteractableObjectInRightHand(VQPfInteractableObjectBase* obj,
                                                           bool resetPosition, bool withEffect) {
    _Verify();
    if (!_rightHand || !eng::IsAlive(obj) || IsRightHandFull()) return false;
    // Without resetPosition the object is recorded as held but keeps its parent and place.
    // ResetStockItemInRightHand can bring it to the hand later.
    if (resetPosition) {
        obj->transform()->SetParent(_rightHand.Get());
        _Reset(obj, withEffect);
    }
    _foodInRightHand = obj;
    return true;
}

bool VQPfNPCHandManager::PushInteractableObjectInLeftHand(VQPfInteractableObjectBase* obj, bool withEffect) {
    if (!eng::IsAlive(obj)) return false;
    eng::Transform* slot = PeekNextEmptyLeftHand();
    if (!slot) return false;
    obj->transform()->SetParent(slot);
    _leftHandOccupiedObject.emplace_back(slot, obj);
    _Reset(obj, withEffect);
    return true;
}

void VQPfNPCHandManager::ResetStockItemInRightHand(bool withEffect) {
    VQPfInteractableObjectBase* obj = _foodInRightHand.Get();
    if (!obj || !_rightHand) return;
    obj->transform()->SetParent(_rightHand.Get());
    _Reset(obj, withEffect);
}

bool VQPfNPCHandManager::HandOverFoodInRightHandToLeft(bool withEffect) {
    VQPfInteractableObjectBase* obj = _foodInRightHand.Get();
    if (!obj) return false;
    // The left push comes first, so when the left slots are full the object simply stays in the
    // right hand.
    if (!PushInteractableObjectInLeftHand(obj, withEffect)) return false;
    _foodInRightHand = nullptr;
    return true;
}

std::vector<VQPfInteractableObjectBase*> VQPfNPCHandManager::PopupAllInteractableObjects() {
    std::vector<VQPfInteractableObjectBase*> out;
    if (auto* r = _foodInRightHand.Get()) out.push_back(r);
    for (auto& [slot, obj] : _leftHandOccupiedObject) {
        if (auto* o = obj.Get()) out.push_back(o);
    }
    _foodInRightHand = nullptr;
    _leftHandOccupiedObject.clear();
    return out;
}

void VQPfNPCHandManager::ClearAllInteractableObjects() {
    // The hands are emptied before the first object is destroyed, so no hand entry refers to an
    // object on its way out.
    for (auto* obj : PopupAllInteractableObjects())
        obj->DestroySelf(0.f, 0.f);
}

int VQPfNPCHandManager::GetInteractableObjectCount() const {
    return _HeldLeftCount() + (IsRightHandFull() ? 1 : 0);
}

int VQPfNPCHandManager::GetTotalHandCount() const {
    // The extra one is the right hand: three usable left slots give 4.
    return int(_availableLeftHands.size()) + 1;
}

void VQPfNPCHandManager::Cleanup() {
    // Held objects go before the slots are rebuilt, because a slot that has since died would shift
    // the indices the held count relies on.
    ClearAllInteractableObjects();
    _verified = false;
    _Verify();
}

}  // namespace cafe
