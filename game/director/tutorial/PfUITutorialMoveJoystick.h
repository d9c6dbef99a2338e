#pragma once
// A hand running along a path through the screen positions of a root's children, paced by a
// looping pattern curve, until its total time is over or a press ends it.
#include <functional>
#include <vector>

#include "engine/core/AnimationCurve.h"
#include "game/director/tutorial/VQTutorialBase.h"

namespace cafe {

class PfUITutorialMoveJoystick : public VQTutorialBase {
    ENG_DESIGNER_ACCESS;

public:
    PfUITutorialMoveJoystick();

    float DurationOneway() const { return _durationOneway; }
    void SetDurationOneway(float v) {
        if (v > 0.f) _durationOneway = v;
    }
    float TotalDuration() const { return _totalDuration; }
    void SetTotalDuration(float v) {
        if (v > 0.f) _totalDuration = v;
    }
    std::function<void()> OnTutorialFinished;

    void StartTutorial(float delay) override;
    // The point `distance` along the polyline: the first point at 0 or less, the last at its
    // length or more.
    static eng::Vector3 PointAlongPath(const std::vector<eng::Vector3>& path, float distance);

protected:
    void _MyUpdate() override;

private:
    std::vector<eng::Vector3> _PathPoints() const;
    void _Finish();

    eng::Ref<eng::Transform> _handRoot;
    eng::Ref<eng::Transform> _pathRoot;
    float _durationOneway = 2.f;
    float _totalDuration = 6.f;
    bool _destroyOnPress = true;

    eng::AnimationCurve _patternCurve;
    float _time = 0.f;
};

}  // namespace cafe
