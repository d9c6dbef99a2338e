#pragma once
// A keyframed rotation that loops on the object's clip player (the blender blade); it can be
// started and stopped where it stands.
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

protected:
    void Awake() override;

private:
    eng::Ref<eng::ClipPlayer> _player;
};

}  // namespace cafe
