#pragma once
// The pooled bag of a paid delivery order: its order ID and the order's items hidden inside.
#include <cstdint>
#include <vector>

#include "engine/core/AnimationCurve.h"
#include "game/core/pool/VQObjectPoolItemBase.h"

namespace cafe {

class VQPfInteractableObjectBase;

class VQPfDeliveryBag : public VQObjectPoolItemBase {
    ENG_DESIGNER_ACCESS;

public:
    void InitializeObjectPool() override {}
    void CleanupObjectPool() override { Cleanup(); }
    // Back to the pool at once (destroyed without the service hub); arguments ignored.
    void DestroySelf(float delay, float duration) override;

    void AddFood(VQPfInteractableObjectBase* item);
    void ShowShowUpEffect(float duration);
    void DOLocalReset(float delay, float duration, bool move, bool rotate, bool withEffect,
                      const eng::AnimationCurve* yParabola);
    uint64_t OrderID() const { return _orderID; }
    void SetOrderID(uint64_t id) { _orderID = id; }
    void Cleanup();
    int FoodCount() const { return int(_foods.size()); }

protected:
    void OnDestroy() override;

private:
    void _KillTween();

    uint64_t _orderID = 0;
    float _durationLocalMove = 0.25f;
    std::vector<eng::Ref<VQPfInteractableObjectBase>> _foods;
};

}  // namespace cafe
