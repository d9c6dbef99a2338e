#pragma once
// A hit flash: a copy of the hub's overlay material is laid over every renderer as one more
// material and its colour blinks; clearing takes it off again and gives the renderers back the
// materials they had.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace cafe {

class VQHitEffectByMaterial : public eng::Component {
    ENG_DESIGNER_ACCESS;

public:
    // Blinks `loopCount` times there and back over `blinkPeriod` seconds each way, from and
    // to the given alphas, ending at `alphaFrom`.
    void ShowHitEffect(eng::Color color, int loopCount, float blinkPeriod, float alphaFrom, float alphaTo);
    // A steady translucent red.
    void ShowEffectPermanantly();
    // Invisible, still in place.
    void HideEffectInRange();
    void ClearOverlayMaterial();

    eng::Material* OverlayCopy() const { return _overlayMaterial.Get(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool _Prepare();
    void _ClearEffect();

    std::vector<eng::Ref<eng::Renderer>> _renderer;
    eng::Ref<eng::Material> _overlayMaterial;
    std::vector<std::vector<eng::Ref<eng::Material>>> _originalMaterial;
};

}  // namespace cafe
