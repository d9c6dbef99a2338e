#pragma once
// A renderer that holds its own mesh reference (characters are built from rigid parts, so it is
// drawn like a mesh renderer; bones are kept for the data's sake).
#include <vector>

#include "engine/render/Renderer.h"

namespace eng {

class Mesh;
class Transform;

class SkinnedMeshRenderer : public Renderer {
public:
    SkinnedMeshRenderer() = default;
    SkinnedMeshRenderer(const SkinnedMeshRenderer&) = default;
    RendererKind kind() const override { return RendererKind::SkinnedMesh; }
    Mesh* sharedMesh() const;
    void SetSharedMesh(Mesh* m);
    const std::vector<Ref<Transform>>& bones() const { return _bones; }
    void SetBones(std::vector<Ref<Transform>> b) { _bones = std::move(b); }
    Bounds bounds() const override;

private:
    ENG_DESIGNER_ACCESS;
    Ref<Mesh> _mesh;
    std::vector<Ref<Transform>> _bones;
};

}  // namespace eng
