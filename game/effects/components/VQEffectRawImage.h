#pragma once
// Scrolls a raw image's texture at a steady speed (a moving stripe or sky), optionally making the
// UV rectangle as tall as the screen's aspect asks so the pattern keeps its proportions.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/RawImage.h"

namespace cafe {

class VQEffectRawImage : public eng::Component {
    ENG_DESIGNER_ACCESS;

public:
    eng::Vector2 OffsetCurrent() const { return _offsetCurrent; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    eng::Ref<eng::RawImage> _rawImage;
    bool _applyOffset = true;
    eng::Vector2 _offsetInitial{0, 0};
    eng::Vector2 _offsetSpeed{-0.25f, -0.25f};
    eng::Vector2 _offsetCurrent{0, 0};
    bool _applyUVWidth = false;
    float _baseWidth = 1;
};

}  // namespace cafe
