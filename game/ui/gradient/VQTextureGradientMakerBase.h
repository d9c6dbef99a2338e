#pragma once
// Paints colour bands into a new texture at run time, each boundary a short blend when the
// spread is above 0, and hands the texture to a subclass that puts it on its target.
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Math.h"
#include "game/ui/gradient/VQGradientColorItem.h"

namespace eng {
class Texture2D;
}

namespace cafe {

class VQTextureGradientMakerBase : public eng::Component {
    ENG_DESIGNER_ACCESS;

public:
    enum class VQShaderKind : int32_t {
        None = -1,
        ShaderWaterElemental = 0,
        ShaderToonLit = 1,
        ShaderSprite = 2
    };
    struct VQGradientInfo {
        float startOffset = 0, endOffset = 0;
        eng::Color colStart, colEnd;
        bool isGradient = false;
    };

    // An empty list does nothing.
    void ApplyGradient(const std::vector<VQGradientColorItem>& colors, VQShaderKind shaderKind,
                       bool vertical);
    void Revert() { _RevertTexture(); }

    // The segments the items make with a spread.
    static std::vector<VQGradientInfo> BuildSegments(const std::vector<VQGradientColorItem>& colors,
                                                     float spread);
    // The colour at position p (0..1) of a segment list; white outside every segment.
    static eng::Color ColorAt(const std::vector<VQGradientInfo>& segments, float p);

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
    virtual void _ApplyGradientTexture(eng::Texture2D* /*texture*/, VQShaderKind /*kind*/) {}

    float _spread = 0.05f;

private:
    eng::Ref<eng::Texture2D> _madeTexture;
};

}  // namespace cafe
