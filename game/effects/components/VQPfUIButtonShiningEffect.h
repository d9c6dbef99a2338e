#pragma once
// A band of light that sweeps across a masked image again and again (a button that wants to be
// pressed): sized to the mask's height, it crosses from just outside the left edge to just
// outside the right one. On game time.
#include <vector>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "game/core/util/SceneBehaviourProperty.h"

namespace cafe {

class VQPfUIButtonShiningEffect : public SceneBehaviourProperty {
    ENG_DESIGNER_ACCESS;

public:
    void StartEffect();
    void StopEffect();
    void Reset();
    void SetSourceImageSprite(eng::Sprite* sprite);

    bool IsStarted() const { return _started; }
    eng::Vector3 ShiningLightFrom() const { return _shiningLightFrom; }
    eng::Vector3 ShiningLightTo() const { return _shiningLightTo; }
    eng::Vector2 ShiningLightSize() const { return _shiningLightSize; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool _Ready() const { return _imgShiningLight && _maskImage; }

    eng::Ref<eng::Image> _sourceImage;
    eng::Ref<eng::Image> _imgShiningLight;
    bool _beginAtAwake = true;
    eng::Vector2 _initialDelayRange{0, 0};
    float _shiningEffectPeriod = 1;
    float _shiningLightMoveDuration = 1;
    eng::AnimationCurve _movingPattern = eng::AnimationCurve::EaseInOut(0, 0, 1, 1);

    eng::Ref<eng::Image> _maskImage;
    eng::Vector2 _shiningLightSize{0};
    eng::Vector3 _shiningLightFrom{0};
    eng::Vector3 _shiningLightTo{0};
    bool _started = false;
    float _remainedToNext = 0;
    float _remainedInitialDelay = 0;
    eng::TweenHandle _tween;
};

}  // namespace cafe
