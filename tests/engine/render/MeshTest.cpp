#include <gtest/gtest.h>

#include "engine/render/Mesh.h"
#include "engine/render/PrimitiveMesh.h"

namespace eng {
namespace {

TEST(PrimitiveMesh, EveryShapeIsClosedWoundOutwardsAndSized) {
    struct Case {
        PrimitiveType type;
        Vector3 size;
        bool convexAboutOrigin;
    };
    const Case cases[] = {
        {PrimitiveType::Cube, {1, 1, 1}, true},     {PrimitiveType::Sphere, {1, 1, 1}, true},
        {PrimitiveType::Cylinder, {1, 2, 1}, true}, {PrimitiveType::Capsule, {1, 2, 1}, true},
        {PrimitiveType::Plane, {10, 0, 10}, false}, {PrimitiveType::Quad, {1, 1, 0}, false},
    };
    for (const auto& c : cases) {
        const Mesh* m = PrimitiveMesh::Get(c.type);
        ASSERT_NE(m, nullptr);
        SCOPED_TRACE(m->name());
        const Vector3 size = m->bounds().size();
        EXPECT_NEAR(size.x, c.size.x, 1e-3f);
        EXPECT_NEAR(size.y, c.size.y, 1e-3f);
        EXPECT_NEAR(size.z, c.size.z, 1e-3f);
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
            if (glm::length(face) < 1e-9f) continue;
            const Vector3 out = c.convexAboutOrigin ? (a + b + d) / 3.f : m->normals()[tris[i]];
            if (glm::dot(face, out) <= 0.f) ++inward;
        }
        EXPECT_EQ(inward, 0);
    }
    EXPECT_EQ(PrimitiveMesh::Get(PrimitiveType::Cube), PrimitiveMesh::Get(PrimitiveType::Cube));
}

TEST(Mesh, TrianglesOutOfRangeOrRaggedAreRefused) {
    Mesh* m = Mesh::Create("tri");
    m->SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
    EXPECT_FALSE(m->SetTriangles({0, 1, 3}));
    EXPECT_FALSE(m->SetTriangles({0, 1}));
    EXPECT_FALSE(m->SetTriangles({0, 1, 2}, 1));
    EXPECT_TRUE(m->SetTriangles({0, 1, 2}));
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
    EXPECT_FALSE(m->AddBlendShapeFrame("smile", 100.f, {{0, 0, 0}}));
    EXPECT_TRUE(m->AddBlendShapeFrame("smile", 50.f, std::vector<Vector3>(4, Vector3{0, 0.1f, 0})));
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
    m->SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
    EXPECT_EQ(m->blendShapeCount(), 0);
    EXPECT_TRUE(m->AddBlendShapeFrame("bulge", 100.f, std::vector<Vector3>(3, Vector3{0, 0, 1})));
    Object::Destroy(m);
}

}  // namespace
}  // namespace eng
