#pragma once
// Draws the mesh of the object's mesh filter, sub-mesh i with material i (the last material
// repeats when there are fewer).
#include "engine/render/Renderer.h"

namespace eng {

class Mesh;
class Transform;

class MeshRenderer : public Renderer {
public:
    MeshRenderer() = default;
    MeshRenderer(const MeshRenderer&) = default;
    RendererKind kind() const override { return RendererKind::Mesh; }
    // The filter's shared mesh; null without a filter.
    Mesh* mesh() const;
    Bounds bounds() const override;
    // The mesh's bounds carried into world space by the transform; a point at the transform
    // without a mesh.
    static Bounds WorldBoundsOf(const Mesh* mesh, const Transform* transform);
};

}  // namespace eng
