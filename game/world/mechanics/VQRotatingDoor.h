#pragma once
// Swings a hinged part between a closed and an opened angle about one local axis, at once or over
// a short time, and tells the caller when the swing is over.
#include <cstdint>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {
class Transform;
}

namespace cafe {

class VQRotatingDoor : public eng::Component {
    ENG_DESIGNER_ACCESS;

public:
    enum class VQRotateAxis : int32_t { X = 0, Y = 1, Z = 2 };
    enum class VQRotatingMethod : int32_t { Clockwise = 0, Counterclockwise = 1 };

    void OpenDoor(bool withAnimation, std::function<void()> onComplete = {});
    void CloseDoor(bool withAnimation, std::function<void()> onComplete = {});
    // Drops a pending callback without running it, then closes at once.
    void Cleanup();
    void _KillTweenForDoor();

    bool IsRotating() const { return _flagRotate; }
    eng::Transform* DoorRoot() const;

protected:
    void Update() override;

private:
    void _SwingTo(float targetAngle, bool clockwise, float duration, bool withAnimation,
                  std::function<void()> onComplete);
    float _CurrentAngle() const;
    eng::Vector3 _AxisVector(float angle) const;
    void _FlushPending();

    eng::Ref<eng::Transform> _doorRoot;
    VQRotateAxis _rotateAxis = VQRotateAxis::Z;
    float _angleClosed = 0;
    float _angleOpened = 0;
    float _durationOpen = 0.5f;
    float _durationClose = 0.5f;
    bool _openRotateClockwise = true;
    bool _closeRotateClockwise = false;
    bool _flagRotate = false;
    float _elapsed = 0;
    float _duration = 0.5f;
    eng::Vector3 _angleBegin{0};
    eng::Vector3 _angleEnd{0};
    std::function<void()> _onComplete;
};

}  // namespace cafe
