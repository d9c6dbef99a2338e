/*
 * Checks mesh data and the code that generates it. The geometry tests go through the triangles and
 * compare each face normal, taken from the winding, with a direction known to point outwards, so
 * that an inside-out face is counted as a fault. The mesh tests then cover the rules for index
 * lists, sub-meshes and blend shapes: malformed input is refused by a false return, data that no
 * longer fits the vertex count is dropped, and copies share nothing with their source.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/PrimitiveMesh.h"

namespace eng {
namespace {

TEST(PrimitiveMesh, EveryShapeIsClosedWoundOutwardsAndSized) {
    struct Case {
        PrimitiveType type;
        Vector3 size;
        // True for solids centred on the origin, where the centre of a face, taken as a vector,
        // itself points outwards. Plane and quad are flat and pass through the origin, so that
        // vector would lie in the surface and prove nothing.
        bool convexAboutOrigin;
    };
    const Case cases[] = {
        {PrimitiveType::Cube, {1, 1, 1}, true},     {PrimitiveType::Sphere, {1, 1, 1}, true},
        {PrimitiveType::Cylinder, {1, 2, 1}, true}, {PrimitiveType::Capsule, {1, 2, 1}, true},
        {PrimitiveType::Plane, {10, 0, 10}, false}, {PrimitiveType::Quad, {1, 1, 0}, false},
    };
    // The shared shapes and coarser copies of them (5 is the coarsest a body uses).
    for (const auto& [c, slices] : [&] {
             // Six shapes at three slice counts make 18 cases. 24 stands for the shared mesh,
             // fetched from PrimitiveMesh; 6 and 5 are built by MeshBuilder.
             std::vector<std::pair<Case, int>> all;
             for (const auto& c : cases)
                 for (int slices : {24, 6, 5}) all.push_back({c, slices});
             return all;
         }()) {
        const Mesh* m = slices == 24 ? PrimitiveMesh::Get(c.type) : MeshBuilder::Primitive(c.type, slices);
        ASSERT_NE(m, nullptr);
        SCOPED_TRACE(m->name() + " " + std::to_string(slices));
        // A coarse ring is a polygon inside the circle: across some directions it is narrower,
        // by at most the cosine of half a segment.
        const Vector3 size = m->bounds().size();
        // For 6 slices the bound is cos(30°), about 0.866, and for 5 it is cos(36°), about 0.809,
        // so a unit-wide shape may measure as little as 0.81 across. The bound is loose for boxes
        // and flat shapes, which it also covers.
        const float least = slices == 24 ? 1.f : std::cos(3.14159265f / float(slices));
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_LE(size[axis], c.size[axis] + 1e-3f) << "axis " << axis;
            EXPECT_GE(size[axis], c.size[axis] * least - 1e-3f) << "axis " << axis;
        }
        const auto& v = m->vertices();
        const auto tris = m->triangles();
        ASSERT_FALSE(tris.empty());
        EXPECT_EQ(m->normals().size(), v.size());
        EXPECT_EQ(m->uv(0).size(), v.size());
        EXPECT_EQ(m->tangents().size(), v.size());
        int inward = 0;
        for (size_t i = 0; i < tris.size(); i += 3) {
            const Vector3 a = v[tris[i]], b = v[tris[i + 1]], d = v[tris[i + 2]];
            const Vector3 face = glm::cross(b - a, d - a);
            // The cross product of a triangle with no area has no usable direction, so such
            // triangles are skipped and not counted as inward.
            if (glm::length(face) < 1e-9f) continue;
            // Flat shapes fall back on the stored normal of the first corner, which checks that
            // winding and normals agree.
            const Vector3 out = c.convexAboutOrigin ? (a + b + d) / 3.f : m->normals()[tris[i]];
            if (glm::dot(face, out) <= 0.f) ++inward;
        }
        EXPECT_EQ(inward, 0);
    }
    // Same pointer both times: the shared shape is built once and handed out again.
    EXPECT_EQ(PrimitiveMesh::Get(PrimitiveType::Cube), PrimitiveMesh::Get(PrimitiveType::Cube));
}

// Shapes merged into one mesh keep their place, their colour and their outward faces, mirrored
// ones too, each on the sub-mesh asked for.
TEST(MeshBuilder, MergedShapesKeepPlaceColourAndOutwardFaces) {
    MeshBuilder b;
    const Vector3 left{-2, 0, 0}, right{2, 1, 0};
    b.AddPrimitive(PrimitiveType::Sphere, 8, Math::TRS(left, Quaternion{1, 0, 0, 0}, Vector3{1}), Color::Red());
    // A scale of -1 on x mirrors the cube, which reverses the winding of its triangles. Unless the
    // builder turns them back, every face would point inwards and be counted below. The last
    // argument puts the cube on sub-mesh 1, while the sphere goes to 0 by default.
    b.AddPrimitive(PrimitiveType::Cube, 8, Math::TRS(right, Math::Euler(0, 30, 0), Vector3{-1, 1, 1}),
                   Color::Blue(), 1);
    const Mesh* m = b.Build("Merged");
    ASSERT_EQ(m->subMeshCount(), 2);
    EXPECT_EQ(b.triangleCount(), m->triangles().size() / 3);
    EXPECT_EQ(m->colors().size(), m->vertices().size());
    const Bounds bounds = m->bounds();
    // The sphere is centred at x = -2 with radius 0.5, giving -2.5. The cube is centred at y = 1
    // with half height 0.5, giving 1.5; its turn about y does not change its height.
    EXPECT_NEAR(bounds.min().x, -2.5f, 1e-3f);
    EXPECT_NEAR(bounds.max().y, 1.5f, 1e-3f);
    for (int s = 0; s < 2; ++s) {
        const Vector3 centre = s == 0 ? left : right;
        const auto& tris = m->GetTriangles(s);
        ASSERT_FALSE(tris.empty());
        int inward = 0;
        for (size_t i = 0; i < tris.size(); i += 3) {
            const auto& v = m->vertices();
            const Vector3 a = v[tris[i]], c = v[tris[i + 1]], d = v[tris[i + 2]];
            const Vector3 face = glm::cross(c - a, d - a);
            if (glm::length(face) < 1e-9f) continue;
            // The centre is subtracted because neither shape sits on the origin any more; only the
            // offset from its own centre points outwards.
            if (glm::dot(face, (a + c + d) / 3.f - centre) <= 0.f) ++inward;
            EXPECT_EQ(m->colors()[tris[i]], s == 0 ? Color::Red() : Color::Blue());
        }
        EXPECT_EQ(inward, 0) << "sub-mesh " << s;
    }
}

TEST(Mesh, TrianglesOutOfRangeOrRaggedAreRefused) {
    Mesh* m = Mesh::Create("tri");
    m->SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
    // Three refusals, each for its own reason: index 3 with only vertices 0 to 2, two indices that
    // do not make a whole triangle, and sub-mesh 1 when only sub-mesh 0 exists.
    EXPECT_FALSE(m->SetTriangles({0, 1, 3}));
    EXPECT_FALSE(m->SetTriangles({0, 1}));
    EXPECT_FALSE(m->SetTriangles({0, 1, 2}, 1));
    EXPECT_TRUE(m->SetTriangles({0, 1, 2}));
    // The edges from vertex 0 are (0, 1, 0) and (1, 0, 0), and their cross product is (0, 0, -1).
    m->RecalculateNormals();
    // Clockwise seen from -Z: the normal faces the viewer.
    EXPECT_NEAR(m->normals()[0].z, -1.f, 1e-5f);
    EXPECT_EQ(m->bounds().center, Vector3(0.5f, 0.5f, 0));
    // Fewer vertices drop indices that would dangle.
    m->SetVertices({{0, 0, 0}, {0, 1, 0}});
    EXPECT_TRUE(m->GetTriangles(0).empty());
    Object::Destroy(m);
}

TEST(Mesh, SubMeshesBlendShapesAndCopies) {
    Mesh* m = Mesh::Create("quad");
    m->SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}});
    m->SetSubMeshCount(2);
    EXPECT_TRUE(m->SetTriangles({0, 1, 2}, 0));
    EXPECT_TRUE(m->SetTriangles({0, 2, 3}, 1));
    EXPECT_EQ(m->triangles().size(), 6u);
    // One delta for four vertices is refused. The count of 1 further down shows that this attempt
    // left no empty shape behind.
    EXPECT_FALSE(m->AddBlendShapeFrame("smile", 100.f, {{0, 0, 0}}));
    EXPECT_TRUE(m->AddBlendShapeFrame("smile", 50.f, std::vector<Vector3>(4, Vector3{0, 0.1f, 0})));
    // Frames of a shape must come in rising weight, so 40 after 50 is refused.
    EXPECT_FALSE(m->AddBlendShapeFrame("smile", 40.f, std::vector<Vector3>(4, Vector3{0})));
    EXPECT_EQ(m->blendShapeCount(), 1);
    Mesh* copy = Mesh::CreateCopy(m);
    copy->SetTriangles({0, 1, 3}, 1);
    EXPECT_EQ(m->GetTriangles(1), (std::vector<uint32_t>{0, 2, 3}));
    EXPECT_EQ(copy->subMeshCount(), 2);
    Object::Destroy(m);
    Object::Destroy(copy);
}

TEST(Mesh, CopiesCarryTheirOwnBlendShapes) {
    Mesh* m = Mesh::Create("face");
    m->SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
    ASSERT_TRUE(m->AddBlendShapeFrame("blink", 50.f, std::vector<Vector3>(3, Vector3{0, 0.1f, 0}),
                                      std::vector<Vector3>(3, Vector3{0, 0, 1})));
    // The second frame has no normal deltas, so a shape may mix frames with and without them.
    ASSERT_TRUE(m->AddBlendShapeFrame("blink", 100.f, std::vector<Vector3>(3, Vector3{0, 0.2f, 0})));
    ASSERT_TRUE(m->AddBlendShapeFrame("smile", 100.f, std::vector<Vector3>(3, Vector3{1, 0, 0})));
    Mesh* copy = Mesh::CreateCopy(m);
    ASSERT_EQ(copy->blendShapeCount(), 2);
    const auto& blink = copy->blendShapes()[0];
    EXPECT_EQ(blink.name, "blink");
    ASSERT_EQ(blink.frames.size(), 2u);
    EXPECT_FLOAT_EQ(blink.frames[0].weight, 50.f);
    EXPECT_EQ(blink.frames[0].deltaNormals, std::vector<Vector3>(3, Vector3{0, 0, 1}));
    EXPECT_EQ(blink.frames[1].deltaVertices, std::vector<Vector3>(3, Vector3{0, 0.2f, 0}));
    EXPECT_EQ(copy->blendShapes()[1].name, "smile");
    // The copy is independent of its source both ways.
    m->ClearBlendShapes();
    EXPECT_EQ(copy->blendShapeCount(), 2);
    EXPECT_TRUE(copy->AddBlendShapeFrame("frown", 100.f, std::vector<Vector3>(3, Vector3{0})));
    EXPECT_EQ(m->blendShapeCount(), 0);
    Object::Destroy(m);
    Object::Destroy(copy);
}

TEST(Mesh, NewVertexCountDropsBlendShapesOfTheOldCount) {
    Mesh* m = Mesh::Create("quad");
    m->SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}});
    ASSERT_TRUE(m->AddBlendShapeFrame("bulge", 100.f, std::vector<Vector3>(4, Vector3{0, 0, 1})));
    m->SetVertices({{0, 0, 1}, {0, 1, 1}, {1, 1, 1}, {1, 0, 1}});  // same count: kept
    EXPECT_EQ(m->blendShapeCount(), 1);
    // Going from four vertices to three leaves the old deltas without a match, so the shape is
    // removed whole. Its name is free again for deltas of the new length.
    m->SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
    EXPECT_EQ(m->blendShapeCount(), 0);
    EXPECT_TRUE(m->AddBlendShapeFrame("bulge", 100.f, std::vector<Vector3>(3, Vector3{0, 0, 1})));
    Object::Destroy(m);
}

}  // namespace
}  // namespace eng
