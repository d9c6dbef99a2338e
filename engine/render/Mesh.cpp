/*
 * Keeps vertex streams, sub-mesh index lists and blend shapes consistent with the current vertex
 * count. Positions come first: `SetVertices` discards what no longer fits, and `SetTriangles` and
 * `AddBlendShapeFrame` check their input against the positions already stored. The normal and
 * tangent passes then derive their streams from positions and triangles, tangents also needing
 * normals and UV channel 0. Changes to geometry raise `_version`; `RecalculateBounds` on its own
 * does not.
 */
#include "engine/render/Mesh.h"

#include <memory>

#include "engine/render/RenderAssets.h"

namespace eng {

Mesh::Mesh(std::string name) : _name(std::move(name)) {}
// `_version` is not copied, so the new mesh starts at its initial 1. The UV channels are a plain
// array and are copied in the body.
Mesh::Mesh(const Mesh& o)
    : Object(o),
      _name(o._name),
      _vertices(o._vertices),
      _normals(o._normals),
      _tangents(o._tangents),
      _colors(o._colors),
      _subMeshes(o._subMeshes),
      _indexFormat(o._indexFormat),
      _blendShapes(o._blendShapes),
      _boneWeights(o._boneWeights),
      _bindposes(o._bindposes),
      _bounds(o._bounds) {
    for (int i = 0; i < 4; ++i)
        _uv[i] = o._uv[i];
}

Mesh* Mesh::Create(std::string name) {
    return RenderAssets::Adopt(std::make_unique<Mesh>(std::move(name)));
}

Mesh* Mesh::CreateCopy(const Mesh* source) {
    if (!IsAlive(source)) return nullptr;
    auto m = std::make_unique<Mesh>(*source);
    m->_name = source->_name + " Instance";
    return RenderAssets::Adopt(std::move(m));
}

void Mesh::DestroyNow() {
    MarkDestroyed();
}

// With an unchanged count, every stream, index and shape stays, so animated positions can be
// written again and again. Normals are then those of the old positions until recalculated.
void Mesh::SetVertices(std::vector<Vector3> v) {
    if (v.size() != _vertices.size()) {
        // The lambda keeps its own copy of the new size. Going from 4 to 6 vertices empties a
        // 4-entry normal stream rather than leaving two vertices without a normal.
        auto drop = [n = v.size()](auto& s) {
            if (s.size() != n) s.clear();
        };
        drop(_normals);
        drop(_tangents);
        drop(_colors);
        for (auto& u : _uv)
            drop(u);
        // Whole triangles go when one of their corners is gone.
        for (auto& sm : _subMeshes) {
            std::vector<uint32_t> kept;
            for (size_t i = 0; i + 2 < sm.size(); i += 3)
                if (sm[i] < v.size() && sm[i + 1] < v.size() && sm[i + 2] < v.size())
                    kept.insert(kept.end(), {sm[i], sm[i + 1], sm[i + 2]});
            sm = std::move(kept);
        }
        // Deltas are per vertex: a shape of the old count would be read past its end.
        std::erase_if(_blendShapes, [n = v.size()](const BlendShape& b) {
            return !b.frames.empty() && b.frames.front().deltaVertices.size() != n;
        });
    }
    // Moved only now, because the filtering above compares `v.size()` with the old count and would
    // see an emptied vector otherwise.
    _vertices = std::move(v);
    RecalculateBounds();
    ++_version;
}

void Mesh::SetNormals(std::vector<Vector3> v) {
    _normals = std::move(v);
    ++_version;
}
void Mesh::SetTangents(std::vector<Vector4> v) {
    _tangents = std::move(v);
    ++_version;
}
const std::vector<Vector2>& Mesh::uv(int channel) const {
    static const std::vector<Vector2> empty;
    return channel >= 0 && channel < 4 ? _uv[channel] : empty;
}
void Mesh::SetUVs(int channel, std::vector<Vector2> uv) {
    if (channel < 0 || channel >= 4) return;
    _uv[channel] = std::move(uv);
    ++_version;
}
void Mesh::SetColors(std::vector<Color> c) {
    _colors = std::move(c);
    ++_version;
}

// The clamp comes before the cast, so a negative count gives one sub-mesh instead of a huge size.
// Added sub-meshes are empty; lowering the count discards the last ones with their indices.
void Mesh::SetSubMeshCount(int n) {
    _subMeshes.resize(size_t(std::max(1, n)));
    ++_version;
}

// All checks run before anything is stored, so a refused call leaves indices, format and version
// as they were. Positions must be set first, as with none any index is out of range.
bool Mesh::SetTriangles(std::vector<uint32_t> indices, int subMesh) {
    if (subMesh < 0 || subMesh >= int(_subMeshes.size()) || indices.size() % 3 != 0) return false;
    for (uint32_t i : indices)
        if (i >= _vertices.size()) return false;
    // Widens the format only. A later, smaller mesh keeps `UInt32` unless the caller sets it back.
    if (_vertices.size() > 65535) _indexFormat = IndexFormat::UInt32;
    _subMeshes[size_t(subMesh)] = std::move(indices);
    ++_version;
    return true;
}

const std::vector<uint32_t>& Mesh::GetTriangles(int subMesh) const {
    static const std::vector<uint32_t> empty;
    return subMesh >= 0 && subMesh < int(_subMeshes.size()) ? _subMeshes[size_t(subMesh)] : empty;
}

std::vector<uint32_t> Mesh::triangles() const {
    std::vector<uint32_t> all;
    for (auto& s : _subMeshes)
        all.insert(all.end(), s.begin(), s.end());
    return all;
}

// Normal and tangent deltas may be left empty, but if given they need one entry per vertex, like
// the positions.
bool Mesh::AddBlendShapeFrame(const std::string& shape, float weight, std::vector<Vector3> dv,
                              std::vector<Vector3> dn, std::vector<Vector3> dt) {
    const size_t n = _vertices.size();
    if (dv.size() != n || (!dn.empty() && dn.size() != n) || (!dt.empty() && dt.size() != n)) return false;
    BlendShape* target = nullptr;
    for (auto& b : _blendShapes)
        if (b.name == shape) target = &b;
    // A new shape has no frames, so the weight test below cannot refuse it and leave an empty
    // shape behind. The pointer is taken after the push, which may move the list.
    if (!target) {
        _blendShapes.push_back({shape, {}});
        target = &_blendShapes.back();
    }
    // Frame weights must rise.
    if (!target->frames.empty() && weight <= target->frames.back().weight) return false;
    target->frames.push_back({weight, std::move(dv), std::move(dn), std::move(dt)});
    ++_version;
    return true;
}

void Mesh::ClearBlendShapes() {
    _blendShapes.clear();
    ++_version;
}

void Mesh::RecalculateBounds() {
    if (_vertices.empty()) {
        _bounds = {};
        return;
    }
    // Starts from a real vertex rather than zero, so a mesh far from the origin does not get a box
    // reaching back to it.
    Vector3 mn = _vertices[0], mx = _vertices[0];
    for (const auto& v : _vertices) {
        mn = glm::min(mn, v);
        mx = glm::max(mx, v);
    }
    _bounds = Bounds::FromMinMax(mn, mx);
}

// The cross product is left unnormalised: its length is twice the triangle's area, so large faces
// weigh more in the sum. For a = (0, 0, 0), b = (0, 1, 0), c = (1, 0, 0) it is (0, 0, -1).
// Vertices that share a position but not an index are not smoothed together.
void Mesh::RecalculateNormals() {
    std::vector<Vector3> n(_vertices.size(), Vector3{0});
    for (const auto& sm : _subMeshes) {
        for (size_t i = 0; i + 2 < sm.size(); i += 3) {
            const Vector3 a = _vertices[sm[i]], b = _vertices[sm[i + 1]], c = _vertices[sm[i + 2]];
            // Left-handed, clockwise front faces: (b - a) x (c - a) points out.
            const Vector3 f = glm::cross(b - a, c - a);
            n[sm[i]] += f;
            n[sm[i + 1]] += f;
            n[sm[i + 2]] += f;
        }
    }
    for (auto& v : n)
        v = Math::Normalize(v);
    _normals = std::move(n);
    ++_version;
}

void Mesh::RecalculateTangents() {
    const size_t count = _vertices.size();
    const auto& uv = _uv[0];
    // Without a UV and a normal for each vertex there is nothing to derive from, so every tangent
    // becomes a fixed +x with w = 1. The stream still matches the vertex count.
    if (uv.size() != count || _normals.size() != count) {
        _tangents.assign(count, Vector4{1, 0, 0, 1});
        ++_version;
        return;
    }
    std::vector<Vector3> tan(count, Vector3{0}), bit(count, Vector3{0});
    for (const auto& sm : _subMeshes) {
        for (size_t i = 0; i + 2 < sm.size(); i += 3) {
            const uint32_t i0 = sm[i], i1 = sm[i + 1], i2 = sm[i + 2];
            const Vector3 e1 = _vertices[i1] - _vertices[i0], e2 = _vertices[i2] - _vertices[i0];
            const Vector2 d1 = uv[i1] - uv[i0], d2 = uv[i2] - uv[i0];
            // Twice the signed area of the triangle in UV space. Near zero the UVs give no
            // direction and 1 / det would blow up, so the triangle adds nothing.
            const float det = d1.x * d2.y - d2.x * d1.y;
            if (std::abs(det) < 1e-12f) continue;
            const float r = 1.f / det;
            // Solves the two edges for the directions in which u and v grow. With e1 = (1, 0, 0),
            // e2 = (0, 1, 0), d1 = (1, 0), d2 = (0, 1), det is 1, t is e1 and b is e2.
            const Vector3 t = (e1 * d2.y - e2 * d1.y) * r;
            const Vector3 b = (e2 * d1.x - e1 * d2.x) * r;
            for (uint32_t k : {i0, i1, i2}) {
                tan[k] += t;
                bit[k] += b;
            }
        }
    }
    _tangents.resize(count);
    for (size_t i = 0; i < count; ++i) {
        const Vector3 n = _normals[i];
        // Removes the part along the normal, so the tangent lies in the surface even after
        // averaging over several triangles.
        Vector3 t = Math::Normalize(tan[i] - n * glm::dot(n, tan[i]));
        // No usable tangent was gathered, so any direction across the normal will do. `Up` is
        // exchanged for `Right` when the normal is nearly vertical, as the cross product of
        // parallel vectors vanishes.
        if (Math::IsApproximatelyZero(t))
            t = Math::Normalize(glm::cross(n, std::abs(n.y) < 0.99f ? Math::Up : Math::Right));
        // w records whether n x t runs with or against the gathered v direction. For n = (0, 0,
        // -1), t = (1, 0, 0) and b = (0, 1, 0), n x t is (0, -1, 0), so w is -1.
        const float w = glm::dot(glm::cross(n, t), bit[i]) < 0.f ? -1.f : 1.f;
        _tangents[i] = Vector4{t, w};
    }
    ++_version;
}

void Mesh::Clear() {
    _vertices.clear();
    _normals.clear();
    _tangents.clear();
    for (auto& u : _uv)
        u.clear();
    _colors.clear();
    // One empty sub-mesh remains, so `SetTriangles` with the default sub-mesh works straight after
    // clearing.
    _subMeshes.assign(1, {});
    _blendShapes.clear();
    _bounds = {};
    ++_version;
}

}  // namespace eng
