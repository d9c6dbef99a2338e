/*
 * Generates the six built-in shapes as vertex and index arrays and turns them into meshes.
 * MeshBuilder::Primitive picks a generator, which appends to a Builder, and Builder::Finish then
 * fixes the winding and moves the arrays into a new Mesh. Build takes that path with 24 slices
 * each time, while Get keeps one result per shape and CreatePrimitive puts that shared mesh on a
 * new object. A generator may list its triangles in either direction, but its normals must point
 * outward, because Finish judges the winding by them.
 */
#include "engine/render/PrimitiveMesh.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"

namespace eng {
namespace {

constexpr float kPi = 3.14159265f;

// The arrays v, n and uv run in parallel: Add appends to all three and returns the index that idx
// refers to. One Builder makes one mesh, since Finish moves the arrays out.
struct Builder {
    std::vector<Vector3> v, n;
    std::vector<Vector2> uv;
    std::vector<uint32_t> idx;
    uint32_t Add(Vector3 p, Vector3 normal, Vector2 t) {
        v.push_back(p);
        n.push_back(normal);
        uv.push_back(t);
        return uint32_t(v.size() - 1);
    }
    // Corners go in order around the rim; the diagonal a-c splits them into abc and acd.
    void Quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) { idx.insert(idx.end(), {a, b, c, a, c, d}); }
    // Faces must be clockwise seen from outside (left-handed front faces); fix any that are not.
    Mesh* Finish(Mesh* m) {
        for (size_t i = 0; i + 2 < idx.size(); i += 3) {
            // With clockwise corners this cross product points outward in left-handed space. The
            // Quad shape starts with edges (0, 1, 0) and (1, 1, 0), which give (0, 0, -1), equal
            // to its normal, so nothing is swapped. A triangle collapsed at a sphere's top pole
            // gives zero and stays as it is.
            const Vector3 f = glm::cross(v[idx[i + 1]] - v[idx[i]], v[idx[i + 2]] - v[idx[i]]);
            const Vector3 want = n[idx[i]] + n[idx[i + 1]] + n[idx[i + 2]];
            if (glm::dot(f, want) < 0.f) std::swap(idx[i + 1], idx[i + 2]);
        }
        // The arrays may be moved only now, as the loop above reads v and n.
        m->SetVertices(std::move(v));
        m->SetNormals(std::move(n));
        m->SetUVs(0, std::move(uv));
        m->SetTriangles(std::move(idx));
        m->RecalculateTangents();
        return m;
    }
};

void Cube(Builder& b) {
    const Vector3 dirs[6] = {{0, 0, -1}, {0, 0, 1}, {1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}};
    for (const Vector3& d : dirs) {
        // For the top and bottom faces the Y axis would be parallel to d and the cross product
        // below would be zero, so Z serves as up there.
        const Vector3 up = std::abs(d.y) > 0.5f ? Vector3{0, 0, 1} : Vector3{0, 1, 0};
        const Vector3 right = glm::cross(up, d);
        const Vector3 c = d * 0.5f;
        const uint32_t i0 = b.Add(c + (-right - up) * 0.5f, d, {0, 0});
        const uint32_t i1 = b.Add(c + (-right + up) * 0.5f, d, {0, 1});
        const uint32_t i2 = b.Add(c + (right + up) * 0.5f, d, {1, 1});
        const uint32_t i3 = b.Add(c + (right - up) * 0.5f, d, {1, 0});
        // This order winds towards -d on each face, so Finish swaps the cube's triangles.
        b.Quad(i0, i1, i2, i3);
    }
}

// A ring strip between two latitudes of a surface of revolution.
void Sphere(Builder& b, int slices, int stacks, float radius, float yOffsetTop, float yOffsetBottom,
            float vFrom, float vTo, int stackFrom, int stackTo) {
    const uint32_t base = uint32_t(b.v.size());
    for (int i = stackFrom; i <= stackTo; ++i) {
        const float phi = kPi * float(i) / float(stacks);  // 0 at the top
        const float y = std::cos(phi), r = std::sin(phi);
        const float yo = i <= stacks / 2 ? yOffsetTop : yOffsetBottom;
        // Runs to slices inclusive: the last vertex repeats the first position with u = 1 instead
        // of 0, so the texture does not run backwards across the seam.
        for (int j = 0; j <= slices; ++j) {
            const float th = 2.f * kPi * float(j) / float(slices);
            const Vector3 nrm{r * std::cos(th), y, r * std::sin(th)};
            const float t = float(i - stackFrom) / float(std::max(1, stackTo - stackFrom));
            b.Add(nrm * radius + Vector3{0, yo, 0}, nrm, {float(j) / float(slices), vTo + (vFrom - vTo) * t});
        }
    }
    const int rows = stackTo - stackFrom;
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < slices; ++j) {
            const uint32_t a = base + uint32_t(i * (slices + 1) + j);
            const uint32_t c = a + uint32_t(slices + 1);
            b.Quad(a, a + 1, c + 1, c);
        }
}

void Cylinder(Builder& b, int slices) {
    const uint32_t wall = uint32_t(b.v.size());
    for (int j = 0; j <= slices; ++j) {
        const float th = 2.f * kPi * float(j) / float(slices);
        const Vector3 nrm{std::cos(th), 0, std::sin(th)};
        b.Add(nrm * 0.5f + Vector3{0, 1, 0}, nrm, {float(j) / float(slices), 1});
        b.Add(nrm * 0.5f + Vector3{0, -1, 0}, nrm, {float(j) / float(slices), 0});
    }
    for (int j = 0; j < slices; ++j) {
        // Wall vertices come in pairs, top then bottom, so column j starts at wall + 2j.
        const uint32_t a = wall + uint32_t(j * 2);
        b.Quad(a, a + 2, a + 3, a + 1);
    }
    // The caps need their own vertices because their normals are vertical while the wall's are
    // radial.
    for (int cap = 0; cap < 2; ++cap) {
        const float y = cap == 0 ? 1.f : -1.f;
        const Vector3 nrm{0, y, 0};
        const uint32_t centre = b.Add({0, y, 0}, nrm, {0.5f, 0.5f});
        for (int j = 0; j <= slices; ++j) {
            const float th = 2.f * kPi * float(j) / float(slices);
            b.Add({std::cos(th) * 0.5f, y, std::sin(th) * 0.5f}, nrm,
                  {0.5f + std::cos(th) * 0.5f, 0.5f + std::sin(th) * 0.5f});
        }
        // Both fans run the same way round, which faces down; Finish turns the top one over.
        for (int j = 0; j < slices; ++j)
            b.idx.insert(b.idx.end(), {centre, centre + 1 + uint32_t(j), centre + 2 + uint32_t(j)});
    }
}

void Plane(Builder& b, float size, int cells) {
    const uint32_t base = uint32_t(b.v.size());
    for (int i = 0; i <= cells; ++i)
        for (int j = 0; j <= cells; ++j) {
            const float x = (float(j) / float(cells) - 0.5f) * size,
                        z = (float(i) / float(cells) - 0.5f) * size;
            b.Add({x, 0, z}, {0, 1, 0}, {float(j) / float(cells), float(i) / float(cells)});
        }
    for (int i = 0; i < cells; ++i)
        for (int j = 0; j < cells; ++j) {
            const uint32_t a = base + uint32_t(i * (cells + 1) + j);
            b.Quad(a, a + uint32_t(cells + 1), a + uint32_t(cells + 2), a + 1);
        }
}

}  // namespace

Mesh* PrimitiveMesh::Build(PrimitiveType type) {
    return MeshBuilder::Primitive(type, 24);
}

// Here beside the shared shapes' generators, declared with the builder that merges them.
Mesh* MeshBuilder::Primitive(PrimitiveType type, int slices) {
    // Fewer than three slices cannot enclose a volume. The cube, plane and quad ignore the count.
    slices = std::max(3, slices);
    // Even, so a capsule splits at the equator.
    const int stacks = std::max(2, (slices * 2 / 3 + 1) / 2 * 2);
    Builder b;
    const char* name = "Cube";
    switch (type) {
        case PrimitiveType::Cube:
            Cube(b);
            break;
        case PrimitiveType::Sphere:
            name = "Sphere";
            Sphere(b, slices, stacks, 0.5f, 0, 0, 1, 0, 0, stacks);
            break;
        case PrimitiveType::Capsule: {
            name = "Capsule";
            // Two hemispheres pulled 0.5 m apart; the strip between them is the wall.
            const int half = stacks / 2;
            Sphere(b, slices, stacks, 0.5f, 0.5f, -0.5f, 1, 0, 0, half);
            // Both offsets are -0.5 because this cap's first ring, i == half, would otherwise take
            // the top offset.
            Sphere(b, slices, stacks, 0.5f, -0.5f, -0.5f, 0.25f, 0, half, stacks);
            // The last ring of the top cap and the first of the bottom one.
            const uint32_t ring = uint32_t(slices + 1);
            // With 24 slices, stacks is 16, half is 8 and ring is 25. The top cap fills 9 rings,
            // vertices 0 to 224, so its last ring starts at 200 and the bottom cap at 225. This
            // counts on b being empty before the capsule is added.
            const uint32_t top = uint32_t(half) * ring, bottom = uint32_t(half + 1) * ring;
            for (int j = 0; j < slices; ++j) {
                const uint32_t a = top + uint32_t(j), c = bottom + uint32_t(j);
                b.Quad(a, a + 1, c + 1, c);
            }
            break;
        }
        case PrimitiveType::Cylinder:
            name = "Cylinder";
            Cylinder(b, slices);
            break;
        case PrimitiveType::Plane:
            name = "Plane";
            Plane(b, 10.f, 10);
            break;
        case PrimitiveType::Quad: {
            name = "Quad";
            const Vector3 nrm{0, 0, -1};
            const uint32_t i0 = b.Add({-0.5f, -0.5f, 0}, nrm, {0, 0});
            const uint32_t i1 = b.Add({-0.5f, 0.5f, 0}, nrm, {0, 1});
            const uint32_t i2 = b.Add({0.5f, 0.5f, 0}, nrm, {1, 1});
            const uint32_t i3 = b.Add({0.5f, -0.5f, 0}, nrm, {1, 0});
            b.Quad(i0, i1, i2, i3);
            break;
        }
    }
    return b.Finish(Mesh::Create(name));
}

// Callers share one mesh per shape, so editing it would change every object that uses it; Build
// gives a separate one.
Mesh* PrimitiveMesh::Get(PrimitiveType type) {
    // Indexed by the enum's value, so the size has to cover every PrimitiveType.
    static Ref<Mesh> shared[6];
    auto& slot = shared[int(type)];
    if (!slot) slot = Build(type);
    return slot.Get();
}

Material* PrimitiveMesh::DefaultMaterial() {
    static Ref<Material> m;
    if (!m) m = Material::Create(Shader::Default(), "Default-Material");
    return m.Get();
}

// An empty name falls back to the mesh's own, such as Cube. The default material is fetched only
// when no material is passed.
GameObject* PrimitiveMesh::CreatePrimitive(PrimitiveType type, std::string name, Transform* parent,
                                           Material* material) {
    Mesh* mesh = Get(type);
    auto* go = GameObject::Create(name.empty() ? mesh->name() : std::move(name), parent);
    go->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
    go->AddComponent<MeshRenderer>()->SetSharedMaterial(material ? material : DefaultMaterial());
    return go;
}

}  // namespace eng
