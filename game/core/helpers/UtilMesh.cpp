/*
 * Scores how alike two meshes are, writes texture coordinates by several projections, and copies,
 * assigns and measures meshes. Most mappings run through PerVertex, which computes a coordinate
 * for each vertex and passes the list to Store; those that work by triangle fill their own list
 * first. The mappings overwrite channel 0 of the mesh they are given, except _UVMapCreateUV6,
 * which returns a new mesh. The area score and the random mapping draw from the shared random
 * sequence, so their results vary between calls.
 */
#include "game/core/helpers/UtilMesh.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/core/helpers/RandomGenerator.h"
#include "game/core/helpers/UVGenerator.h"

namespace cafe {

namespace {
using eng::Vector2;
using eng::Vector3;

bool Usable(const eng::Mesh* m) {
    return eng::IsAlive(m) && !m->vertices().empty();
}

// Writes channel 0 and hands the coordinates back.
std::vector<Vector2> Store(eng::Mesh* mesh, std::vector<Vector2> uv) {
    mesh->SetUVs(0, uv);
    return uv;
}

// Calls f with each vertex's index and position, and writes the channel only after the loop, so f
// sees the mesh unchanged. A dead mesh yields an empty list and no write.
template <class F>
std::vector<Vector2> PerVertex(eng::Mesh* mesh, F f) {
    if (!eng::IsAlive(mesh)) return {};
    std::vector<Vector2> uv;
    uv.reserve(mesh->vertices().size());
    for (size_t i = 0; i < mesh->vertices().size(); ++i)
        uv.push_back(f(i, mesh->vertices()[i]));
    return Store(mesh, std::move(uv));
}

// A mesh with fewer normals than vertices gives the zero vector here, which sends the box-style
// mappings to their final x/y case.
Vector3 NormalAt(const eng::Mesh* mesh, size_t i) {
    return i < mesh->normals().size() ? mesh->normals()[i] : Vector3{0};
}
}  // namespace

float UtilMesh::CalculateMeshSimilarity(const eng::Mesh* guideMesh, BaseAxis, const eng::Mesh* compareMesh,
                                        BaseAxis) {
    return _MeshCompareCalculateMeshSimilarityBySurfaceArea(guideMesh, compareMesh);
}

float UtilMesh::_MeshCompareGetSurfaceAreaOfMesh(const eng::Mesh* mesh) {
    if (!Usable(mesh)) return 0.f;
    const auto& v = mesh->vertices();
    // Treats the vertex list, in its stored order, as one closed polygon and sums the cross
    // products of neighbours; triangles are not consulted. A unit square listed around its edge
    // sums to length 2, which halves to an area of 1.
    Vector3 sum{0};
    for (size_t i = 0; i < v.size(); ++i)
        sum += eng::Math::Cross(v[i], v[(i + v.size() - 1) % v.size()]);
    return eng::Math::Magnitude(sum) * 0.5f;
}

// Turns the relative area difference into a score with a random bonus. Areas 4 and 2 give s = 0.5,
// so 0.65 plus a bonus of 0.2 scores 0.85. Even a complete mismatch gets at least 0.15, and the
// result never exceeds 1.
float UtilMesh::_MeshCompareCalculateMeshSimilarityBySurfaceArea(const eng::Mesh* guideMesh,
                                                                 const eng::Mesh* compareMesh) {
    const float a = _MeshCompareGetSurfaceAreaOfMesh(guideMesh);
    const float b = _MeshCompareGetSurfaceAreaOfMesh(compareMesh);
    const RandomGenerator& rng = RandomGenerator::Instance();
    // Both values are drawn on every call, even for unusable meshes, so each call moves the shared
    // sequence on by two draws.
    const float r1 = rng.GetRange(0.15f, 0.25f);
    const float r2 = rng.GetRange(0.15f, 0.2f);
    const float s = a > 0.f ? 1.f - std::min(1.f, std::fabs(a - b) / a) : 0.f;
    return std::clamp(s * 1.3f + r1, r2, 1.f);
}

// Distance from the axis line, leaving out the component along it: (3, 9, 4) around AxisY gives 5.
// A value outside the enum gives 0.
float UtilMesh::_CalculateRadiusByAxis(Vector3 v, BaseAxis axis) {
    switch (axis) {
        case BaseAxis::AxisX:
            return std::sqrt(v.y * v.y + v.z * v.z);
        case BaseAxis::AxisY:
            return std::sqrt(v.x * v.x + v.z * v.z);
        case BaseAxis::AxisZ:
            return std::sqrt(v.x * v.x + v.y * v.y);
    }
    return 0.f;
}

float UtilMesh::_CalculateAxisDistanceFromCenter(Vector3 v, BaseAxis axis) {
    switch (axis) {
        case BaseAxis::AxisX:
            return v.x;
        case BaseAxis::AxisY:
            return v.y;
        case BaseAxis::AxisZ:
            return v.z;
    }
    return 0.f;
}

float UtilMesh::_MeshCompareCalculateMeshSimilarityByRadiusAlongAxis(const eng::Mesh* guideMesh,
                                                                     BaseAxis guideAxis,
                                                                     const eng::Mesh* compareMesh,
                                                                     BaseAxis compareAxis) {
    // Reduces a mesh to one radius per distinct position along the axis, sorted by that position.
    // The first vertex at a position wins, and positions count as equal only when their floats
    // match exactly. Each vertex scans the entries so far, so the cost grows quadratically on
    // detailed meshes.
    auto profile = [](const eng::Mesh* m, BaseAxis axis) {
        std::vector<MeshCompareVertexInfo> out;
        if (!Usable(m)) return out;
        for (size_t i = 0; i < m->vertices().size(); ++i) {
            const Vector3 v = m->vertices()[i];
            const float d = _CalculateAxisDistanceFromCenter(v, axis);
            bool seen = false;
            for (const auto& e : out)
                if (e.axisDistanceFromCenter == d) seen = true;
            if (!seen) out.push_back({int(i), v, _CalculateRadiusByAxis(v, axis), d});
        }
        std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) {
            return a.axisDistanceFromCenter < b.axisDistanceFromCenter;
        });
        return out;
    };
    const auto guide = profile(guideMesh, guideAxis);
    const auto compare = profile(compareMesh, compareAxis);
    // Also protects the front and back calls below, which need at least one entry.
    if (guide.empty() || compare.empty()) return 0.f;
    const float lg = guide.back().axisDistanceFromCenter - guide.front().axisDistanceFromCenter;
    const float lc = compare.back().axisDistanceFromCenter - compare.front().axisDistanceFromCenter;
    float sum = 0.f;
    for (int i = 1; i <= 28; ++i) {
        // Integer division gives each profile a fixed stride: 60 entries give stride 2 and indices
        // 2 to 56. Since 28 strides are fewer than 29, the index stays inside the list.
        const size_t gi = guide.size() / 29 * size_t(i);
        const size_t ci = compare.size() / 29 * size_t(i);
        const float rg = guide[gi].radiusFromAxis;
        // A guide radius of 2 against 1.5 scores 0.75. A compared radius more than twice the
        // guide's would go negative and is clamped to 0, and a zero guide radius scores 0 to avoid
        // the division.
        const float value = rg != 0.f ? 1.f - std::fabs(rg - compare[ci].radiusFromAxis) / rg : 0.f;
        sum += std::clamp(value, 0.f, 1.f);
    }
    const float length = lg != 0.f ? 1.f - std::fabs((lg - lc) / lg) / lg : 0.f;
    sum += std::clamp(length, 0.f, 1.f);
    // Averages 29 terms: the 28 radius samples and the one for length.
    return std::clamp(sum / 29.f, 0.f, 1.f);
}

std::vector<Vector2> UtilMesh::_UVMapCreateUV1(eng::Mesh* mesh) {
    if (!eng::IsAlive(mesh)) return {};
    const auto& v = mesh->vertices();
    std::vector<Vector2> uv(v.size(), Vector2{0});
    const std::vector<uint32_t> tris = mesh->triangles();
    for (size_t t = 0; t + 2 < tris.size(); t += 3) {
        const uint32_t i0 = tris[t], i1 = tris[t + 1], i2 = tris[t + 2];
        // Skips triangles that point outside the vertex list, which would otherwise be read and
        // written out of bounds.
        if (i0 >= v.size() || i1 >= v.size() || i2 >= v.size()) continue;
        const Vector3 n = eng::Math::Normalize(eng::Math::Cross(v[i1] - v[i0], v[i2] - v[i0]));
        const float ax = std::fabs(n.x), ay = std::fabs(n.y), az = std::fabs(n.z);
        // Picks the axis with the strictly largest normal component. A tie for the largest, as in
        // (0.6, 0.6, 0.5), leaves the mode at -1; the triangle is skipped and its vertices keep
        // zero or what another triangle gave them.
        int mode = -1;
        if (ax > ay && ax >= az && ax != az)
            mode = 0;
        else if (ay > ax && ay >= az && ay != az)
            mode = 1;
        else if (az > ax && ay <= az && ay != az)
            mode = 2;
        if (mode < 0) continue;
        // A vertex shared by triangles facing different ways keeps the projection of the last one
        // processed.
        for (uint32_t i : {i0, i1, i2}) {
            const Vector3 p = v[i];
            uv[i] = mode == 0 ? Vector2{p.z, p.y} : mode == 1 ? Vector2{p.x, p.z} : Vector2{p.x, p.y};
        }
    }
    return Store(mesh, std::move(uv));
}

std::vector<Vector2> UtilMesh::_UVMapCreateUV2(eng::Mesh* mesh) {
    return PerVertex(mesh, [](size_t, Vector3 p) { return Vector2{p.x, p.z}; });
}

std::vector<Vector2> UtilMesh::_UVMapCreateUV3(eng::Mesh* mesh) {
    return PerVertex(mesh, [](size_t, Vector3 p) { return Vector2{p.y, p.x}; });
}

std::vector<Vector2> UtilMesh::_UVMapCreateUV4(eng::Mesh* mesh) {
    return PerVertex(mesh, [mesh](size_t i, Vector3 p) {
        const Vector3 n = NormalAt(mesh, i);
        // The y test comes first, so a normal such as (0.7, 0.7, 0) is mapped from above with x
        // and z and not from the side.
        if (std::fabs(n.y) > 0.5f) return Vector2{p.x, p.z};
        if (std::fabs(n.x) > 0.5f) return Vector2{p.z, p.y};
        return Vector2{p.x, p.y};
    });
}

eng::Mesh* UtilMesh::_UVMapCreateUV6(eng::Mesh* mesh) {
    if (!eng::IsAlive(mesh)) return nullptr;
    // Runs with the generator's default settings, so the result has the input's second channel in
    // channel 0 and no other coordinates. The input mesh is not modified, and the caller receives
    // a separate mesh.
    UVGenerator generator;
    generator.SetSource(mesh);
    eng::Mesh* generated = generator.Generate();
    // The generator would take its mesh with it; hand over a copy instead.
    return generated ? eng::Mesh::CreateCopy(generated) : nullptr;
}

std::vector<Vector2> UtilMesh::_UVMapCreateUV8(eng::Mesh* mesh) {
    // Box mapping at scale 1: each vertex projected along the dominant axis of its normal.
    return PerVertex(mesh, [mesh](size_t i, Vector3 p) {
        const Vector3 n = NormalAt(mesh, i);
        const float ax = std::fabs(n.x), ay = std::fabs(n.y), az = std::fabs(n.z);
        // Ties go to x, then y, so unlike _UVMapCreateUV1 no vertex is skipped. The tests against
        // zero keep a missing normal from matching x or y, leaving it to the x/y projection.
        if (ax >= ay && ax >= az && ax > 0.f) return Vector2{p.z, p.y};
        if (ay >= ax && ay >= az && ay > 0.f) return Vector2{p.x, p.z};
        return Vector2{p.x, p.y};
    });
}

void UtilMesh::_UVMapCreateUV9(eng::Mesh* mesh) {
    PerVertex(mesh, [mesh](size_t i, Vector3 p) {
        const Vector3 n = NormalAt(mesh, i);
        const float len = std::sqrt(n.x * n.x + n.z * n.z);
        // A normal pointing almost straight up or down has no usable horizontal part, so u becomes
        // 0 instead of dividing by nearly zero.
        return Vector2{len > 0.00001f ? p.z * n.x / len : 0.f, p.y};
    });
}

void UtilMesh::_UVMapCreateUV10(eng::Mesh* mesh) {
    const RandomGenerator& rng = RandomGenerator::Instance();
    PerVertex(mesh, [&rng](size_t, Vector3) {
        // Two draws per vertex, u before v, so the same seed and vertex count reproduce the same
        // map.
        const float u = rng.value();
        const float v = rng.value();
        return Vector2{u, v};
    });
}

void UtilMesh::_UVMapCreateUV11(eng::Mesh* mesh) {
    if (!eng::IsAlive(mesh)) return;
    const auto& v = mesh->vertices();
    std::vector<Vector2> uv(v.size(), Vector2{0});
    const std::vector<uint32_t> tris = mesh->triangles();
    for (size_t t = 0; t + 2 < tris.size(); t += 3) {
        const uint32_t a = tris[t], b = tris[t + 1], c = tris[t + 2];
        if (a >= v.size() || b >= v.size() || c >= v.size()) continue;
        // LookRotation turns the z axis onto the triangle's normal, and the inverse turns the
        // triangle to face along z. Its rotated x and y then measure it within its own plane,
        // without the stretching an axis projection gives to slanted faces.
        const eng::Quaternion r =
            eng::Math::Inverse(eng::Math::LookRotation(eng::Math::Cross(v[c] - v[a], v[b] - v[a])));
        for (uint32_t i : {a, b, c}) {
            const Vector3 q = r * v[i];
            // As triangles are handled in turn, a shared vertex ends with the coordinates of its
            // last triangle.
            uv[i] = Vector2{q.x, q.y};
        }
    }
    Store(mesh, std::move(uv));
}

void UtilMesh::_UVMapCreateUV13(eng::Mesh* mesh) {
    _UVMapCreateUV2(mesh);
}

namespace {
// Maps positions relative to the bounding box. With x from -1 to 3, an x of 1 gives u = 0.5.
// Because v divides a y offset by the z range, an offset of 6 over a range of 3 gives 2, or 1 when
// clamp is set. A range of zero gives 0.
void MinMaxMapping(eng::Mesh* mesh, bool clamp) {
    if (!eng::IsAlive(mesh)) return;
    Vector3 mn, mx;
    UtilMesh::_CalculateVertexMinMax(mesh->vertices(), mn, mx);
    const float w = mx.x - mn.x;
    const float h = mx.z - mn.z;  // the v range spans z, as the framework always did
    PerVertex(mesh, [&](size_t, Vector3 p) {
        float u = w != 0.f ? std::fabs(p.x - mn.x) / w : 0.f;
        float v = h != 0.f ? std::fabs(p.y - mn.y) / h : 0.f;
        if (clamp) {
            u = std::clamp(u, 0.f, 1.f);
            v = std::clamp(v, 0.f, 1.f);
        }
        return Vector2{u, v};
    });
}
}  // namespace

void UtilMesh::_UVMapCreateUVMain(eng::Mesh* mesh) {
    MinMaxMapping(mesh, true);
}

void UtilMesh::_UVMapCreateUVMain2(eng::Mesh* mesh) {
    MinMaxMapping(mesh, false);
}

void UtilMesh::_CalculateVertexMinMax(const std::vector<Vector3>& vertices, Vector3& min, Vector3& max) {
    min = max = Vector3{0};
    if (vertices.empty()) return;
    // Seeds both ends with a real vertex, so the origin does not widen the range; an empty list
    // has already returned with zeros.
    min = max = vertices.front();
    for (const Vector3& v : vertices) {
        min = glm::min(min, v);
        max = glm::max(max, v);
    }
}

// Creates a separate mesh that nothing here destroys. Vertices go in before the channels,
// triangles and blend shapes that refer to them, and the bounds are computed from the copied
// positions, not taken over as UVGenerator does.
eng::Mesh* UtilMesh::DuplicateMesh(const eng::Mesh* mesh, const std::string& suffix) {
    if (!eng::IsAlive(mesh)) return nullptr;
    eng::Mesh* copy = eng::Mesh::Create(mesh->name() + suffix);
    copy->SetIndexFormat(mesh->indexFormat());
    copy->SetVertices(mesh->vertices());
    for (int c = 0; c < 4; ++c)
        copy->SetUVs(c, mesh->uv(c));
    copy->SetNormals(mesh->normals());
    copy->SetTangents(mesh->tangents());
    copy->SetColors(mesh->colors());
    copy->SetSubMeshCount(mesh->subMeshCount());
    for (int sm = 0; sm < mesh->subMeshCount(); ++sm)
        copy->SetTriangles(mesh->GetTriangles(sm), sm);
    _CopyBlendShapes(mesh, copy);
    copy->SetBoneWeights(mesh->boneWeights());
    copy->SetBindposes(mesh->bindposes());
    copy->RecalculateBounds();
    return copy;
}

// Adds frames without clearing, so shapes already on the clone remain.
void UtilMesh::_CopyBlendShapes(const eng::Mesh* mesh, eng::Mesh* clonemesh) {
    if (!eng::IsAlive(mesh) || !eng::IsAlive(clonemesh)) return;
    for (const auto& shape : mesh->blendShapes())
        for (const auto& f : shape.frames)
            clonemesh->AddBlendShapeFrame(shape.name, f.weight, f.deltaVertices, f.deltaNormals,
                                          f.deltaTangents);
}

// Gives m to the first object, in the order Walk visits them, that has a mesh filter or skinned
// renderer, and then stops. The filter wins if an object has both. Returns false when none is
// found.
bool UtilMesh::SetNewMesh(eng::GameObject* go, eng::Mesh* m) {
    if (!eng::IsAlive(go)) return false;
    bool done = false;
    go->transform()->Walk([&](eng::Transform* t) {
        eng::GameObject* o = t->gameObject();
        if (auto* filter = o->GetComponent<eng::MeshFilter>()) {
            filter->SetSharedMesh(m);
        } else if (auto* skinned = o->GetComponent<eng::SkinnedMeshRenderer>()) {
            skinned->SetSharedMesh(m);
        } else {
            return eng::WalkResult::Continue;
        }
        done = true;
        return eng::WalkResult::Stop;
    });
    return done;
}

void UtilMesh::GetMeshBounds(const std::vector<Vector3>* verts, Vector3& boundCenter,
                             Vector3& boundHalfSize) {
    boundCenter = boundHalfSize = Vector3{0};
    if (!verts || verts->empty()) return;
    Vector3 mn, mx;
    _CalculateVertexMinMax(*verts, mn, mx);
    // Corners (-1, 0, 2) and (3, 2, 2) give a half size of (2, 1, 0) and, added to the minimum, a
    // centre of (1, 1, 2).
    boundHalfSize = glm::abs(mx - mn) * 0.5f;
    boundCenter = mn + boundHalfSize;
}

void UtilMesh::GetMeshBounds(const eng::Mesh* mesh, Vector3& boundCenter, Vector3& boundHalfSize) {
    boundCenter = boundHalfSize = Vector3{0};
    if (eng::IsAlive(mesh)) GetMeshBounds(&mesh->vertices(), boundCenter, boundHalfSize);
}

// The middle of the bounding box, not the average of the vertices, so densely modelled areas do
// not pull it. A dead or empty mesh gives zero.
Vector3 UtilMesh::GetMeshCenter(const eng::Mesh* mesh) {
    Vector3 c, h;
    GetMeshBounds(mesh, c, h);
    return c;
}

}  // namespace cafe
