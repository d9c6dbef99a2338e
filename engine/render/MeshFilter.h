#pragma once
// Holds the mesh a mesh renderer on the same object draws.
#include "engine/core/Component.h"

namespace eng {

class Mesh;

class MeshFilter : public Component {
public:
    MeshFilter() = default;
    MeshFilter(const MeshFilter& o)
        : Component(o), _sharedMesh(o._sharedMesh), _lodMesh(o._lodMesh), _lodScreenHeight(o._lodScreenHeight) {}
    ~MeshFilter() override;

    Mesh* sharedMesh() const;
    void SetSharedMesh(Mesh* m);
    // This filter's own copy of the shared mesh, made on first use and destroyed with the filter.
    Mesh* mesh();

    // A coarser mesh of the same shape, drawn instead while the object's bounds cover less than
    // `screenHeight` of the view's height (a level of detail), and always into shadow maps.
    void SetLodMesh(Mesh* coarse, float screenHeight);
    Mesh* lodMesh() const;
    float lodScreenHeight() const { return _lodScreenHeight; }
    // What to draw for an object whose bounds cover `screenHeight` of the view's height.
    Mesh* MeshFor(float screenHeight) const;

protected:
    void OnDestroy() override;

private:
    ENG_DESIGNER_ACCESS;
    Ref<Mesh> _sharedMesh;
    Ref<Mesh> _ownMesh;
    Ref<Mesh> _lodMesh;
    float _lodScreenHeight = 0.f;
};

}  // namespace eng
