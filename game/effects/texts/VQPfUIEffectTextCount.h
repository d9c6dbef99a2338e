#pragma once
// The pooled count text (item 38004): a "+N" that pops up from its place, bobs, fades and goes
// back to the pool. Negative counts read "+0". Runs on game time.
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/pool/VQObjectPoolItemBase.h"

namespace cafe {

class VQPfUIEffectTextCount : public VQObjectPoolItemBase {
    ENG_DESIGNER_ACCESS;

public:
    static constexpr float kPopDuration = 0.25f;
    static constexpr float kBobDistance = 32.f;
    static constexpr float kBobLeg = 0.5f;
    static constexpr float kFadeDuration = 0.5f;

    void StartEffect(int count, float delay);
    void StopEffect();
    void SetPositionInWorld(eng::Vector3 pos);
    void SetPositionInScreen(eng::Vector3 pos);
    void SetPositionInCVUI(eng::Vector3 pos);
    void SetPositionToCenter();

    int Count() const { return _count; }
    eng::RectTransform* MovingPart() const { return _pivot.Get(); }
    eng::Text* Label() const { return _text.Get(); }

    void InitializeObjectPool() override {}
    void CleanupObjectPool() override;
    void DestroySelf(float delay, float durationEffect) override;

private:
    eng::Routine _CoroutinePop(float delay);

    eng::Ref<eng::RectTransform> _pivot;
    eng::Ref<eng::Text> _text;
    int _count = 0;
    eng::Vector3 _moveOffset{0, 128, 0};
};

}  // namespace cafe
