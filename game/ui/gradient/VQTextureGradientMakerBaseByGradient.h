#pragma once
// A second gradient painter that samples one blended colour gradient built from the items
// (no solid runs); kept beside the band painter for screens that want smooth ramps.
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/ui/gradient/VQGradientColorItem.h"

namespace eng {
class Texture2D;
}

namespace cafe {

class VQTextureGradientMakerBaseByGradient : public eng::Component {
    ENG_DESIGNER_ACCESS;

public:
    void ApplyGradient(const std::vector<VQGradientColorItem>& colors, bool vertical);
    void Revert() { _RevertTexture(); }
    // The ramp's colour at p: linear between the items' offsets, flat before the first and after the last.
    static eng::Color Evaluate(const std::vector<VQGradientColorItem>& colors, float p);

protected:
    void Awake() override { _MyAwake(); }
    void Start() override { _MyStart(); }
    void OnDestroy() override { _ReleaseMadeTexture(); }
    // Destroys the texture of the last apply; a new apply replaces it.
    void _ReleaseMadeTexture();
    virtual void _MyAwake() {}
    virtual void _MyStart() {}
    virtual std::pair<int, int> _GetTextureSize(bool vertical) const {
        return vertical ? std::pair{1, 256} : std::pair{256, 1};
    }
    virtual float _GetAlphaValueOfTexture(int /*x*/, int /*y*/) const { return 1.f; }
    virtual void _RevertTexture() {}
    virtual void _ApplyGradientTexture(eng::Texture2D* /*texture*/) {}

    float _spread = 0.1f;

private:
    eng::Ref<eng::Texture2D> _madeTexture;
};

}  // namespace cafe
