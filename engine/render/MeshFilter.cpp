/*
 * Hands out the mesh to draw: the shared one, a private copy made on demand, or a coarser one for
 * small sizes on screen.
 */
#include "engine/render/MeshFilter.h"

#include "engine/render/Mesh.h"

namespace eng {

MeshFilter::~MeshFilter() = default;

Mesh* MeshFilter::sharedMesh() const {
    return _sharedMesh.Get();
}
void MeshFilter::SetSharedMesh(Mesh* m) {
    _sharedMesh = m;
}

// The copy also takes the shared slot, so `sharedMesh` and drawing see the caller's edits. Later
// calls return the same copy until `SetSharedMesh` puts in another mesh; the next call then copies
// that one.
Mesh* MeshFilter::mesh() {
    if (_ownMesh && _ownMesh == _sharedMesh) return _ownMesh.Get();
    Mesh* copy = _sharedMesh ? Mesh::CreateCopy(_sharedMesh.Get()) : Mesh::Create("Mesh");
    _ownMesh = copy;
    _sharedMesh = copy;
    return copy;
}

void MeshFilter::SetLodMesh(Mesh* coarse, float screenHeight) {
    _lodMesh = coarse;
    _lodScreenHeight = coarse ? screenHeight : 0.f;
}

Mesh* MeshFilter::lodMesh() const {
    return _lodMesh.Get();
}

Mesh* MeshFilter::MeshFor(float screenHeight) const {
    // Strictly below: with a threshold of 0.25, a height of 0.2 gets the coarse mesh and 0.25 the
    // full one.
    if (Mesh* coarse = _lodMesh.Get(); coarse && screenHeight < _lodScreenHeight) return coarse;
    return _sharedMesh.Get();
}

void MeshFilter::OnDestroy() {
    // Destroys just the private copy; shared and coarse meshes may be in use by other filters.
    if (_ownMesh) Object::Destroy(_ownMesh.Get());
}

}  // namespace eng
