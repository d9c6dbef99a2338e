#include "engine/nav/NavMeshSurface.h"

#include "engine/nav/NavMeshSource.h"

namespace eng {

bool NavMeshSurface::BuildNavMesh() {
    auto data = NavMeshData::Build(_settings, NavMeshSource::CollectAll());
    if (!data) return false;
    SetNavMeshData(std::move(data));
    return true;
}

void NavMeshSurface::SetNavMeshData(std::shared_ptr<NavMeshData> data) {
    _data = std::move(data);
    _instance.Remove();
    _instance = {};
    if (isActiveAndEnabled() && _data) _instance = NavMesh::AddNavMeshData(_data);
}

void NavMeshSurface::OnEnable() {
    if (_data && !_instance.valid()) _instance = NavMesh::AddNavMeshData(_data);
}

void NavMeshSurface::OnDisable() {
    _instance.Remove();
    _instance = {};
}

}  // namespace eng
