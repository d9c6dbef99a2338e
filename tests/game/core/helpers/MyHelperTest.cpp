/*
 * Checks the static helpers of MyHelper against a live canvas, event system and camera. The
 * fixture builds a fresh canvas for each test, and the tests add images or a camera as they need
 * them. Pointer tests go through one shared hit list that is filled front to back, and the
 * filtering variants decide from the same hits. Camera-based conversions depend on a cached main
 * camera, so the cache is reset before each test. The last tests need no canvas of their own and
 * compare plain formulas, object paths and mesh edits with numbers worked out by hand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "game/core/helpers/MyHelper.h"
#include "support/EngineFixture.h"

namespace cafe {
namespace {

// Middle of the 1920 x 1080 canvas, where images placed at offset (0, 0) are centred. Any such
// image therefore lies under this point, whatever its size.
constexpr eng::Vector2 kCentre{960, 540};

// The camera cache is static state in MyHelper and would outlive a single test, so SetUp clears it
// once the engine is up. The event system has to exist before a pointer test can find anything.
class MyHelperTest : public eng::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        MyHelper::ResetCamera();
        eng::UIFactory::EnsureEventSystem();
        canvas = eng::UIFactory::CreateCanvas("Canvas");
        // Brings the canvas rectangle up to date before a test places or measures elements on it.
        eng::Canvas::ForceUpdateCanvases();
    }
    // Adds an image centred on the canvas. Later images are drawn above earlier ones, so the order
    // of the calls decides the order of the hits. With a null tag the object keeps the tag it was
    // created with.
    eng::Image* Element(const char* name, eng::Vector2 size, const char* tag = nullptr) {
        eng::Image* img = eng::UIFactory::CreateImage(name, canvas->transform(), {0, 0}, size);
        if (tag) img->gameObject()->SetTag(tag);
        return img;
    }
    // GetCamera answers null until an object like this exists. The tests call it at different
    // moments to control when the cache can be filled.
    static eng::Camera* MainCamera() {
        auto* go = eng::GameObject::Create("Main Camera");
        go->SetTag("MainCamera");
        return go->AddComponent<eng::Camera>();
    }
    eng::Canvas* canvas = nullptr;
};

// All three images cover the centre, so the layer alone keeps the third one out of the default hit
// test. Front was created after Back and must come first.
TEST_F(MyHelperTest, HitTestsSeeOnlyUILayerElementsTopMostFirst) {
    eng::Image* back = Element("Back", {800, 800});
    eng::Image* front = Element("Front", {200, 200});
    eng::Image* world = Element("OtherLayer", {900, 900});
    world->gameObject()->SetLayer(0);

    // This is a reference to the shared list, so its entries have to be read before the next
    // pointer call overwrites them.
    const auto& hits = MyHelper::RaycastAllGui(kCentre);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].gameObject.Get(), front->gameObject());
    EXPECT_EQ(hits[1].gameObject.Get(), back->gameObject());
    // A mask that includes layer 0 sees the third one.
    EXPECT_EQ(MyHelper::RaycastAllGui(kCentre, 1 | MyHelper::kUILayerMask).size(), 3u);

    EXPECT_TRUE(MyHelper::PointOverGui(kCentre));
    EXPECT_FALSE(MyHelper::PointOverGui({5, 5}));
    // Back is covered by Front and still counts: the object form looks through all hits, not just
    // the top one.
    EXPECT_TRUE(MyHelper::PointOverGui(kCentre, back->gameObject()));
    EXPECT_FALSE(MyHelper::PointOverGui(kCentre, world->gameObject()));
    // The cast picks the object overload, since a bare nullptr would fit the map overload too. A
    // null object matches no hit.
    EXPECT_FALSE(MyHelper::PointOverGui(kCentre, static_cast<const eng::GameObject*>(nullptr)));
    // Only the presence of the key matters. The stored value is false and the lookup still
    // succeeds, while the emptied map below matches nothing.
    std::unordered_map<const eng::GameObject*, bool> keys{{front->gameObject(), false}};
    EXPECT_TRUE(MyHelper::PointOverGui(kCentre, &keys));
    keys.clear();
    EXPECT_FALSE(MyHelper::PointOverGui(kCentre, &keys));

    eng::RaycastResult top;
    EXPECT_TRUE(MyHelper::RaycastGui(kCentre, top));
    EXPECT_EQ(top.gameObject.Get(), front->gameObject());
    // The result still holds Front from the call above. A miss has to clear it, or the caller
    // would go on to use an old hit.
    EXPECT_FALSE(MyHelper::RaycastGui({5, 5}, top));
    EXPECT_FALSE(top.IsValid());
    EXPECT_EQ(MyHelper::PointOverGuiRaycastObject(kCentre), front->gameObject());
}

// The exclude variants answer true when at least one hit is not excluded. With only the tagged
// image under the point the answer is false, and adding a plain image turns it to true.
TEST_F(MyHelperTest, ExcludeVariantsLetListedOrTaggedElementsThrough) {
    eng::Image* tagged = Element("Tagged", {400, 400}, "TagAcceptInputOnGUI");
    // Only the tagged element under the point.
    EXPECT_FALSE(MyHelper::PointOverGuiExclude(kCentre, "TagAcceptInputOnGUI"));
    EXPECT_EQ(MyHelper::PointOverGuiExclude(kCentre, ""), MyHelper::PointOverGui(kCentre));
    eng::Image* plain = Element("Plain", {100, 100});
    EXPECT_TRUE(MyHelper::PointOverGuiExclude(kCentre, "TagAcceptInputOnGUI"));

    EXPECT_TRUE(MyHelper::PointOverGuiExclude(kCentre, tagged->gameObject()));
    // A null exclusion removes nothing, so both images still count as hits.
    EXPECT_TRUE(MyHelper::PointOverGuiExclude(kCentre, static_cast<const eng::GameObject*>(nullptr)));

    // Hits {A} with A, B excluded: false; hits {A, C}: true.
    eng::GameObject* b = eng::GameObject::Create("B");
    // B is a bare object that is never hit. It shows that a listed object need not be under the
    // point, and that what counts is whether a hit is absent from the list.
    std::vector<const eng::GameObject*> excluded{tagged->gameObject(), b};
    EXPECT_TRUE(MyHelper::PointOverGuiExclude(kCentre, &excluded));
    // With Plain gone only the tagged image is hit, and it is listed, so the answer flips to
    // false. No frame passes in between, so a destroyed element has to drop out of the hit test at
    // once.
    eng::Object::Destroy(plain->gameObject());
    EXPECT_FALSE(MyHelper::PointOverGuiExclude(kCentre, &excluded));
    std::vector<const eng::GameObject*> none;
    EXPECT_TRUE(MyHelper::PointOverGuiExclude(kCentre, &none));
}

// Both calls return the same list object, so the first result changes under its holder. Code that
// needs the hits beyond the next pointer call has to copy them.
TEST_F(MyHelperTest, TheSharedResultListIsOverwrittenByTheNextCall) {
    Element("Only", {100, 100});
    const auto& first = MyHelper::RaycastAllGui(kCentre);
    // The size has to be checked here, because the miss at (5, 5) below empties the same list.
    ASSERT_EQ(first.size(), 1u);
    const auto& second = MyHelper::RaycastAllGui({5, 5});
    EXPECT_EQ(&first, &second);
    EXPECT_TRUE(first.empty());
}

// SetUp created the event system, so current() has an object to destroy here. The second half
// shows that the helper does not hold on to the destroyed system.
TEST_F(MyHelperTest, HitTestsWithoutAnEventSystemFindNothing) {
    Element("Only", {100, 100});
    eng::Object::Destroy(eng::EventSystem::current()->gameObject());
    EXPECT_FALSE(MyHelper::PointOverGui(kCentre));
    // A new event system is picked up.
    eng::UIFactory::EnsureEventSystem();
    EXPECT_TRUE(MyHelper::PointOverGui(kCentre));
}

TEST_F(MyHelperTest, CameraCacheRefetchesAfterTheCameraIsDestroyed) {
    EXPECT_EQ(MyHelper::GetCamera(), nullptr);
    eng::Camera* first = MainCamera();
    EXPECT_EQ(MyHelper::GetCamera(), first);
    // The cache now refers to a destroyed camera. GetCamera has to notice this and search again,
    // otherwise the next check would get the first camera back.
    eng::Object::Destroy(first->gameObject());
    eng::Camera* second = MainCamera();
    EXPECT_EQ(MyHelper::GetCamera(), second);
    // Without a camera the conversions answer zero or the position itself.
    eng::Object::Destroy(second->gameObject());
    // Left would be (-1, 0, 0) with a camera at the origin. The zero vector tells the caller that
    // no direction could be worked out.
    EXPECT_EQ(MyHelper::GetDirectionFromPositionByCamera({1, 2, 3}, MyHelper::MyDirection::Left),
              eng::Vector3{0});
    EXPECT_EQ(MyHelper::GetSmallSuccessEffectPosition({1, 2, 3}), (eng::Vector3{1, 2, 3}));
    EXPECT_EQ(MyHelper::GetWorldPositionFromCamera({1, 2}, 3), eng::Vector3{0});
}

// The camera has no rotation, so the screen directions coincide with the world axes and can be
// written down directly. The point lies 10 units ahead on the view axis.
TEST_F(MyHelperTest, ScreenDirectionsAndEffectPositionFollowTheCamera) {
    MainCamera();  // at the origin looking along +Z
    const eng::Vector3 p{0, 0, 10};
    struct Case {
        MyHelper::MyDirection dir;
        eng::Vector3 expected;
    };
    for (const Case& c :
         {Case{MyHelper::MyDirection::Right, {1, 0, 0}}, Case{MyHelper::MyDirection::Left, {-1, 0, 0}},
          Case{MyHelper::MyDirection::Top, {0, 1, 0}}, Case{MyHelper::MyDirection::Bottom, {0, -1, 0}},
          Case{MyHelper::MyDirection::Forward, {0, 0, 1}},
          Case{MyHelper::MyDirection::Backward, {0, 0, -1}}}) {
        // Compared by distance rather than for equality, because the result may carry small
        // rounding errors.
        eng::Vector3 d = MyHelper::GetDirectionFromPositionByCamera(p, c.dir);
        EXPECT_NEAR(eng::Math::Distance(d, c.expected), 0.f, 1e-3f) << int(c.dir);
    }
    // The effect is moved 0.65 units from the point towards the camera: 10 - 0.65 = 9.35.
    eng::Vector3 e = MyHelper::GetSmallSuccessEffectPosition(p);
    EXPECT_NEAR(e.z, 9.35f, 1e-4f);
    // A point on the view axis lands in the middle of the screen, and half of 1920 is 960.
    EXPECT_NEAR(MyHelper::WorldToScreenPoint(p).x, 960.f, 1e-3f);
}

TEST_F(MyHelperTest, CanvasConversionsUseTheCanvasRectangle) {
    MainCamera();
    eng::Image* centre = Element("Centre", {100, 100});
    eng::Canvas::ForceUpdateCanvases();
    EXPECT_EQ(MyHelper::FindCanvasOf(centre->rectTransform()), canvas);
    EXPECT_EQ(MyHelper::FindCanvasOf(nullptr), nullptr);
    eng::Vector2 size = MyHelper::GetCanvasSize(canvas);
    EXPECT_FLOAT_EQ(size.x, 1920.f);
    EXPECT_FLOAT_EQ(size.y, 1080.f);
    EXPECT_EQ(MyHelper::GetCanvasSize(nullptr), eng::Vector2{0});

    // Canvas and screen have the same size here, so x and y come back unchanged, and z is passed
    // through as given.
    EXPECT_EQ(MyHelper::ScreenToCVUIPoint({960, 540, 7}, centre->gameObject()), (eng::Vector3{960, 540, 7}));
    auto* loose = eng::GameObject::Create("NoCanvas");
    // An object outside any canvas gives zero here, unlike the reverse conversion below, which
    // returns its input without a canvas.
    EXPECT_EQ(MyHelper::ScreenToCVUIPoint({960, 540, 7}, loose), eng::Vector3{0});
    // Without a canvas both factors are 1.
    EXPECT_EQ(MyHelper::CVUIToScreenPoint({3, 4, 5}, nullptr), (eng::Vector3{3, 4, 5}));

    // The element sits at the screen centre, so its world point lies on the view axis.
    eng::Vector3 w = MyHelper::CVUIToWorldPoint(centre->rectTransform(), {0, 0, 10});
    EXPECT_NEAR(eng::Math::Distance(w, {0, 0, 10}), 0.f, 1e-3f);

    eng::Vector3 onCanvas = MyHelper::WorldToCanvasPoint({0, 0, 10}, centre->rectTransform());
    // The world point projects onto the middle of the element. The expected 50 is half of its
    // 100-unit side, so the result is measured from a corner of the element and not from its
    // centre.
    EXPECT_NEAR(onCanvas.x, 50.f, 1e-3f);
    EXPECT_NEAR(onCanvas.y, 50.f, 1e-3f);
    EXPECT_EQ(onCanvas.z, 0.f);
}

TEST_F(MyHelperTest, SmallHelpersMatchTheirFormulas) {
    for (float t : {0.f, 0.5f, 3.f}) {
        // A negative rate means no damping and gives the full step of 1 for every time, while a
        // rate of 0 gives no step at all.
        EXPECT_EQ(MyHelper::DampenFactor(-1, t), 1.f);
        EXPECT_EQ(MyHelper::DampenFactor(0, t), 0.f);
    }
    EXPECT_EQ(MyHelper::DampenFactor(5, 0), 0.f);
    // For positive rates the factor is 1 - e^(-rate * time). Rate 1 and time 1 give about 0.632,
    // and time 0 above gives 1 - 1 = 0.
    EXPECT_NEAR(MyHelper::DampenFactor(1, 1), 1.f - 1.f / 2.7182817f, 1e-6f);

    const float w = float(eng::Screen::width()), h = float(eng::Screen::height());
    EXPECT_TRUE(MyHelper::IsValidMouseInput({w + 100, 0, 0}));
    EXPECT_FALSE(MyHelper::IsValidMouseInput({0, h + 100, 0}));
    EXPECT_FALSE(MyHelper::IsValidMouseInput({-1, 0, 0}));

    // Two equal points give no direction to project on, so the answer is that point itself.
    EXPECT_EQ(MyHelper::GetClosestOnLineFromPoint({1, 1, 1}, {1, 1, 1}, {5, 5, 5}), (eng::Vector3{1, 1, 1}));
    // Not clamped to the segment.
    EXPECT_EQ(MyHelper::GetClosestOnLineFromPoint({0, 0, 0}, {1, 0, 0}, {3, 2, 0}), (eng::Vector3{3, 0, 0}));

    // NameWithRoot follows the parents up from the leaf and joins the names from the root down
    // with slashes. A null object gives a fixed text instead of a path.
    auto* root = eng::GameObject::Create("Root");
    auto* mid = eng::GameObject::Create("", root->transform());
    auto* leaf = eng::GameObject::Create("Leaf", mid->transform());
    EXPECT_EQ(MyHelper::NameWithRoot(leaf), "Root/[No Name]/Leaf");
    EXPECT_EQ(MyHelper::NameWithRoot(nullptr), "[Invalid Object]");
}

// Changing the pivot shifts the vertices and moves the transform the opposite way, so the object
// looks the same in the world. The scale of 2 is there to catch an offset applied without scaling.
TEST_F(MyHelperTest, MeshPivotMovesVerticesWithoutMovingTheMeshInTheWorld) {
    eng::Vector3 mn, mx, sz;
    MyHelper::CalculateMeshBounds(nullptr, mn, mx, sz);
    EXPECT_EQ(sz, eng::Vector3{0});

    eng::Mesh* mesh = eng::Mesh::Create("Quad");
    // The corners span x 2 to 6, y 0 to 4 and z 1 to 3, so the centre is (4, 2, 2) and the size is
    // (4, 4, 2).
    mesh->SetVertices({{2, 0, 1}, {6, 0, 1}, {6, 4, 3}, {2, 4, 3}});
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    MyHelper::CalculateMeshBounds(mesh, mn, mx, sz);
    EXPECT_EQ(mn, (eng::Vector3{2, 0, 1}));
    EXPECT_EQ(mx, (eng::Vector3{6, 4, 3}));
    EXPECT_EQ(sz, (eng::Vector3{4, 4, 2}));

    auto* go = eng::GameObject::Create("Mesh");
    go->transform()->SetLocalScale({2, 2, 2});
    EXPECT_FALSE(MyHelper::ChangeMeshPivot(go, {0, 0, 0}));  // no mesh filter
    go->AddComponent<eng::MeshFilter>()->SetSharedMesh(mesh);
    // Vertex 0 is (2, 0, 1), which the scale turns into (4, 0, 2). The same point must come out
    // after the pivot change.
    const eng::Vector3 worldBefore = go->transform()->TransformPoint(mesh->vertices()[0]);
    // Pivot (0, -1): centred in x and z, the bottom edge at y = 0 ... offset in half x widths.
    ASSERT_TRUE(MyHelper::ChangeMeshPivot(go, {0, -1, 0}));
    // The new origin is the centre minus the pivot times half the size: (4, 2 + 2, 2) = (4, 4, 2).
    // Subtracting it turns the minimum (2, 0, 1) into (-2, -4, -1). The shared mesh itself is
    // edited, so every object using it sees the shifted vertices.
    MyHelper::CalculateMeshBounds(mesh, mn, mx, sz);
    EXPECT_EQ(mn, (eng::Vector3{-2, -4, -1}));
    EXPECT_EQ(mx, (eng::Vector3{2, 0, 1}));
    EXPECT_EQ(go->transform()->TransformPoint(mesh->vertices()[0]), worldBefore);
}

}  // namespace
}  // namespace cafe
