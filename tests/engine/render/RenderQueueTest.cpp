/*
 * Checks which renderers a view turns into draw items, in which order, and with which mesh and
 * material. The tests place cubes in front of a fixed camera, adjust the view or the objects, then
 * call RenderQueue::Build and inspect the list it fills. Positions are chosen against a near plane
 * at 0.3, a far plane at 100 and a 60 degree vertical angle.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/Shader.h"
#include "support/EngineFixture.h"

namespace eng {
namespace {

class RenderQueueTest : public test::EngineTest {
protected:
    // A camera at the origin looking down +Z.
    static RenderQueue::View Forward() {
        RenderQueue::View v;
        const Matrix4 proj = glm::perspectiveLH_NO(glm::radians(60.f), 16.f / 9.f, 0.3f, 100.f);
        const Matrix4 view = glm::lookAtLH(Vector3{0}, Vector3{0, 0, 1}, Vector3{0, 1, 0});
        // The vectors are columns, so the view matrix on the right is applied first and the
        // projection second.
        v.viewProjection = proj * view;
        return v;
    }
    MeshRenderer* Box(Vector3 at, Material* m, const char* name) {
        auto* go = PrimitiveMesh::CreatePrimitive(PrimitiveType::Cube, name, nullptr, m);
        go->transform()->SetPosition(at);
        return go->GetComponent<MeshRenderer>();
    }
};

// A renderer with a level of detail draws its coarse mesh once its bounds cover less of the
// view's height than the filter asks; without the projection's scale the full mesh is drawn.
TEST_F(RenderQueueTest, FarRenderersDrawTheirCoarseLevel) {
    Mesh* coarse = MeshBuilder::Primitive(PrimitiveType::Sphere, 6);
    MeshRenderer* nearBox = Box({0, 0, 3}, nullptr, "near");
    MeshRenderer* farBox = Box({0, 0, 40}, nullptr, "far");
    for (MeshRenderer* r : {nearBox, farBox}) r->GetComponent<MeshFilter>()->SetLodMesh(coarse, 0.2f);
    RenderQueue::View v = Forward();
    // This is the projection's vertical scale for a 60 degree angle, about 1.73. The view is about
    // 3.5 m tall at 3 m and 46 m tall at 40 m, so a 1 m box falls well on either side of the 0.2
    // threshold.
    v.lodScale = 1.f / std::tan(glm::radians(30.f));
    std::vector<RenderItem> items;
    RenderQueue::Build(v, items);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].renderer, nearBox);
    EXPECT_EQ(items[0].mesh, PrimitiveMesh::Get(PrimitiveType::Cube)) << "a 1 m box 3 m away covers a third";
    EXPECT_EQ(items[1].mesh, coarse) << "40 m away it covers 4 %";
    v.lodScale = 0.f;
    // The same vector goes in again, so a coarse entry left over from the first build would fail
    // the loop below.
    RenderQueue::Build(v, items);
    for (const RenderItem& it : items) EXPECT_EQ(it.mesh, PrimitiveMesh::Get(PrimitiveType::Cube));
}

TEST_F(RenderQueueTest, OpaqueFirstThenTransparentFarToNear) {
    Material* opaque = Material::Create(Shader::Default(), "opaque");
    Material* glass = Material::Create("Cafe/UnlitTransparent", "glass");
    // The panes are created at depths 5, 20 and 10 and must come out as 20, 10, 5. Blending needs
    // what lies behind to be drawn already, which is also why the opaque wall leads.
    MeshRenderer* nearGlass = Box({0, 0, 5}, glass, "near");
    MeshRenderer* farGlass = Box({0, 0, 20}, glass, "far");
    MeshRenderer* midGlass = Box({1, 0, 10}, glass, "mid");
    MeshRenderer* wall = Box({0, 0, 30}, opaque, "wall");
    std::vector<RenderItem> items;
    RenderQueue::Build(Forward(), items);
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0].renderer, wall);
    EXPECT_EQ(items[1].renderer, farGlass);
    EXPECT_EQ(items[2].renderer, midGlass);
    EXPECT_EQ(items[3].renderer, nearGlass);
}

TEST_F(RenderQueueTest, BehindTheCameraHiddenOrMaskedOutIsNotDrawn) {
    Material* m = Material::Create(Shader::Default(), "m");
    Box({0, 0, 10}, m, "seen");
    Box({0, 0, -10}, m, "behind");
    Box({0, 0, 500}, m, "beyond far plane");
    // This box and the next one stand inside the view volume, so only the inactive state and the
    // layer mask can keep them out.
    MeshRenderer* off = Box({0, 0, 8}, m, "inactive");
    off->gameObject()->SetActive(false);
    MeshRenderer* layered = Box({0, 1, 8}, m, "layer 3");
    layered->gameObject()->SetLayer(3);
    std::vector<RenderItem> items;
    auto view = Forward();
    // Clears bit 3 and leaves the other layers visible, so the object on layer 3 is skipped.
    view.cullingMask = ~(1 << 3);
    EXPECT_EQ(RenderQueue::Build(view, items), 2);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].renderer->name(), "seen");
}

TEST_F(RenderQueueTest, EverySubMeshGetsItsMaterialAndTheLastRepeats) {
    Material* a = Material::Create(Shader::Default(), "a");
    Material* b = Material::Create(Shader::Default(), "b");
    Mesh* mesh = Mesh::Create("two parts");
    mesh->SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
    mesh->SetSubMeshCount(3);
    for (int i = 0; i < 3; ++i)
        mesh->SetTriangles({0, 1, 2}, i);
    MeshRenderer* r = Box({0, 0, 10}, a, "multi");
    r->GetComponent<MeshFilter>()->SetSharedMesh(mesh);
    // Two materials serve three submeshes: the first takes a, the second b, and the third has no
    // entry of its own and repeats b. That makes two items with b.
    r->SetSharedMaterials({a, b});
    std::vector<RenderItem> items;
    RenderQueue::Build(Forward(), items);
    ASSERT_EQ(items.size(), 3u);
    int seenB = 0;
    for (auto& it : items)
        seenB += it.material == b;
    EXPECT_EQ(seenB, 2);
}

}  // namespace
}  // namespace eng
