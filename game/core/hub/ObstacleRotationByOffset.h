#pragma once
// A keyframed rotation that loops on the object's clip player (the blender blade, a car's
// wheels); it can be started and stopped where it stands, and runs at a speed multiplier.
#include "engine/core/Component.h"

namespace eng {
class ClipPlayer;
}

namespace cafe {

class ObstacleRotationByOffset : public eng::Component {
    ENG_DESIGNER_ACCESS;

public:
    void StartRotation();
    // Stops where it is.
    void StopRotation();
    bool IsRotating() const;
    // A multiplier on the clip's pace; 0 (or less) stops the spin where it is, more starts it.
    float Speed() const { return _speed; }
    void SetSpeed(float speed);

protected:
    void Awake() override;

private:
    eng::Ref<eng::ClipPlayer> _player;
    float _speed = 1;
};

}  // namespace cafe
