/*
 * Checks the mesh helpers on small hand-made meshes whose expected values can be worked out by
 * eye. It covers similarity scores, texture coordinates projected from vertex positions,
 * duplication, assigning a mesh within a hierarchy, and bounds. The last test runs UVGenerator,
 * which builds its own output mesh from a source and keeps ownership of it. Null meshes are passed
 * in along the way to pin down the answer for each helper.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/core/helpers/UVGenerator.h"
#include "game/core/helpers/UtilMesh.h"
#include "support/EngineFixture.h"

namespace cafe {
namespace {

using eng::Vector2;
using eng::Vector3;

class UtilMeshTest : public eng::test::EngineTest {
protected:
    // A unit square in the XY plane facing -Z, plus a second channel to rearrange.
    static eng::Mesh* Quad() {
        // Channel 0 stays empty on purpose. Later tests use this to tell whether a helper wrote to
        // the mesh, and the four different values in channel 1 show whether the order was kept.
        eng::Mesh* m = eng::Mesh::Create("Quad");
        m->SetVertices({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
        m->SetTriangles({0, 2, 1, 0, 3, 2});
        m->SetUVs(1, {{0.1f, 0.1f}, {0.2f, 0.2f}, {0.3f, 0.3f}, {0.4f, 0.4f}});
        return m;
    }
};

TEST_F(UtilMeshTest, SimilarityOfAMeshWithItselfIsOneAndMissingMeshesAreSafe) {
    eng::Mesh* q = Quad();
    // The axes differ, but the square is as wide as it is high, so the score is still 1.
    EXPECT_FLOAT_EQ(
        UtilMesh::CalculateMeshSimilarity(q, UtilMesh::BaseAxis::AxisX, q, UtilMesh::BaseAxis::AxisY), 1.f);
    const float none = UtilMesh::_MeshCompareCalculateMeshSimilarityBySurfaceArea(nullptr, q);
    EXPECT_GE(none, 0.15f);  // no area to compare: only the slack, within its floor and 1
    EXPECT_LE(none, 1.f);
    EXPECT_EQ(UtilMesh::_MeshCompareCalculateMeshSimilarityByRadiusAlongAxis(
                  nullptr, UtilMesh::BaseAxis::AxisX, q, UtilMesh::BaseAxis::AxisX),
              0.f);
    // The radius around Z uses only x and y: sqrt(9 + 16) = 5, and the 12 along the axis is
    // ignored.
    EXPECT_FLOAT_EQ(UtilMesh::_CalculateRadiusByAxis({3, 4, 12}, UtilMesh::BaseAxis::AxisZ), 5.f);
    EXPECT_EQ(UtilMesh::_CalculateAxisDistanceFromCenter({3, 4, 12}, UtilMesh::BaseAxis(7)), 0.f);
}

// Each triangle has its own three vertices, so the mapping of one cannot overwrite the coordinates
// of the other.
TEST_F(UtilMeshTest, PlanarMappingFollowsTheFaceNormalAndSkipsDiagonalFaces) {
    eng::Mesh* m = eng::Mesh::Create("Faces");
    // Triangle 1 faces along X, triangle 2 along the diagonal of X and Z.
    m->SetVertices({{0, 1, 2}, {0, 3, 2}, {0, 1, 5}, {1, 0, 0}, {0, 0, 1}, {0, 1, 0}});
    m->SetTriangles({0, 1, 2, 3, 4, 5});
    // The coordinates are returned and also stored in channel 0, and both are compared below.
    // Triangle 1 lies in the plane x = 0, so vertex (0, 3, 2) maps to (2, 3).
    auto uv = UtilMesh::_UVMapCreateUV1(m);
    ASSERT_EQ(uv.size(), 6u);
    EXPECT_EQ(uv[1], (Vector2{2, 3}));  // (z, y)
    EXPECT_EQ(uv[2], (Vector2{5, 1}));
    EXPECT_EQ(m->uv(0), uv);
    // The second triangle's normal is (1, 1, 1)/sqrt3: a tie, left at (0, 0).
    EXPECT_EQ(uv[3], (Vector2{0, 0}));
    EXPECT_EQ(uv[5], (Vector2{0, 0}));
}

// The mapping scales x and z into 0 to 1 by their range. All z values are equal here, and dividing
// by that zero range would give NaN, so v has to come out as 0.
TEST_F(UtilMeshTest, MinMaxMappingDividesNothingByZero) {
    eng::Mesh* q = Quad();  // flat in z: the v range is zero
    UtilMesh::_UVMapCreateUVMain(q);
    for (const Vector2& c : q->uv(0)) {
        EXPECT_TRUE(std::isfinite(c.x) && std::isfinite(c.y));
        EXPECT_EQ(c.y, 0.f);
    }
    EXPECT_EQ(q->uv(0)[1].x, 1.f);
    UtilMesh::_UVMapCreateUV2(q);
    // Vertex 2 is (1, 1, 0): u is 1 from x, v is 0 from the flat z, and its y has no influence.
    EXPECT_EQ(q->uv(0)[2], (Vector2{1, 0}));
}

TEST_F(UtilMeshTest, DuplicateKeepsStreamsAndBlendShapesUnderTheSuffixedName) {
    eng::Mesh* q = Quad();
    // Each frame carries one delta per vertex, hence the four entries. Two frames under one name
    // form a single shape, and the different deltas reveal swapped frames in the copy.
    q->AddBlendShapeFrame("Smile", 50.f, std::vector<Vector3>(4, Vector3{0, 0, 1}));
    q->AddBlendShapeFrame("Smile", 100.f, std::vector<Vector3>(4, Vector3{0, 0, 2}));
    eng::Mesh* copy = UtilMesh::DuplicateMesh(q, " (copy)");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "Quad (copy)");
    EXPECT_EQ(copy->vertices(), q->vertices());
    EXPECT_EQ(copy->uv(1), q->uv(1));
    EXPECT_EQ(copy->triangles(), q->triangles());
    ASSERT_EQ(copy->blendShapeCount(), 1);
    ASSERT_EQ(copy->blendShapes()[0].frames.size(), 2u);
    EXPECT_EQ(copy->blendShapes()[0].frames[1].deltaVertices[0], (Vector3{0, 0, 2}));
    EXPECT_EQ(UtilMesh::DuplicateMesh(nullptr, "x"), nullptr);
}

// Skinned renderers and mesh filters both count as holders, and only the first one found receives
// the mesh. Hidden is the first child, so it wins over Later although it is inactive.
TEST_F(UtilMeshTest, SetNewMeshTakesTheFirstMeshHolderInHierarchyOrder) {
    auto* root = eng::GameObject::Create("Root");
    auto* hidden = eng::GameObject::Create("Hidden", root->transform());
    hidden->SetActive(false);
    auto* skinned = hidden->AddComponent<eng::SkinnedMeshRenderer>();
    auto* later = eng::GameObject::Create("Later", root->transform())->AddComponent<eng::MeshFilter>();
    eng::Mesh* q = Quad();
    EXPECT_TRUE(UtilMesh::SetNewMesh(root, q));
    EXPECT_EQ(skinned->sharedMesh(), q);  // inactive objects count
    EXPECT_EQ(later->sharedMesh(), nullptr);
    EXPECT_FALSE(UtilMesh::SetNewMesh(eng::GameObject::Create("Empty"), q));
    EXPECT_FALSE(UtilMesh::SetNewMesh(nullptr, q));
}

TEST_F(UtilMeshTest, BoundsAndCentre) {
    Vector3 c, h;
    // The cast selects the overload that takes a vertex list.
    UtilMesh::GetMeshBounds(static_cast<const std::vector<Vector3>*>(nullptr), c, h);
    EXPECT_EQ(h, Vector3{0});
    EXPECT_EQ(UtilMesh::GetMeshCenter(nullptr), Vector3{0});
    std::vector<Vector3> pts{{-1, 0, 2}, {3, 4, 2}};
    // Yields the centre and the half size. For x from -1 to 3 the centre is 1 and the half size 2,
    // and z is constant, so its half size is 0.
    UtilMesh::GetMeshBounds(&pts, c, h);
    EXPECT_EQ(c, (Vector3{1, 2, 2}));
    EXPECT_EQ(h, (Vector3{2, 2, 0}));
    EXPECT_EQ(UtilMesh::GetMeshCenter(Quad()), (Vector3{0.5f, 0.5f, 0}));
}

TEST_F(UtilMeshTest, GeneratorWithDefaultsMovesChannelOneIntoChannelZero) {
    eng::Mesh* q = Quad();
    // This reference does not keep the mesh alive. It reads as false once the mesh is destroyed,
    // which the check after the inner scope relies on.
    eng::Ref<eng::Mesh> generatedRef;
    {
        // The inner scope ends the generator's life before the last check. A caller that needs the
        // generated mesh for longer than the generator has to copy it.
        UVGenerator gen;
        EXPECT_EQ(gen.Generate(), nullptr);  // no source yet
        gen.SetSource(q);
        eng::Mesh* out = gen.Generate();
        ASSERT_NE(out, nullptr);
        generatedRef = out;
        EXPECT_EQ(out->name(), "Quad (Copied Coords)");
        EXPECT_EQ(out->uv(0), q->uv(1));
        for (int c = 1; c < 4; ++c)
            EXPECT_TRUE(out->uv(c).empty()) << c;
        EXPECT_EQ(out->triangles(), q->triangles());
        // A second call returns the same mesh object, so earlier holders of the result see the
        // refreshed data.
        EXPECT_EQ(gen.Generate(), out);  // refreshed in place
        EXPECT_TRUE(UVGenerator::GetCoords(UVGenerator::Coord::None).empty());
        // The source is unchanged by the mapping that builds a generator.
        eng::Mesh* viaUtil = UtilMesh::_UVMapCreateUV6(q);
        ASSERT_NE(viaUtil, nullptr);
        EXPECT_TRUE(q->uv(0).empty());
    }
    EXPECT_FALSE(generatedRef);  // the generator took its mesh with it
}

}  // namespace
}  // namespace cafe
