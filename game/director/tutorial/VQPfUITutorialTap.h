#pragma once
// The tap hand: waits, taps on its target a few times with a scale pulse, then hides. The
// target is a world object (followed on screen every frame) or a screen point.
#include <cstdint>

#include "engine/core/AnimationCurve.h"
#include "game/director/tutorial/VQTutorialBase.h"
#include "game/world/links/IVQPfUITutorialTap.h"

namespace cafe {

// The world's objects reach it through IVQPfUITutorialTap.
class VQPfUITutorialTap : public VQTutorialBase, public IVQPfUITutorialTap {
    ENG_DESIGNER_ACCESS;

public:
    enum class _VQTutorialStatus : int32_t { None = 0, InitialDelay = 1, Tap = 2, CoolTime = 3 };

    VQPfUITutorialTap();

    void SetTapTarget(eng::Transform* target) override;
    void SetTapTarget(eng::Vector3 point);
    bool IsTargetInWorld() const { return _isTargetInWorld; }
    void SetIsTargetInWorld(bool value) override { _isTargetInWorld = value; }
    void SetDestroyOnMouseTouch(bool value) override { VQTutorialBase::SetDestroyOnMouseTouch(value); }
    eng::Callback<>& OnExit() override { return VQTutorialBase::OnExit(); }
    void ShowTutorial(bool bShow) override { VQTutorialBase::ShowTutorial(bShow); }
    // Sorting order of the canvas on the hint's own object, so the hand can draw above a dialog.

    void StartTutorial(float delay) override;

    _VQTutorialStatus Status() const { return _status; }
    int FinishedTapCount() const { return _finishedTapCount; }
    eng::Transform* MoveObject() const { return _moveObject.Get(); }

protected:
    void _MyUpdate() override;

private:
    void _PlaceHand();
    void _SetHandScale(float s);

    eng::Ref<eng::Transform> _moveObject;
    float _initialDelay = 0.5f;
    float _duration = 0.2f;
    eng::AnimationCurve _curveScale;
    float _coolTime = 2.f;
    int _iterationCount = 3;
    bool _isTargetInWorld = true;
    eng::Ref<eng::Transform> _tapTarget;

    eng::Vector3 _tapTargetPoint{0};
    _VQTutorialStatus _status = _VQTutorialStatus::None;
    float _elapsed = 0.f;
    int _finishedTapCount = 0;
};

}  // namespace cafe
