#pragma once
// A little hop on the spot: the pivot dips twice along its curve and rests, cycle after cycle
// until stopped; a stop lets the running cycle finish at rest. On game time.
#include "engine/core/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace cafe {

class VQFunActionShakeUpDown : public eng::Component {
    ENG_DESIGNER_ACCESS;

public:
    void StartAction();
    void StopAction() { _repeat = false; }
    void PauseAction() {}
    void ResumeAction() {}
    bool IsAutoStart() const { return _autoStart; }
    void SetIsAutoStart(bool) {}

    bool IsCycleDue() const { return _remainedCount > 0; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    static eng::AnimationCurve _DefaultPattern();

    eng::Ref<eng::Transform> _movePivot;
    float _duration = 0.5f;
    eng::AnimationCurve _movePattern = _DefaultPattern();
    bool _autoStart = false;
    bool _repeat = true;
    eng::Vector3 _originalLocalPos{0};
    int _remainedCount = 0;
    float _elapsed = 0;
};

}  // namespace cafe
