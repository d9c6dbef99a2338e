/*
 * Computes the scale that Canvas::FitToScreen applies, and has the canvas on the same object refit
 * after each change of a setting.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace eng {

float CanvasScaler::ComputeScale(Vector2 screen) const {
    if (_mode == ScaleMode::ConstantPixelSize) return _constantScale;
    // Keeps zero and negative sizes out of the divisions and logarithms below.
    if (screen.x <= 0 || screen.y <= 0 || _reference.x <= 0 || _reference.y <= 0) return 1.f;
    const float w = screen.x / _reference.x, h = screen.y / _reference.y;
    switch (_matchMode) {
        case ScreenMatchMode::Expand:
            return std::min(w, h);
        case ScreenMatchMode::Shrink:
            return std::max(w, h);
        default: {
            const float m = Math::Clamp01(_match);
            // Blending logarithms lets opposite ratios cancel: w = 2, h = 0.5 and m = 0.5 average
            // 1 and -1 to 0, a scale of 1, where a plain average would give 1.25.
            return std::exp2(Math::LerpUnclamped(std::log2(w), std::log2(h), m));
        }
    }
}

void CanvasScaler::SetUiScaleMode(ScaleMode m) {
    _mode = m;
    Refit();
}
void CanvasScaler::SetReferenceResolution(Vector2 r) {
    _reference = r;
    Refit();
}
void CanvasScaler::SetScreenMatchMode(ScreenMatchMode m) {
    _matchMode = m;
    Refit();
}
void CanvasScaler::SetMatchWidthOrHeight(float m) {
    _match = Math::Clamp01(m);
    Refit();
}
void CanvasScaler::SetScaleFactor(float s) {
    _constantScale = std::max(0.01f, s);
    Refit();
}

void CanvasScaler::Refit() {
    if (!gameObject()) return;
    if (Canvas* c = gameObject()->GetComponent<Canvas>()) c->FitToScreen();
}

}  // namespace eng
