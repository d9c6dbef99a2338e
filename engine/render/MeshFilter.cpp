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

Mesh* MeshFilter::mesh() {
    if (_ownMesh && _ownMesh == _sharedMesh) return _ownMesh.Get();
    Mesh* copy = _sharedMesh ? Mesh::CreateCopy(_sharedMesh.Get()) : Mesh::Create("Mesh");
    _ownMesh = copy;
    _sharedMesh = copy;
    return copy;
}

void MeshFilter::OnDestroy() {
    if (_ownMesh) Object::Destroy(_ownMesh.Get());
}

}  // namespace eng
