#pragma once
// A sprite or a plain colour in a rectangle: simple, nine-sliced or filled (progress bars and
// radial timers). Reports the sprite's native size to layout.
#include "engine/core/Object.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/Sprite.h"

namespace eng {

class Image : public Graphic, public ILayoutElement {
public:
    enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    using FillMethod = eng::FillMethod;

    Sprite* sprite() const { return _sprite.Get(); }
    void SetSprite(Sprite* s);
    Type type() const { return _type; }
    void SetType(Type t) { _type = t; }
    FillMethod fillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod m) { _fillMethod = m; }
    // See the Origin* enums beside FillMethod.
    int fillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(int o) { _fillOrigin = o; }
    float fillAmount() const { return _fillAmount; }
    // Clamped to 0..1; non-finite values are ignored.
    void SetFillAmount(float a);
    bool fillClockwise() const { return _fillClockwise; }
    void SetFillClockwise(bool v) { _fillClockwise = v; }
    bool fillCenter() const { return _fillCenter; }
    void SetFillCenter(bool v) { _fillCenter = v; }
    bool preserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool v) { _preserveAspect = v; }
    // Pixels with alpha below this do not take hits (needs the sprite's alpha copy); 0 = off.
    float alphaHitTestMinimumThreshold() const { return _alphaThreshold; }
    void SetAlphaHitTestMinimumThreshold(float t) { _alphaThreshold = t; }
    float pixelsPerUnitMultiplier() const { return _ppuMultiplier; }
    void SetPixelsPerUnitMultiplier(float m) { _ppuMultiplier = m > 0.01f ? m : 0.01f; }

    // Size of the sprite in canvas units (its pixel size at 100 pixels per unit); zero without one.
    Vector2 NativeSize() const;
    void SetNativeSize();

    void Populate(std::vector<DrawItem>& out) const override;
    bool Raycast(Vector2 screenPoint) const override;

    float preferredWidth() const override { return NativeSize().x; }
    float preferredHeight() const override { return NativeSize().y; }
    float minWidth() const override { return 0.f; }
    float minHeight() const override { return 0.f; }

private:
    Rect DrawingRect() const;

    Ref<Sprite> _sprite;
    Type _type = Type::Simple;
    FillMethod _fillMethod = FillMethod::Radial360;
    int _fillOrigin = 0;
    float _fillAmount = 1.f;
    bool _fillClockwise = true;
    bool _fillCenter = true;
    bool _preserveAspect = false;
    float _alphaThreshold = 0.f;
    float _ppuMultiplier = 1.f;
};

}  // namespace eng
