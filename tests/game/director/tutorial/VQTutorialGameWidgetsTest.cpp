/*
 * Checks the on-screen tutorial widgets: the checkout bubble, the direction line, the menu button
 * overlay, the arrow, the description frame and the how-to steps. Kit builds a widget, the test
 * starts it through its own calls, and Frame, Frames or RunFor then moves the clock. Results are
 * mostly read from named child transforms such as Pivot/Origin/Line, so those paths are part of
 * what is tested. Several tests also call CleanupObjectPool and check that the widget is back in
 * its starting state.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "game/core/helpers/Define.h"
#include "game/core/helpers/TagName.h"
#include "game/world/objects/VQPfInteractableObjectBase.h"
#include "tests/game/director/tutorial/TutorialTestKit.h"

namespace cafe::test {
namespace {

class VQTutorialGameWidgetsTest : public TutorialTest {
protected:
    void SetUp() override {
        TutorialTest::SetUp();
        eng::Screen::SetSize(1920, 1080);
    }
    // A world point that the main camera shows at the given pixel.
    static eng::Transform* PointAtPixel(eng::Camera* camera, float x, float y) {
        // The destination is chosen by pixel so that a test can work out the angle and length on
        // screen. The camera must keep its pose until the widget has been checked, or the point no
        // longer lands on that pixel.
        auto* go = eng::GameObject::Create("Destination");
        go->transform()->SetPosition(camera->ScreenToWorldPoint({x, y, 10.f}));
        return go->transform();
    }
    static float ZAngle(eng::Transform* t) {
        // Turns a 0 to 360 reading into a signed angle: 270 becomes -90, while 180 stays 180.
        float z = t->eulerAngles().z;
        return z > 180.f ? z - 360.f : z;
    }
};

TEST_F(VQTutorialGameWidgetsTest, BubbleLineTurnsAndStretchesToItsDestination) {
    eng::Camera* camera = MainCamera();
    auto* bubble = Kit::Bubble();
    eng::Transform* origin = bubble->transform()->Find("Pivot/Origin");
    eng::RectTransform* line = eng::RectTransform::Of(origin->Find("Line"));
    EXPECT_FALSE(bubble->IsVisible());
    EXPECT_EQ(line->sizeDelta(), (eng::Vector2{0, 4}));
    bubble->ShowDialog(nullptr);
    Frame();
    EXPECT_FALSE(bubble->IsVisible());
    EXPECT_FALSE(bubble->IsStarted());

    // With the line's origin at pixel (0, 0), the destination is 300 across and 400 up: the angle
    // is atan(400 / 300) = 53.13 degrees and the length is the root of 300 * 300 + 400 * 400,
    // which is 500. Only the width stretches; the thickness stays 4.
    bubble->ShowDialog(PointAtPixel(camera, 300, 400));
    Frame();
    EXPECT_TRUE(bubble->IsVisible());
    EXPECT_NEAR(ZAngle(origin), 53.13f, 0.05f);
    EXPECT_NEAR(line->sizeDelta().x, 500.f, 0.5f);
    EXPECT_EQ(line->sizeDelta().y, 4.f);

    bubble->SetDescription("Key in the total");
    bubble->SetPriceText("Total: 12.50");
    bubble->CleanupObjectPool();
    EXPECT_FALSE(bubble->IsVisible());
    EXPECT_FALSE(bubble->IsStarted());
    EXPECT_EQ(line->sizeDelta(), (eng::Vector2{0, 4}));
    EXPECT_EQ(bubble->transform()->Find("Pivot/Price")->GetComponent<eng::Text>()->text(), "");

    eng::Ref<VQPfUITutorialCheckoutChatDialog> ref = bubble;
    bubble->DestroySelf(0.f, 0.f);  // destroyed even though it came from the pool
    EXPECT_FALSE(ref.IsAlive());
}

// The smallest interactable: nothing to do with it or on it.
class PlainInteractable : public VQPfInteractableObjectBase {
public:
    ActionList GetInteractableActionsForHolding(VQPfInteractableObjectBase*) override { return {}; }
    ActionList GetInteractableActionsForTarget(VQPfInteractableObjectBase*) override { return {}; }
};

class DirectionLineTest : public VQTutorialGameWidgetsTest {
protected:
    void SetUp() override {
        VQTutorialGameWidgetsTest::SetUp();
        eng::LayerMask::SetLayerName(10, TagName::LayerObstacle);
        // The cache is dropped after layer 10 gets its name, so that the next lookup of the
        // obstacle layer finds 10 and not an answer kept from before.
        TagName::ResetCache();
        camera = MainCamera();
        camera->transform()->SetPosition({0, 1.6f, 0});
        from = eng::GameObject::Create("Waist")->transform();
        from->SetPosition({0, 1, 0});
        target = eng::GameObject::Create("Box")->transform();
        // The box is sqrt(0.25 + 0.36 + 9) = 3.1 away from the waist, inside the limit of 5 that
        // the tests pass.
        target->SetPosition({0.5f, 0.4f, 3});
        line = Kit::DirectionLine(eng::Color::White(), eng::Color{1, 1, 1, 0.2f});
    }
    void TearDown() override {
        eng::LayerMask::ResetNames();
        TagName::ResetCache();
        VQTutorialGameWidgetsTest::TearDown();
    }
    eng::GameObject* Wall(eng::Vector3 at, int layer) {
        auto* wall = eng::GameObject::Create("Wall");
        wall->SetLayer(layer);
        wall->transform()->SetPosition(at);
        wall->AddComponent<eng::BoxCollider>()->SetSize({4, 3, 0.2f});
        // Physics queries work on the poses of the last sync, so the new wall has to be synced
        // before a line can be blocked by it.
        eng::Physics::SyncTransforms();
        return wall;
    }
    eng::Camera* camera = nullptr;
    eng::Transform* from = nullptr;
    eng::Transform* target = nullptr;
    VQPfUITutorialDirectionToTarget* line = nullptr;
};

TEST_F(DirectionLineTest, ShowsOnlyWhenNearInFrontAndUnobstructed) {
    auto* box = eng::GameObject::Create("Interactable")->AddComponent<PlainInteractable>();
    line->ShowLineToTarget(nullptr, from, target, 0.f);  // no distance: ignored
    EXPECT_FALSE(line->IsStarted());
    line->ShowLineToTarget(box, from, target, 5.f);
    EXPECT_EQ(line->GetTargetObject(), box);
    Frame();
    EXPECT_TRUE(line->IsVisible());

    // The wall covers x -2 to 2 and y -0.5 to 2.5 around z 1.5. The way from the waist to the box
    // crosses that plane at (0.25, 0.7), well inside it. The glass at z 2 is crossed too, but it
    // sits on layer 0 and stays there for the whole test.
    eng::GameObject* wall = Wall({0, 1, 1.5f}, 10);
    eng::GameObject* glass = Wall({0, 1, 2.f}, 0);  // not an obstacle: the line sees through it
    struct Step {
        const char* what;
        std::function<void()> change;
        bool visible;
    };
    // The rows build on each other, so their order matters: a row changes one thing and keeps the
    // rest. At z 6 the box is about 6.05 from the waist, beyond the limit of 5. At z -3 it is 3.1
    // away again, so only its place behind the camera can hide the line.
    const Step steps[] = {
        {"behind a wall", [] {}, false},
        {"wall gone", [&] { eng::Object::Destroy(wall); }, true},
        {"too far", [&] { target->SetPosition({0.5f, 0.4f, 6}); }, false},
        {"near again", [&] { target->SetPosition({0.5f, 0.4f, 3}); }, true},
        {"behind the camera", [&] { target->SetPosition({0.5f, 0.4f, -3}); }, false},
        {"in front again", [&] { target->SetPosition({0.5f, 0.4f, 3}); }, true},
        {"switched off", [&] { line->SetCanShow(false); }, false},
        {"switched on", [&] { line->SetCanShow(true); }, true},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.change();
        eng::Physics::SyncTransforms();
        Frames(2);
        EXPECT_EQ(line->IsVisible(), s.visible);
    }
    (void)glass;
}

TEST_F(DirectionLineTest, LinePointsAtTheTargetAndItsTextureFlows) {
    line->ShowLineToTarget(nullptr, from, target, 5.f);
    eng::Transform* end = line->transform()->Find("Pivot/EndCircle");
    auto* raw = line->transform()->Find("Pivot/Origin/Line")->GetComponent<eng::RawImage>();
    EXPECT_EQ(raw->uvRect().x, 0.f);  // reset, size kept
    EXPECT_EQ(raw->uvRect().y, 0.f);
    RunFor(1.f, 0.1f);
    // The expected values are worked out from the camera, so they follow the scene if it is moved.
    // The length is measured from the screen's (0, 0), where the line begins.
    const eng::Vector3 screen = camera->WorldToScreenPoint(target->position());
    EXPECT_NEAR(end->position().x, screen.x, 0.01f);
    EXPECT_NEAR(end->position().y, screen.y, 0.01f);
    const float length = glm::length(eng::Vector2{screen.x, screen.y});
    EXPECT_NEAR(raw->rectTransform()->sizeDelta().x, length, 0.5f);
    EXPECT_EQ(raw->rectTransform()->sizeDelta().y, 24.f);
    EXPECT_NEAR(raw->uvRect().x, -1.f, 1e-3f);  // flow speed 1 for one second
    EXPECT_NEAR(raw->uvRect().width, length * 5.f * 0.01f, 1e-2f);
    EXPECT_EQ(raw->uvRect().height, 1.f);
}

TEST_F(DirectionLineTest, AimCirclePulsesAndCleanupResetsEverything) {
    auto* circle = line->transform()->Find("Pivot/Origin/AimCircle")->GetComponent<eng::Image>();
    EXPECT_EQ(circle->color(), eng::Color::White());
    line->ShowLineToTarget(nullptr, from, target, 5.f);
    RunFor(0.5f);
    EXPECT_NEAR(circle->color().a, 0.2f, 0.05f);
    RunFor(0.5f);
    EXPECT_NEAR(circle->color().a, 1.f, 0.05f);  // and back
    // Showing is switched off before the clean-up, so the last check of this test proves that the
    // clean-up switches it on again.
    line->SetCanShow(false);
    line->CleanupObjectPool();
    EXPECT_EQ(circle->color(), eng::Color::White());
    EXPECT_FALSE(line->IsStarted());
    EXPECT_FALSE(line->IsVisible());
    EXPECT_EQ(line->GetTargetObject(), nullptr);
    RunFor(0.3f);
    EXPECT_EQ(circle->color(), eng::Color::White());  // the pulse is gone
    line->ShowLineToTarget(nullptr, from, target, 5.f);
    Frame();
    EXPECT_TRUE(line->IsVisible());  // showable again after the clean-up
}

TEST_F(VQTutorialGameWidgetsTest, MenuButtonIgnoresPressesUntilThePopInIsOver) {
    auto* overlay = Kit::MenuButton();
    eng::Ref<VQPfUITutorialMenuButton> ref = overlay;
    eng::Transform* icon = overlay->transform()->Find("Icon");
    eng::GameObject* tapLabel = overlay->transform()->Find("TapToContinue")->gameObject();
    EXPECT_EQ(icon->localScale().x, 0.f);
    int exits = 0;
    overlay->StartTutorial({800, 600, 0}, [&] { ++exits; });
    EXPECT_FALSE(tapLabel->activeSelf());
    // 0.3 s is still inside the 0.5 s pop-in, so this whole press has to be dropped and not kept
    // for later.
    RunFor(0.3f);
    Pointer(eng::PointerKind::Touch, eng::PointerPhase::Down);
    Frame();
    Pointer(eng::PointerKind::Touch, eng::PointerPhase::Up);
    Frame();
    EXPECT_FALSE(overlay->CanTapToExit());
    RunFor(0.35f);  // 0.5 s pop-in plus 0.1 s
    EXPECT_TRUE(overlay->CanTapToExit());
    EXPECT_TRUE(tapLabel->activeSelf());
    EXPECT_NEAR(icon->localScale().x, 1.5f, 0.01f);
    EXPECT_EQ(icon->position(), eng::Vector3(0));  // the early press moved nothing

    Pointer(eng::PointerKind::Mouse, eng::PointerPhase::Down);
    Frame();
    EXPECT_FALSE(overlay->CanTapToExit());
    EXPECT_FALSE(tapLabel->activeSelf());
    // After 0.5 s the icon has arrived, but the callback also waits for the scale-back. By 0.7 s
    // it has run once and the overlay is destroyed.
    RunFor(0.5f);
    EXPECT_NEAR(icon->position().x, 800.f, 1.f);
    EXPECT_EQ(exits, 0);  // the scale-back still runs
    RunFor(0.2f);
    EXPECT_EQ(exits, 1);
    EXPECT_FALSE(ref.IsAlive());
}

TEST_F(VQTutorialGameWidgetsTest, ArrowBobsTowardItsAnchorFromEachSide) {
    using D = VQPfUITutorialArrowIndicator::VQArrowDirection;
    // The pivot starts at from, 64 units out, is at to, 16 units out, one second later, and is
    // back after two. The last row uses a value outside the enum, which gives no offset and no
    // turn.
    const struct {
        D direction;
        eng::Vector2 from, to;
        float angle;
    } rows[] = {{D::Left, {64, 0}, {16, 0}, 90.f},
                {D::Right, {-64, 0}, {-16, 0}, 270.f},
                {D::Top, {0, -64}, {0, -16}, 0.f},
                {D::Bottom, {0, 64}, {0, 16}, 180.f},
                {D(7), {0, 0}, {0, 0}, 0.f}};
    for (const auto& r : rows) {
        SCOPED_TRACE(int(r.direction));
        // The reset comes before the arrow is built, so a row does not meet the arrow of the row
        // before.
        eng::Engine::Reset();
        auto* arrow = Kit::Arrow();
        eng::Transform* pivot = arrow->transform()->Find("Pivot");
        EXPECT_FALSE(pivot->gameObject()->activeSelf());
        arrow->StartTutorial(r.direction);
        arrow->StartTutorial(D::Left);  // pending: ignored
        EXPECT_EQ(arrow->Direction(), r.direction);
        eng::Time::SetTimeScale(0.f);  // the start waits on real time
        Frame(0.06);
        eng::Time::SetTimeScale(1.f);
        EXPECT_TRUE(arrow->IsStarted());
        EXPECT_TRUE(pivot->gameObject()->activeSelf());
        EXPECT_NEAR(pivot->localPosition().x, r.from.x, 1e-3f);
        EXPECT_NEAR(pivot->localPosition().y, r.from.y, 1e-3f);
        EXPECT_NEAR(pivot->localEulerAngles().z, r.angle, 1e-2f);
        RunFor(1.f);
        EXPECT_NEAR(pivot->localPosition().x, r.to.x, 2.f);
        EXPECT_NEAR(pivot->localPosition().y, r.to.y, 2.f);
        RunFor(1.f);
        EXPECT_NEAR(pivot->localPosition().x, r.from.x, 2.f);
        EXPECT_NEAR(pivot->localPosition().y, r.from.y, 2.f);
    }
}

TEST_F(VQTutorialGameWidgetsTest, DescriptionSitsAtAClampedShareOfTheReferenceHeight) {
    // CVUIHeight is shared state, so it is put back after the rows. Only EXPECT checks stand in
    // between: a failing ASSERT would leave the function and skip the restore.
    const float saved = Define::CVUIHeight;
    Define::CVUIHeight = 1080.f;
    auto* description = Kit::Description();
    eng::RectTransform* frame = eng::RectTransform::Of(description->transform()->Find("Frame"));
    frame->SetAnchoredPosition({70, 0});
    const struct {
        float ratio, y;
    } rows[] = {{0.f, -540.f}, {0.5f, 0.f}, {1.f, 540.f}, {1.5f, 540.f}, {-1.f, -540.f}};
    // The height is (clamped ratio - 0.5) * 1080: 0.5 gives 0, 1 gives 540, and 1.5 is cut to 1
    // and gives 540 too. x stays 70 because only y is written.
    for (const auto& r : rows) {
        description->SetYPosRatio(r.ratio);
        EXPECT_FLOAT_EQ(frame->anchoredPosition().y, r.y) << r.ratio;
        EXPECT_FLOAT_EQ(frame->anchoredPosition().x, 70.f);
    }
    Define::CVUIHeight = saved;
    // With scaled time stopped, the frame can only grow from 0 to 1 if the effect runs on real
    // time.
    eng::Time::SetTimeScale(0.f);
    description->ShowShowupEffect();
    EXPECT_EQ(frame->localScale().x, 0.f);
    RunFor(0.6f);
    EXPECT_FLOAT_EQ(frame->localScale().x, 1.f);
    eng::Time::SetTimeScale(1.f);
}

TEST_F(VQTutorialGameWidgetsTest, HowToShowsOneStepAtATime) {
    auto* howTo = Kit::HowTo(3);
    const eng::Transform* root = howTo->transform();
    // Lists the active flags in child order, so a step that does not hide the one before it shows
    // up as two true entries.
    auto shown = [&] {
        std::vector<bool> v;
        for (eng::Transform* c : root->children()) v.push_back(c->gameObject()->activeSelf());
        return v;
    };
    EXPECT_TRUE(howTo->StartTutorial());
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));
    EXPECT_TRUE(howTo->HasNextStep());
    howTo->GoToNextStep();
    EXPECT_EQ(shown(), (std::vector<bool>{false, true, false}));
    EXPECT_TRUE(howTo->HasNextStep());
    howTo->GoToNextStep();
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, true}));
    EXPECT_FALSE(howTo->HasNextStep());
    howTo->CleanupObjectPool();
    // The clean-up goes back to -1, one before the first step, and so a next step exists again.
    EXPECT_EQ(howTo->CurrentStep(), -1);
    EXPECT_TRUE(howTo->HasNextStep());
}

}  // namespace
}  // namespace cafe::test
