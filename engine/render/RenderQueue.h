#pragma once
// The frame's world draw order, built without touching a graphics API: visible renderers (enabled,
// on a layer the camera sees, bounds inside the view frustum), opaque ones first by queue and
// from near to far (hidden pixels are rejected before shading), then transparent ones by queue and
// from far to near.
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class Material;
class Mesh;
class Renderer;

struct RenderItem {
    Renderer* renderer = nullptr;  // valid for this frame only
    Material* material = nullptr;  // may be null: the default material
    int subMesh = 0;
    int queue = 2000;
    float distance = 0.f;  // from the camera to the bounds' centre
    const Mesh* mesh = nullptr;  // mesh and skinned-mesh renderers: the mesh (or its level of detail) to draw
};

class RenderQueue {
public:
    struct View {
        Matrix4 viewProjection{1};
        Vector3 cameraPosition{0};
        int cullingMask = -1;
        // The projection's vertical scale (1 / tan of half the field of view) picks the levels
        // of detail; 0 always draws the full meshes.
        float lodScale = 0.f;
    };
    // Replaces `out`. Returns the number of renderers culled.
    static int Build(const View& view, std::vector<RenderItem>& out);
    // The same over `renderers` (the frame's Renderer::All()); dead or disabled ones are skipped.
    static int Build(const View& view, const std::vector<Renderer*>& renderers, std::vector<RenderItem>& out);
    // True when the box is at least partly inside the clip volume of `viewProjection`.
    static bool InFrustum(const Matrix4& viewProjection, const Bounds& b);
};

}  // namespace eng
