#pragma once
// The pooled money model that flies into a tip box.
#include <functional>

#include "engine/core/AnimationCurve.h"
#include "game/core/pool/VQObjectPoolItemBase.h"

namespace cafe {

class VQPfEffectMoneyForTipBox : public VQObjectPoolItemBase {
    ENG_DESIGNER_ACCESS;

public:
    void InitializeObjectPool() override {}
    void CleanupObjectPool() override { Cleanup(); }
    // Back to the pool at once (destroyed without the service hub); arguments ignored.
    void DestroySelf(float delay, float duration) override;

    // Nothing without onExit; onExit at once without a destination.
    void DOMoveTo(eng::Transform* destination, const eng::AnimationCurve* movePattern, float duration,
                  std::function<void()> onExit);
    void Cleanup();

protected:
    void OnDestroy() override;
};

}  // namespace cafe
