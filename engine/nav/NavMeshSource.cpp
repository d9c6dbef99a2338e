#include "engine/nav/NavMeshSource.h"

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace eng {

void NavMeshSource::SetMesh(std::vector<Vector3> vertices, std::vector<uint32_t> triangles) {
    _vertices = std::move(vertices);
    _triangles = std::move(triangles);
}

void NavMeshSource::SetBox(Vector3 size, Vector3 center) {
    Vector3 h = glm::abs(size) * 0.5f;
    _vertices.clear();
    for (int i = 0; i < 8; ++i) {
        _vertices.push_back(center + Vector3{(i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z});
    }
    _triangles = {0, 1, 3, 0, 3, 2, 4, 6, 7, 4, 7, 5, 0, 4, 5, 0, 5, 1,
                  2, 3, 7, 2, 7, 6, 0, 2, 6, 0, 6, 4, 1, 5, 7, 1, 7, 3};
}

NavMeshBuildSource NavMeshSource::ToBuildSource() const {
    NavMeshBuildSource s;
    s.area = _area;
    s.triangles = _triangles;
    s.vertices.reserve(_vertices.size());
    for (Vector3 v : _vertices) s.vertices.push_back(transform()->TransformPoint(v));
    return s;
}

std::vector<NavMeshBuildSource> NavMeshSource::CollectAll() {
    std::vector<NavMeshBuildSource> out;
    for (NavMeshSource* s : FindObjectsOfType<NavMeshSource>()) out.push_back(s->ToBuildSource());
    return out;
}

}  // namespace eng
