#pragma once
// Switches the player's view by priority: the camera raised last stands at 20, the one before it
// drops to 10. The brain's default blend is read once and put back after every one-off override.
#include <optional>

#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Component.h"

namespace cafe {

class ControllerCameraManager : public eng::Component {
public:
    using BlendStyle = eng::CameraBlendDefinition::Style;
    static constexpr int _camPriorityHigh = 20;
    static constexpr int _camPriorityLow = 10;

    // The style and duration count only when overriding the default blend.
    void ActivateNewCamera(eng::VirtualCamera* camera, bool overrideDefaultBlend = false,
                           BlendStyle blendStyle = BlendStyle::EaseInOut, float duration = 1.f);
    eng::VirtualCamera* CurrentActiveCamera() const { return _currentActiveCamera.Get(); }
    eng::CameraBrain* Brain() const { return _brain.Get(); }

private:
    ENG_DESIGNER_ACCESS;
    void _FindBrain();

    eng::Ref<eng::CameraBrain> _brain;
    std::optional<eng::CameraBlendDefinition> _defaultBrainDefinition;
    eng::Ref<eng::VirtualCamera> _currentActiveCamera;
};

}  // namespace cafe
