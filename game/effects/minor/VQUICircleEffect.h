#pragma once
// Rings on a UI element that grow and fade one after another, again and again, to draw the eye to
// it: started by its owner or by itself. Runs on game time.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"

namespace cafe {

class VQUICircleEffect : public eng::Component {
    ENG_DESIGNER_ACCESS;

public:
    static constexpr float kPulseTime = 0.75f;
    static constexpr float kPulseScale = 1.8f;

    // Stops the rings and starts them again from the first.
    void StartCircleEffect();
    void StopCircleEffect();

    const std::vector<eng::Ref<eng::Image>>& Rings() const { return _imageCircleEffect; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void _Start();
    eng::Routine _CoroutinePulse(size_t index, float delay);
    void _KillRingTweens();

    eng::Ref<eng::Transform> _rootCircleEffect;
    float _circleEffectBurstPeriod = 0.15f;
    float _circleEffectPeriod = 2.f;
    float _fadeFrom = 1.f;
    float _fadeTo = 0.f;
    bool _autoStart = false;
    std::vector<eng::Ref<eng::Image>> _imageCircleEffect;
    std::vector<eng::RoutineHandle> _pulses;
};

}  // namespace cafe
