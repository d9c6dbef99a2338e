#include "game/world/delivery/VQPfDeliveryBag.h"

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "game/core/hub/Managers.h"
#include "game/core/pool/ObjectPoolManager.h"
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

void VQPfDeliveryBag::AddFood(VQPfInteractableObjectBase* item) {
    if (!item) return;
    item->transform()->SetParent(transform());
    item->gameObject()->SetActive(false);
    _foods.emplace_back(item);
}

void VQPfDeliveryBag::ShowShowUpEffect(float duration) {
    _KillTween();
    transform()->SetLocalScale(eng::Vector3{0});
    eng::Tweens::LocalScale(transform(), 1.f, duration).SetEase(eng::Ease::OutBack);
}

void VQPfDeliveryBag::DOLocalReset(float delay, float duration, bool move, bool rotate, bool withEffect,
                                   const eng::AnimationCurve* yParabola) {
    _KillTween();
    _durationLocalMove = duration;
    eng::Transform* t = transform();
    if (!withEffect) {
        if (move) t->SetLocalPosition(eng::Vector3{0});
        if (rotate) t->SetLocalRotation(eng::Math::Identity());
        return;
    }
    if (move) {
        const eng::Vector3 from = t->localPosition();
        std::optional<eng::AnimationCurve> curve;
        if (yParabola) curve = *yParabola;
        eng::Tweens::Float(t, 0.f, 1.f, duration, [t, from, curve](float value) {
            const float k = eng::Math::Clamp(value, 0.f, 1.f);
            eng::Vector3 p = eng::Math::Lerp(from, eng::Vector3{0}, k);
            if (curve) p.y += curve->Evaluate(k);
            t->SetLocalPosition(p);
        }).SetDelay(delay);
    }
    if (rotate) eng::Tweens::LocalRotate(t, eng::Math::Identity(), duration);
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

void VQPfDeliveryBag::_KillTween() {
    eng::Tweens::Kill(transform());
    transform()->SetLocalScale(eng::Vector3{1});
}

}  // namespace cafe
