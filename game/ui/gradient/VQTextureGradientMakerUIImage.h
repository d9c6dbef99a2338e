#pragma once
// Puts a painted gradient on a UI image, keeping the image's own sprite's shape and alpha.
#include "engine/ui/Image.h"
#include "game/ui/gradient/VQTextureGradientMakerBase.h"

namespace cafe {

class VQTextureGradientMakerUIImage : public VQTextureGradientMakerBase {
    ENG_DESIGNER_ACCESS;

protected:
    void _MyAwake() override;
    std::pair<int, int> _GetTextureSize(bool vertical) const override;
    float _GetAlphaValueOfTexture(int x, int y) const override;
    void _ApplyGradientTexture(eng::Texture2D* texture, VQShaderKind kind) override;
    void _RevertTexture() override;
    void OnDestroy() override;

private:
    eng::Ref<eng::Image> _image;
    eng::Ref<eng::Sprite> _spriteOriginal;
    eng::Color _colorOrigianl = eng::Color::White();
    eng::Ref<eng::Sprite> _madeSprite;  // the sprite of the last apply, destroyed with its successor
};

}  // namespace cafe
