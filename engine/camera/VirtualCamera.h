#pragma once
// A camera placement the brain can show: the highest priority enabled one is live. It sits at
// its follow target plus an offset (or its own transform) and faces its look-at target (or
// its own rotation).
#include <cstdint>
#include <vector>

#include "engine/camera/CameraState.h"
#include "engine/core/Component.h"

namespace eng {

class VirtualCamera : public Component {
public:
    VirtualCamera() = default;
    VirtualCamera(const VirtualCamera& o);
    ~VirtualCamera() override;

    int priority() const { return _priority; }
    void SetPriority(int p) { _priority = p; }
    Transform* follow() const { return _follow.Get(); }
    void SetFollow(Transform* t) { _follow = t; }
    Transform* lookAt() const { return _lookAt.Get(); }
    void SetLookAt(Transform* t) { _lookAt = t; }
    Vector3 followOffset() const { return _followOffset; }
    void SetFollowOffset(Vector3 o) { _followOffset = o; }
    float fieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float f) { _fieldOfView = Math::Clamp(f, 1.f, 179.f); }
    float orthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float s) { _orthographicSize = s; }

    // Makes this the most recently activated camera, winning ties at its priority.
    void Prioritize();
    uint64_t activationStamp() const { return _stamp; }
    // The cameras enabled now, in the order they were enabled; kept as they enable and disable.
    static const std::vector<Ref<VirtualCamera>>& AllEnabled();

    virtual CameraState State() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    ENG_DESIGNER_ACCESS;
    friend class CameraBrain;
    int _priority = 10;
    Ref<Transform> _follow;
    Ref<Transform> _lookAt;
    Vector3 _followOffset{0};
    float _fieldOfView = 60.f;
    float _orthographicSize = 5.f;
    uint64_t _stamp = 0;
};

}  // namespace eng
