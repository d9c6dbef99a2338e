#pragma once
// Slides the texture of the raw image on its own object at a steady speed, once started.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/RawImage.h"

namespace cafe {

class VQUIImageEffectTiling : public eng::Component {
    ENG_DESIGNER_ACCESS;

public:
    void StartEffect() {
        if (_image) _started = true;
    }
    bool IsStarted() const { return _started; }

protected:
    void Awake() override;
    void Update() override;

private:
    bool _autoStart = true;
    eng::Vector2 _tilingSpeed{-0.5f, -0.5f};
    eng::Ref<eng::RawImage> _image;
    bool _started = false;
};

}  // namespace cafe
