#include "game/characters/npc/VQPfNPCBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "game/characters/npc/VQPfNPCHandManager.h"
#include "game/core/hub/Managers.h"

namespace cafe {

VQPfNPCHandManager* VQPfNPCBase::InventoryManager() const {
    return _inventoryManager.Get();
}

void VQPfNPCBase::Awake() {
    _originalLocalScale = transform()->localScale();
    if (!_inventoryManager) _inventoryManager = GetComponent<VQPfNPCHandManager>();
    // Without hands the character stays inert: its subclass never verifies itself.
    if (!_inventoryManager) return;
    _MyAwake();
}

void VQPfNPCBase::Start() {
    _MyStart();
}

void VQPfNPCBase::Update() {
    _MyUpdate();
}

void VQPfNPCBase::OnDestroy() {
    eng::Tweens::Kill(transform());
    _MyOnDestroy();
}

void VQPfNPCBase::DestroySelf(float delay, float durationEffect) {
    if (delay <= 0 && durationEffect <= 0) {
        _DestroySelfNow();
        return;
    }
    eng::Tweens::Kill(transform());
    eng::Ref<VQPfNPCBase> self(this);
    eng::Tweens::LocalScale(transform(), eng::Vector3{0}, durationEffect).SetDelay(delay).OnComplete([self] {
        if (auto* npc = self.Get()) npc->_DestroySelfNow();
    });
}

void VQPfNPCBase::_DestroySelfNow() {
    // An NPC made outside the pool (no stamped type) or without the hub cannot go back to a pool.
    if (_poolingAtDestroy && _objectItemType != VQObjectPoolItemType::None && Managers::HasInstance() &&
        Managers::Instance()->ObjectPool()) {
        _ReturnToPoolOrDestroy();
    } else {
        eng::Object::Destroy(gameObject());
    }
}

void VQPfNPCBase::Cleanup() {
    eng::Tweens::Kill(transform());
    transform()->SetLocalScale(_originalLocalScale);
    _id = 0;
}

}  // namespace cafe
