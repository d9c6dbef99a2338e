#pragma once
// The drag hand: slides from a begin point to an end point a few times, pressing down at the
// start and lifting at the end when a click time is set. Ends are fixed points or transforms
// followed while they move.
#include <cstdint>

#include "game/director/tutorial/VQTutorialBase.h"

namespace cafe {

class VQPfUITutorialDrag : public VQTutorialBase {
    ENG_DESIGNER_ACCESS;

public:
    enum class _VQTutorialStatus : int32_t {
        None = 0,
        InitialDelay = 1,
        DragStart = 2,
        DragBeginTouch = 3,
        Drag = 4,
        DragEndTouch = 5,
        CoolTime = 6,
    };
    static constexpr float _scaleForTap = 0.85f;

    void SetDragTarget(eng::Transform* begin, eng::Transform* end);
    void SetDragTarget(eng::Vector3 begin, eng::Vector3 end);
    bool IsTargetInWorld() const { return _isTargetInWorld; }
    void SetIsTargetInWorld(bool value) { _isTargetInWorld = value; }

    void StartTutorial(float delay) override;
    void StopTutorial() override;

    _VQTutorialStatus Status() const { return _status; }
    int FinishedDragCount() const { return _finishedDragCount; }
    eng::Transform* MoveObject() const { return _moveObject.Get(); }

protected:
    void _MyAwake() override;
    void _MyUpdate() override;
    void OnDestroy() override;

private:
    void _PlaceHand(float progress);
    void _ScaleHand(float s, float duration);

    eng::Ref<eng::Transform> _moveObject;
    float _initialDelay = 0.f;
    float _dragStartPauseTime = 0.f;
    float _clickTime = 0.f;
    float _duration = 3.f;
    float _coolTime = 1.f;
    int _iterationCount = 3;
    bool _isTargetInWorld = true;
    eng::Ref<eng::Transform> _dragTargetBegin;
    eng::Ref<eng::Transform> _dragTargetEnd;
    eng::Vector3 _dragTargetPointBegin{0};
    eng::Vector3 _dragTargetPointEnd{0};

    eng::Vector3 _normalScale{1};
    _VQTutorialStatus _status = _VQTutorialStatus::None;
    float _elapsed = 0.f;
    float _progress = 0.f;
    int _finishedDragCount = 0;
};

}  // namespace cafe
