// A cafe corner (floor, shelf with a box on it, back wall) with every hint widget running on the
// real navigation mesh and physics, headless; and, where a window can open, a screenshot of the
// marker, the floor line and the tap hand.
#include <gtest/gtest.h>

#include <filesystem>

#include "content/director/tutorial/TutorialContent.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/PrimitiveMesh.h"
#include "game/core/helpers/TagName.h"
#include "game/director/tutorial/VQPfGuideLineToTarget.h"
#include "game/director/tutorial/VQPfTargetIndicator.h"
#include "game/director/tutorial/VQPfUITutorialCheckoutChatDialog.h"
#include "game/director/tutorial/VQPfUITutorialDirectionToTarget.h"
#include "game/director/tutorial/VQPfUITutorialInputControlRotate.h"
#include "game/director/tutorial/VQPfUITutorialMenuButton.h"
#include "game/director/tutorial/VQPfUITutorialTap.h"
#include "support/EngineFixture.h"
#include "support/TestHub.h"
#if CAFE_WINDOWED
#include "engine/render/windowed/WindowedApp.h"
#endif

namespace cafe::content {
namespace {

using T = VQObjectPoolItemType;

// Handles into the scene, which owns the objects. The waist and the camera are children of the
// player, so moving the player carries both along.
struct Corner {
    eng::Transform* player = nullptr;
    eng::Transform* waist = nullptr;
    eng::Transform* box = nullptr;
    eng::Camera* camera = nullptr;
};

// Makes a box of the given size from a scaled cube, with a collider for physics queries. A
// negative navArea leaves it out of the navigation bake; otherwise it becomes a bake source of
// that area.
eng::GameObject* Block(const char* name, eng::Vector3 at, eng::Vector3 size, eng::Color color, int navArea,
                       int layer) {
    eng::Material* material = eng::Material::Create("Cafe/ToonLit", name);
    material->SetMainColor(color);
    eng::GameObject* go = eng::PrimitiveMesh::CreatePrimitive(eng::PrimitiveType::Cube, name, nullptr, material);
    go->transform()->SetPosition(at);
    go->transform()->SetLocalScale(size);
    go->SetLayer(layer);
    go->AddComponent<eng::BoxCollider>();
    if (navArea >= 0) {
        auto* source = go->AddComponent<eng::NavMeshSource>();
        // One unit a side, because the object's scale already carries the size: the floor's {8,
        // 0.2, 8} comes from the transform, and putting it here too would apply it twice.
        source->SetBox({1, 1, 1});
        source->SetArea(navArea);
    }
    return go;
}

// Builds the scene in dependency order: the layer name before the lookup, the blocks before the
// bake, and the colliders' transforms pushed to physics before a widget asks for a line of sight.
// Call it before ShowGuidance, whose floor line needs the baked mesh.
Corner BuildCorner() {
    eng::LayerMask::SetLayerName(10, TagName::LayerObstacle);
    // The tag names are cached, so the cache is dropped after layer 10 gets its name; a lookup
    // remembered from before would not know it.
    TagName::ResetCache();
    const int obstacle = eng::LayerMask::NameToLayer(TagName::LayerObstacle);
    Block("Floor", {0, -0.1f, 0}, {8, 0.2f, 8}, {0.78f, 0.62f, 0.45f, 1}, eng::NavMesh::kWalkable, 0);
    Block("Shelf", {1.5f, 0.6f, 2.5f}, {2, 1.2f, 0.5f}, {0.55f, 0.35f, 0.25f, 1}, eng::NavMesh::kNotWalkable, 0);
    Block("BackWall", {0, 1.5f, 3.9f}, {8, 3, 0.2f}, {0.93f, 0.9f, 0.84f, 1}, eng::NavMesh::kNotWalkable, obstacle);
    // The shelf is 1.2 high with its centre at 0.6, so its top is at 1.2. The box's centre at 1.35
    // less half its side, 0.15, gives the same 1.2: it rests on the shelf. With -1 it takes no
    // part in the bake, and on layer 0 it is no obstacle to the view of itself.
    eng::GameObject* box = Block("FreeBox", {1.4f, 1.35f, 2.45f}, {0.3f, 0.3f, 0.3f}, {0.85f, 0.7f, 0.4f, 1}, -1, 0);
    EXPECT_TRUE(eng::GameObject::Create("NavSurface")->AddComponent<eng::NavMeshSurface>()->BuildNavMesh());
    eng::Physics::SyncTransforms();

    auto* sun = eng::GameObject::Create("Sun")->AddComponent<eng::Light>();
    sun->SetType(eng::LightType::Directional);
    sun->transform()->SetEulerAngles({50, -30, 0});

    Corner c;
    c.player = eng::GameObject::Create("Player")->transform();
    c.player->SetPosition({-0.8f, 0, -1.2f});
    c.waist = eng::GameObject::Create("Waist", c.player)->transform();
    c.waist->SetLocalPosition({0, 1, 0});
    auto* eye = eng::GameObject::Create("MainCamera", c.player);
    eye->SetTag(eng::Tags::kMainCamera);
    eye->transform()->SetLocalPosition({0, 1.6f, 0});
    // Comes after the local position, since the direction is worked out from where the eye stands:
    // (-0.8, 1.6, -1.2) in the world.
    eye->transform()->LookAt(eng::Vector3{1.2f, 0.6f, 2.4f});
    c.camera = eye->AddComponent<eng::Camera>();
    c.box = box->transform();
    return c;
}

class TutorialDemoTest : public eng::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterTutorialContent();
    }
    // Layer names and the tag cache outlive a test, so both are put back here; otherwise layer 10
    // would keep its name in the next suite. Names go first, so that the cache cannot be refilled
    // from the old ones in between.
    void TearDown() override {
        eng::LayerMask::ResetNames();
        TagName::ResetCache();
        EngineTest::TearDown();
    }
    // Marker, floor line and tap hand on the free box, as the task guidance shows them.
    struct Guidance {
        VQPfTargetIndicator* marker = nullptr;
        VQPfGuideLineToTarget* line = nullptr;
        VQPfUITutorialTap* tap = nullptr;
    };
    // Fetches the three widgets and aims them at the box. The marker and the line are popped from
    // the pool, while the tap hand is created through CreateObject. The corner has to exist by
    // now, with its mesh baked, or SetLine has no path to draw.
    static Guidance ShowGuidance(ObjectPoolManager* pool, const Corner& c) {
        Guidance g;
        g.marker = pool->PopupObject<VQPfTargetIndicator>(T::VQPfTargetIndicator, nullptr);
        g.line = pool->PopupObject<VQPfGuideLineToTarget>(T::VQPfGuideLineToTarget, nullptr);
        g.tap = pool->CreateObject<VQPfUITutorialTap>(T::VQPfUITutorialTap, nullptr);
        // A fatal gtest assertion needs a function that returns void, so a missing widget leads to
        // an early return and the caller asserts on the pointers.
        if (!g.marker || !g.line || !g.tap) return g;
        g.marker->SetTarget(c.box);
        // The box reaches 0.15 above its centre, so an offset of 0.4 puts the marker 0.25 above
        // its top.
        g.marker->SetTargetOffset({0, 0.4f, 0});
        EXPECT_TRUE(g.line->SetLine(c.player, c.box, 1.f));
        g.tap->SetDestroyOnMouseTouch(false);
        g.tap->SetTapTarget(c.box);
        g.tap->StartTutorial(0.f);
        return g;
    }
};

// Runs the widgets side by side, checks what they show after they have settled, then blocks the
// view and finally sends the pooled ones home.
TEST_F(TutorialDemoTest, EveryWidgetRunsInACafeCorner) {
    Managers* hub = test::BuildTestHub();
    Frame();
    ObjectPoolManager* pool = hub->ObjectPool();
    const Corner c = BuildCorner();
    const Guidance g = ShowGuidance(pool, c);
    ASSERT_NE(g.marker, nullptr);
    ASSERT_NE(g.line, nullptr);
    ASSERT_NE(g.tap, nullptr);

    auto* direction = pool->PopupObject<VQPfUITutorialDirectionToTarget>(T::VQPfUITutorialDirectionToTarget, c.player);
    ASSERT_NE(direction, nullptr);
    direction->ShowLineToTarget(nullptr, c.waist, c.box, 5.f);
    auto* bubble = pool->PopupObject<VQPfUITutorialCheckoutChatDialog>(T::VQPfUITutorialCheckoutChatDialog, c.player);
    ASSERT_NE(bubble, nullptr);
    bubble->SetDescription("Key the total into the card reader");
    bubble->SetPriceText("Total: 12.50");
    bubble->ShowDialog(c.box);
    auto* look = pool->CreateObject<VQPfUITutorialInputControlRotate>(T::VQPfUITutorialInputControlRotate, nullptr);
    ASSERT_NE(look, nullptr);
    int looked = 0;
    ASSERT_TRUE(look->ShowTutorial(true, [&] { ++looked; }));
    auto* phone = pool->CreateObject<VQPfUITutorialMenuButton>(T::VQPfUITutorialMenuButton, nullptr);
    ASSERT_NE(phone, nullptr);
    int phoned = 0;
    phone->StartTutorial({1800, 100, 0}, [&] { ++phoned; });

    // Widgets follow their targets and play their openings over several frames, so their states
    // are read after sixty of them and not right after the calls.
    Frames(60);
    // Compared exactly: the marker's root must stand at (1.4, 1.75, 2.45). An animation that moved
    // the root instead of a child would fail here.
    EXPECT_EQ(g.marker->transform()->position(), (c.box->position() + eng::Vector3{0, 0.4f, 0}));
    ASSERT_GE(g.line->Points().size(), 2u);
    // Measured on the floor plane, because the line runs along the floor while the box is 1.35 up.
    // The shelf under the box is not walkable and its front edge is at z 2.25, so the path stops
    // short of the box at z 2.45; one unit leaves room for that gap.
    EXPECT_LT(glm::distance(eng::Vector2{g.line->Points().back().x, g.line->Points().back().z},
                            eng::Vector2{c.box->position().x, c.box->position().z}),
              1.f);
    EXPECT_TRUE(g.tap->IsVisible());
    const eng::Vector3 boxOnScreen = c.camera->WorldToScreenPoint(c.box->position());
    EXPECT_NEAR(g.tap->MoveObject()->position().x, boxOnScreen.x, 0.5f);
    EXPECT_TRUE(direction->IsVisible());
    EXPECT_TRUE(bubble->IsVisible());
    EXPECT_TRUE(look->IsVisible());
    EXPECT_TRUE(phone->CanTapToExit());

    // The player steps behind the back wall's line of sight: the direction line hides.
    eng::GameObject* crate = eng::PrimitiveMesh::CreatePrimitive(eng::PrimitiveType::Cube, "Crate");
    // The player's position is unchanged; a crate is put halfway between waist and box instead.
    // From (-0.8, 1, -1.2) and (1.4, 1.35, 2.45) that is (0.3, 1.175, 0.625), right on the line
    // between them.
    crate->transform()->SetPosition(glm::mix(c.waist->position(), c.box->position(), 0.5f));
    crate->transform()->SetLocalScale({0.6f, 0.6f, 0.6f});
    crate->SetLayer(eng::LayerMask::NameToLayer(TagName::LayerObstacle));
    crate->AddComponent<eng::BoxCollider>();
    // Without this the physics scene could still hold the crate at its old place when the widget
    // next tests its line of sight.
    eng::Physics::SyncTransforms();
    Frames(2);
    EXPECT_FALSE(direction->IsVisible());

    look->DestroySelf();
    // Ending the look dialog from outside still has to run its callback, and a second call would
    // make this 2.
    EXPECT_EQ(looked, 1);
    direction->DestroySelf(0.f, 0.f);
    g.line->DestroySelf(0.f, 0.f);
    g.marker->DestroySelf(0.f, 0.f);
    // The three popped widgets are back in the pool at once, with no frame in between, because
    // both delays passed to DestroySelf were zero.
    EXPECT_EQ(pool->IdleCount(T::VQPfUITutorialDirectionToTarget), 1u);
    EXPECT_EQ(pool->IdleCount(T::VQPfGuideLineToTarget), 1u);
    EXPECT_EQ(pool->IdleCount(T::VQPfTargetIndicator), 1u);
}

TEST_F(TutorialDemoTest, ScreenshotOfMarkerFloorLineAndTapHand) {
#if CAFE_WINDOWED
    Managers* hub = test::BuildTestHub();
    Frame();
    const Corner c = BuildCorner();
    const Guidance g = ShowGuidance(hub->ObjectPool(), c);
    ASSERT_NE(g.tap, nullptr);
    const std::filesystem::path shot = std::filesystem::path(::testing::TempDir()) / "tutorial_corner.png";
    // Clears the picture of an earlier run, so that the size check below can only see one written
    // now.
    std::filesystem::remove(shot);
    eng::WindowedOptions options;
    options.frames = 40;
    options.screenshotPath = shot.string();
    options.audio = false;
    const int rc = eng::RunWindowed(options);
    // Return code 2 is taken as a machine that cannot open a window. The macro also leaves the
    // test, so the file is not looked for in that case.
    if (rc == 2) GTEST_SKIP() << "no window here";
    EXPECT_EQ(rc, 0);
    EXPECT_GT(std::filesystem::file_size(shot), 1000u);
#else
    GTEST_SKIP() << "built without the window backend";
#endif
}

}  // namespace
}  // namespace cafe::content
