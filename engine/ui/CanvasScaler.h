#pragma once
// Sets the scale factor of the root screen-space canvas on its object: constant, or scaled with
// the screen size against a reference resolution, matching width (0) or height (1) in log space.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

class CanvasScaler : public Component {
public:
    enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };
    enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };

    static constexpr Vector2 kDefaultReference{1920.f, 1080.f};

    ScaleMode uiScaleMode() const { return _mode; }
    void SetUiScaleMode(ScaleMode m);
    Vector2 referenceResolution() const { return _reference; }
    void SetReferenceResolution(Vector2 r);
    ScreenMatchMode screenMatchMode() const { return _matchMode; }
    void SetScreenMatchMode(ScreenMatchMode m);
    float matchWidthOrHeight() const { return _match; }
    void SetMatchWidthOrHeight(float m);
    // Constant mode's factor.
    float scaleFactor() const { return _constantScale; }
    void SetScaleFactor(float s);

    float ComputeScale(Vector2 screenSize) const;

protected:
    void OnEnable() override { Refit(); }
    void OnDisable() override { Refit(); }

private:
    void Refit();
    ScaleMode _mode = ScaleMode::ScaleWithScreenSize;
    Vector2 _reference = kDefaultReference;
    ScreenMatchMode _matchMode = ScreenMatchMode::MatchWidthOrHeight;
    float _match = 1.f;
    float _constantScale = 1.f;
};

}  // namespace eng
