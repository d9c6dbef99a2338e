/*
 * Collects hidden food items under one transform, animates it and empties it for reuse. The
 * animating methods call _KillTween first, so a new animation does not run on top of an old one.
 */
#include "game/world/delivery/VQPfDeliveryBag.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "game/core/hub/Managers.h"
#include "game/core/pool/ObjectPoolManager.h"
#include "game/world/objects/DOLocalResetTransform.h"
#include "game/world/objects/VQPfInteractableObjectBase.h"

namespace cafe {

void VQPfDeliveryBag::DestroySelf(float /*delay*/, float /*duration*/) {
    ObjectPoolManager* pool = Managers::HasInstance() ? Managers::Instance()->ObjectPool() : nullptr;
    if (pool) {
        pool->ReturnObject(this);
    } else {
        eng::Object::Destroy(gameObject());
    }
}

// Items stay in the bag, inactive, until Cleanup passes them to their own DestroySelf.
void VQPfDeliveryBag::AddFood(VQPfInteractableObjectBase* item) {
    if (!item) return;
    item->transform()->SetParent(transform());
    item->gameObject()->SetActive(false);
    _foods.emplace_back(item);
}

// _KillTween sets the scale to 1, so it has to come before the scale is set to 0; the other way
// round the growth would start at full size.
void VQPfDeliveryBag::ShowShowUpEffect(float duration) {
    _KillTween();
    transform()->SetLocalScale(eng::Vector3{0});
    eng::Tweens::LocalScale(transform(), 1.f, duration).SetEase(eng::Ease::OutBack);
}

void VQPfDeliveryBag::DOLocalReset(float delay, float duration, bool move, bool rotate, bool withEffect,
                                   const eng::AnimationCurve* yParabola) {
    _KillTween();
    _durationLocalMove = duration;
    DOLocalResetTransform(transform(), delay, duration, move, rotate, withEffect, yParabola);
}

void VQPfDeliveryBag::Cleanup() {
    _KillTween();
    for (const auto& ref : _foods) {
        if (VQPfInteractableObjectBase* item = ref.Get()) item->DestroySelf(0.f, 0.f);
    }
    _foods.clear();
    _durationLocalMove = 0.25f;
}

void VQPfDeliveryBag::OnDestroy() {
    _KillTween();
}

// Restoring scale 1 matters when a show-up tween is cut off partway, say at 0.4; the bag would
// otherwise stay shrunken.
void VQPfDeliveryBag::_KillTween() {
    eng::Tweens::Kill(transform());
    transform()->SetLocalScale(eng::Vector3{1});
}

}  // namespace cafe
