#pragma once
// The pooled life-decrease text (item 38006): a coloured number that rises a little over a world
// point and fades, then goes back to the pool. Runs on game time.
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/pool/VQObjectPoolItemBase.h"

namespace cafe {

class VQPfUIEffectLifeDecreased : public VQObjectPoolItemBase {
    ENG_DESIGNER_ACCESS;

public:
    static constexpr float DEFAULT_FONT_SIZE = 48.f;
    static constexpr float kRiseTime = 1.5f;
    // The rise, as a share of the screen's height.
    static constexpr float kRiseShare = 0.02f;
    static constexpr float kFadeDelay = 0.3f;
    static constexpr float kFadeTime = 1.2f;
    static constexpr float kRunTime = 1.6f;

    // Shows decreaseLife with at most one decimal, in `colour`, over positionInWorld.
    void StartEffect(eng::Color colour, float decreaseLife, eng::Vector3 positionInWorld);
    void StopEffect();
    float FontSize() const { return _fontSize; }
    void SetFontSize(float size);

    eng::RectTransform* Pivot() const { return _pivot.Get(); }
    eng::Text* Label() const { return _text.Get(); }

    void InitializeObjectPool() override { StopEffect(); }
    void CleanupObjectPool() override;
    void DestroySelf(float delay, float durationEffect) override;

protected:
    void Awake() override;
    void OnDestroy() override { StopEffect(); }

private:
    eng::Routine _ShowRun(float delay, eng::Vector3 positionInWorld);

    eng::Ref<eng::RectTransform> _pivot;
    eng::Ref<eng::Text> _text;
    float _fontSize = DEFAULT_FONT_SIZE;
};

}  // namespace cafe
