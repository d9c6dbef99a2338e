/*
 * Gathers transformed copies of shapes in shared vertex arrays and per-sub-mesh index lists, then
 * writes them out as one mesh. `Add` does the merging, `AddPrimitive` feeds it cached built-in
 * shapes, and `Build` copies the arrays, so the builder can be added to and built again.
 */
#include "engine/render/MeshBuilder.h"

#include <map>
#include <utility>

#include "engine/render/Mesh.h"

namespace eng {

void MeshBuilder::Add(const Mesh& shape, const Matrix4& pose, Color color, int subMesh) {
    if (subMesh < 0) return;
    // Taken before the vertices are appended: if 24 are already stored, the shape's index 5
    // becomes 29.
    const uint32_t base = uint32_t(_positions.size());
    const auto& v = shape.vertices();
    const auto& n = shape.normals();
    const auto& uv = shape.uv(0);
    const glm::mat3 linear(pose);
    // Inverse transpose, so normals stay perpendicular to the surface under uneven scaling. The
    // pose's 3x3 part must therefore be invertible; a scale of 0 on an axis is not.
    const glm::mat3 normalMat = glm::transpose(glm::inverse(linear));
    for (size_t i = 0; i < v.size(); ++i) {
        _positions.push_back(Vector3(pose * Vector4(v[i], 1.f)));
        // A shape short of normals or UVs gets up and (0, 0), which keeps all the arrays the same
        // length.
        _normals.push_back(Math::Normalize(normalMat * (i < n.size() ? n[i] : Vector3{0, 1, 0})));
        _uvs.push_back(i < uv.size() ? uv[i] : Vector2{0});
        _colors.push_back(color);
    }
    // Skipped numbers become empty sub-meshes: starting with sub-mesh 2 also creates 0 and 1. The
    // reference below is taken after the resize, which may move the lists.
    if (int(_subMeshes.size()) <= subMesh) _subMeshes.resize(size_t(subMesh) + 1);
    auto& out = _subMeshes[size_t(subMesh)];
    // A mirroring pose, such as scale (-1, 1, 1), has a negative determinant and reverses the
    // winding. Swapping the last two corners, (0, 1, 2) to (0, 2, 1), turns the face outwards
    // again.
    const bool mirrored = glm::determinant(linear) < 0.f;
    for (int s = 0; s < shape.subMeshCount(); ++s) {
        const auto& tri = shape.GetTriangles(s);
        for (size_t i = 0; i + 2 < tri.size(); i += 3) {
            out.push_back(base + tri[i]);
            out.push_back(base + tri[mirrored ? i + 2 : i + 1]);
            out.push_back(base + tri[mirrored ? i + 1 : i + 2]);
        }
    }
}

void MeshBuilder::AddPrimitive(PrimitiveType type, int slices, const Matrix4& pose, Color color, int subMesh) {
    // One shape per kind and detail, kept for the process like the shared primitives.
    static std::map<std::pair<int, int>, Ref<Mesh>> shapes;
    Ref<Mesh>& slot = shapes[{int(type), slices}];
    if (!slot) slot = Primitive(type, slices);
    if (const Mesh* shape = slot.Get()) Add(*shape, pose, color, subMesh);
}

size_t MeshBuilder::triangleCount() const {
    size_t n = 0;
    for (const auto& s : _subMeshes) n += s.size() / 3;
    return n;
}

Mesh* MeshBuilder::Build(std::string name) const {
    Mesh* m = Mesh::Create(std::move(name));
    // Positions go first because `SetTriangles` checks indices against them. Tangents come last,
    // since they read the normals, UVs and triangles.
    m->SetVertices(_positions);
    m->SetNormals(_normals);
    m->SetUVs(0, _uvs);
    m->SetColors(_colors);
    m->SetSubMeshCount(std::max(1, int(_subMeshes.size())));
    for (size_t s = 0; s < _subMeshes.size(); ++s) m->SetTriangles(_subMeshes[s], int(s));
    m->RecalculateBounds();
    m->RecalculateTangents();
    return m;
}

}  // namespace eng
