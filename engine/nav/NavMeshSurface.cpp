/*
 * Places baked data in the navigation world while the surface is enabled and removes it on
 * disable, keeping the data so that enabling again needs no bake. New data replaces the old
 * instance.
 */
#include "engine/nav/NavMeshSurface.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/nav/NavWorld.h"

namespace eng {

bool NavMeshSurface::BuildNavMesh() {
    auto data = NavMeshData::Build(_settings, NavMeshSource::CollectAll());
    // A failed bake leaves the current data and its instance in place.
    if (!data) return false;
    SetNavMeshData(std::move(data));
    return true;
}

void NavMeshSurface::SetNavMeshData(std::shared_ptr<NavMeshData> data) {
    _data = std::move(data);
    _instance.Remove();
    _instance = {};
    if (isActiveAndEnabled() && _data) _Place();
}

void NavMeshSurface::OnEnable() {
    if (_data && !_instance.valid()) _Place();
}

void NavMeshSurface::_Place() {
    _instance = NavMesh::AddNavMeshData(_data);
    // The data lives as long as the surface: on a persistent object it survives scene loads.
    const Scene* scene = gameObject()->scene();
    if (scene && scene->isPersistent()) NavWorld::Get().SetSceneOwned(_instance.id, false);
}

void NavMeshSurface::OnDisable() {
    _instance.Remove();
    _instance = {};
}

}  // namespace eng
