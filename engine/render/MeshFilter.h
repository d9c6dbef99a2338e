#pragma once
// Holds the mesh a mesh renderer on the same object draws.
#include "engine/core/Component.h"

namespace eng {

class Mesh;

class MeshFilter : public Component {
public:
    MeshFilter() = default;
    MeshFilter(const MeshFilter& o) : Component(o), _sharedMesh(o._sharedMesh) {}
    ~MeshFilter() override;

    Mesh* sharedMesh() const;
    void SetSharedMesh(Mesh* m);
    // This filter's own copy of the shared mesh, made on first use and destroyed with the filter.
    Mesh* mesh();

protected:
    void OnDestroy() override;

private:
    ENG_DESIGNER_ACCESS;
    Ref<Mesh> _sharedMesh;
    Ref<Mesh> _ownMesh;
};

}  // namespace eng
