#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/PrimitiveMesh.h"
#include "support/EngineFixture.h"

namespace eng::test {
namespace {

// A cafe floor and a shelf authored once, as the renderer and physics see them; the
// navigation bake reads the same objects.
class NavMeshSourceTest : public EngineTest {
protected:
    static GameObject* Shelf(Vector3 pos, Transform* parent = nullptr) {
        auto* go = GameObject::Create("Shelf");
        if (parent) go->transform()->SetParent(parent);
        go->transform()->SetPosition(pos);
        go->AddComponent<BoxCollider>()->SetSize({1, 2, 4});
        return go;
    }
    static bool Bake() {
        return GameObject::Create("Surface")->AddComponent<NavMeshSurface>()->BuildNavMesh();
    }
    static bool OnMesh(Vector3 p) {
        NavMeshHit hit;
        return NavMesh::SamplePosition(p, hit, 0.2f);
    }
    static float PathLength(Vector3 a, Vector3 b) {
        NavMeshPath path;
        return NavMesh::CalculatePath(a, b, NavMesh::AllAreas, path) ? path.length() : -1.f;
    }
};

TEST_F(NavMeshSourceTest, FloorFromItsMeshFilterAndShelfFromItsCollider) {
    auto* floor = PrimitiveMesh::CreatePrimitive(PrimitiveType::Plane, "Floor");  // 10 x 10 m
    floor->AddComponent<NavMeshSource>()->SetGeometry(NavMeshSource::Geometry::MeshFilter);
    auto* shelf = Shelf({0, 1, 0});
    auto* src = shelf->AddComponent<NavMeshSource>();
    src->SetGeometry(NavMeshSource::Geometry::Colliders);
    src->SetArea(NavMesh::kNotWalkable);
    ASSERT_TRUE(Bake());
    EXPECT_TRUE(OnMesh({3, 0, 3}));
    EXPECT_TRUE(OnMesh({-4, 0, -4}));
    EXPECT_FALSE(OnMesh({0, 0, 0}));                     // under the shelf
    EXPECT_FALSE(OnMesh({0, 2, 0}));                     // nor on top of it
    EXPECT_GT(PathLength({-3, 0, 0}, {3, 0, 0}), 6.5f);  // round the shelf
}

TEST_F(NavMeshSourceTest, CollidersOfALevelAndItsChildrenAreGatheredOnce) {
    auto* level = GameObject::Create("Level");
    auto* root = level->AddComponent<NavMeshSource>();
    root->SetGeometry(NavMeshSource::Geometry::Colliders);
    root->SetIncludeChildren(true);
    auto* floor = GameObject::Create("Floor");
    floor->transform()->SetParent(level->transform());
    floor->AddComponent<MeshCollider>()->SetMesh({{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}},
                                                 {0, 2, 1, 0, 3, 2});
    // A raised platform scaled from a unit box: its top is walkable at y = 0.5.
    auto* platform = GameObject::Create("Platform");
    platform->transform()->SetParent(level->transform());
    platform->transform()->SetPosition({3, 0.25f, 3});
    platform->transform()->SetLocalScale({2, 0.5f, 2});
    platform->AddComponent<BoxCollider>();
    // A trigger zone and a disabled collider shape nothing.
    auto* zone = GameObject::Create("Zone");
    zone->transform()->SetParent(level->transform());
    zone->transform()->SetPosition({-3, 1, 3});
    zone->AddComponent<BoxCollider>()->SetIsTrigger(true);
    auto* off = GameObject::Create("Off");
    off->transform()->SetParent(level->transform());
    off->transform()->SetPosition({-3, 1, -3});
    off->AddComponent<BoxCollider>()->SetEnabled(false);
    // A shelf with a source of its own keeps its own area.
    auto* shelf = Shelf({0, 1, 0}, level->transform());
    auto* own = shelf->AddComponent<NavMeshSource>();
    own->SetGeometry(NavMeshSource::Geometry::Colliders);
    own->SetArea(NavMesh::kNotWalkable);

    ASSERT_TRUE(Bake());
    EXPECT_TRUE(OnMesh({-4, 0, 0}));
    EXPECT_TRUE(OnMesh({3, 0.5f, 3}));
    EXPECT_FALSE(OnMesh({3, 0, 3}));
    EXPECT_FALSE(OnMesh({-3, 1.5f, 3}));
    EXPECT_TRUE(OnMesh({-3, 0, 3}));
    EXPECT_FALSE(OnMesh({-3, 1.5f, -3}));
    EXPECT_TRUE(OnMesh({-3, 0, -3}));
    EXPECT_FALSE(OnMesh({0, 2, 0}));
    EXPECT_FALSE(OnMesh({0, 0, 0}));
}

TEST_F(NavMeshSourceTest, SourcesWithoutGeometryGiveNothingToBake) {
    auto* bare = GameObject::Create("Bare");
    bare->AddComponent<NavMeshSource>()->SetGeometry(NavMeshSource::Geometry::MeshFilter);
    auto* empty = GameObject::Create("Empty");
    empty->AddComponent<NavMeshSource>()->SetGeometry(NavMeshSource::Geometry::Colliders);
    for (const auto& s : NavMeshSource::CollectAll())
        EXPECT_TRUE(s.triangles.empty());
    EXPECT_FALSE(Bake());
}

// A template bakes its own data while it is still built under an inactive holder: only its own
// tree counts, and inside it only what is switched on within the tree.
TEST_F(NavMeshSourceTest, CollectUnderGivesOneTreeWhateverTheSceneAround) {
    auto* holder = GameObject::Create("Holder");
    holder->SetActive(false);
    auto* city = GameObject::Create("City");
    city->transform()->SetParent(holder->transform());
    auto* ground = city->AddComponent<NavMeshSource>();
    ground->SetBox({10, 0.2f, 10}, {0, -0.1f, 0});
    auto* wall = Shelf({0, 1, 0}, city->transform());
    auto* wallSource = wall->AddComponent<NavMeshSource>();
    wallSource->SetGeometry(NavMeshSource::Geometry::Colliders);
    wallSource->SetArea(NavMesh::kNotWalkable);
    // A hidden section and a switched-off source are left out.
    auto* hidden = Shelf({3, 1, 3}, city->transform());
    hidden->AddComponent<NavMeshSource>()->SetGeometry(NavMeshSource::Geometry::Colliders);
    hidden->SetActive(false);
    auto* offShelf = Shelf({-3, 1, 3}, city->transform());
    auto* offSource = offShelf->AddComponent<NavMeshSource>();
    offSource->SetGeometry(NavMeshSource::Geometry::Colliders);
    offSource->SetEnabled(false);
    // Another tree's source stays out.
    GameObject::Create("Other")->AddComponent<NavMeshSource>()->SetBox({4, 0.2f, 4}, {20, 0, 0});

    const auto sources = NavMeshSource::CollectUnder(city->transform());
    ASSERT_EQ(sources.size(), 2u);
    EXPECT_EQ(sources[0].area, NavMesh::kWalkable);
    EXPECT_EQ(sources[0].triangles.size(), 36u);
    EXPECT_EQ(sources[1].area, NavMesh::kNotWalkable);
    // The wall's collider counts though the scene sees it inactive.
    EXPECT_EQ(sources[1].triangles.size(), 36u);
    for (Vector3 v : sources[1].vertices) {
        EXPECT_LE(std::abs(v.x), 0.5f + 1e-4f);
    }
    EXPECT_TRUE(NavMeshSource::CollectUnder(nullptr).empty());
}

}  // namespace
}  // namespace eng::test
