#pragma once
// The root of a UI tree. A root screen-space canvas covers the screen: its rectangle is the
// screen divided by the scale factor (see CanvasScaler) and its world position is the screen
// centre in pixels, so UI world positions are screen positions. World-space canvases are placed
// like any object (labels and bubbles in the scene). Canvases draw by ascending sort order.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

class RectTransform;
class Transform;

class Canvas : public Component {
public:
    enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

    RenderMode renderMode() const { return _renderMode; }
    void SetRenderMode(RenderMode m);
    bool isWorldSpace() const { return _renderMode == RenderMode::WorldSpace; }
    int sortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    // A nested canvas draws on its own (with its own sort order) only when this is set.
    bool overrideSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool v) { _overrideSorting = v; }

    bool isRootCanvas() const;
    Canvas* rootCanvas() const;
    // Draws separately from its parent canvas: roots, and nested canvases that override sorting.
    bool DrawsSeparately() const { return isRootCanvas() || _overrideSorting; }
    // The sort order that decides its place among separately drawn canvases.
    int EffectiveSortingOrder() const;
    float scaleFactor() const { return _scaleFactor; }
    RectTransform* rectTransform() const;
    // Size of the canvas rectangle in canvas units, and the canvas object's scale.
    Vector2 canvasSize() const;
    Vector2 canvasScale() const;
    uint64_t registrationOrder() const { return _registration; }

    // Nearest canvas on the transform or its parents; null when none (or for null).
    static Canvas* FindCanvasOf(const Transform* t);
    // Fits every root screen-space canvas to the screen and rebuilds pending layouts.
    static void ForceUpdateCanvases();
    // Enabled canvases, in registration order.
    static void CollectEnabled(std::vector<Canvas*>& out);

    // Root screen-space canvases: fit the rectangle to the current screen (no-op when unchanged).
    void FitToScreen();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    RenderMode _renderMode = RenderMode::ScreenSpaceOverlay;
    int _sortingOrder = 0;
    bool _overrideSorting = false;
    float _scaleFactor = 1.f;
    uint64_t _registration = 0;
};

}  // namespace eng
