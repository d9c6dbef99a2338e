/*
 * Checks two pooled overlays: the indicator that points at an off-screen target, and the fade that
 * clears the screen. The fixture supplies a tagged main camera, and targets are placed by turning
 * a chosen screen point back into a world position, so the expected arrow can be worked out from
 * screen coordinates. The fade is stepped by frame counts and watched through its image's alpha
 * and the pool's idle count. The camera lookup is reset around each test because it outlives the
 * fixture.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "UIKitFixture.h"
#include "engine/camera/Camera.h"
#include "engine/core/Time.h"
#include "game/core/helpers/MyHelper.h"
#include "game/ui/overlays/VQPfUISceneFadeInOut.h"
#include "game/ui/overlays/VQPfUITargetIndicator.h"

// Opens members of the overlays to the tests: the fade image, the fade duration, the marker's
// transform and the switch that turns the marker off.
template <>
struct eng::Designer<struct OverlaysTestTag> {
    static eng::Image* Fade(cafe::VQPfUISceneFadeInOut& f) { return f._imgFade.Get(); }
    static void Instant(cafe::VQPfUISceneFadeInOut& f) { f._durationFadeOut = 0; }
    static eng::RectTransform* Marker(cafe::VQPfUITargetIndicator& t) { return t._rootTarget.Get(); }
    static void NoMarker(cafe::VQPfUITargetIndicator& t) { t._useTarget = false; }
};

namespace cafe::test {
namespace {

using D = eng::Designer<OverlaysTestTag>;

class Overlays : public UIKitTest {
protected:
    void SetUp() override {
        UIKitTest::SetUp();
        // The helper must forget an earlier camera before this one is created, or the indicator
        // could project through the camera of a previous test.
        MyHelper::ResetCamera();
        auto* go = eng::GameObject::Create("Main Camera");
        go->SetTag("MainCamera");
        camera = go->AddComponent<eng::Camera>();
    }
    void TearDown() override {
        MyHelper::ResetCamera();
        UIKitTest::TearDown();
    }
    // A target that shows at screen point (x, y) at `depth` metres in front of the camera.
    eng::Transform* TargetAt(float x, float y, float depth = 10) {
        auto* go = eng::GameObject::Create("Target");
        // This is the inverse of the projection to the screen, so projecting the target again
        // gives back (x, y), whatever the depth.
        go->transform()->SetPosition(camera->ScreenToWorldPoint({x, y, depth}));
        return go->transform();
    }
    VQPfUITargetIndicator* Arrow() {
        return hub->ObjectPool()->PopupObject<VQPfUITargetIndicator>(
            VQObjectPoolItemType::VQPfUITargetIndicator, nullptr);
    }
    eng::Camera* camera = nullptr;
};

TEST_F(Overlays, TheArrowHidesForTargetsInsideTheMarginAndClingsToTheEdgeOtherwise) {
    // Positions x and y are screen pixels with the origin in a corner, while goal is measured from
    // the centre of a 1920 by 1080 screen; hence the 960 and 540 subtracted throughout.
    struct Case {
        const char* name;
        float x, y;
        bool arrowShown;
        eng::Vector2 goal;  // canvas-local, checked when shown
        float angle;
    };
    // The margin is 32 pixels, and 32.01 against 31.99 tests both sides of it. For the far target
    // (4000, 1500) the goal is clamped to (1888, 1048), which is (928, 508) from the centre.
    const std::vector<Case> cases = {
        {"on the margin", 32.01f, 540, false, {}, 0},
        {"centre", 960, 540, false, {}, 0},
        {"just past the left margin", 31.99f, 540, true, {32 - 960, 0}, 180},
        {"far right and up", 4000, 1500, true, {960 - 32, 540 - 32}, 0},
        {"below", 960, -300, true, {0, -540 + 32}, -90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VQPfUITargetIndicator* arrow = Arrow();
        ASSERT_NE(arrow, nullptr);
        eng::Transform* target = TargetAt(c.x, c.y);
        arrow->SetTarget(target);
        Frame();
        EXPECT_EQ(arrow->IsArrowShown(), c.arrowShown);
        EXPECT_EQ(arrow->IsMarkerShown(), !c.arrowShown);
        if (c.arrowShown) {
            EXPECT_NEAR(arrow->TargetAnchoredPos().x, c.goal.x, 0.5f);
            EXPECT_NEAR(arrow->TargetAnchoredPos().y, c.goal.y, 0.5f);
            // The arrow points from the screen centre to the real target, not to the clamped goal:
            // (4000, 1500) gives atan2(960, 3040), about 17.5 degrees. The factor converts radians
            // to degrees.
            const float expected = std::atan2(c.y - 540, c.x - 960) * 57.2957795f;
            const eng::Vector3 e = eng::Math::ToEuler(arrow->TargetRotation());
            // Euler angles may differ by whole turns, so the difference is folded by 360. For the
            // target below, 270 and -90 are the same direction: 270 + 90 + 720 = 1080, which
            // leaves 0.
            EXPECT_NEAR(std::fmod(e.z - expected + 720.f, 360.f), 0.f, 0.1f) << e.z;
            (void)c.angle;
        } else {
            EXPECT_NEAR(D::Marker(*arrow)->anchoredPosition().x, c.x - 960, 0.5f);
        }
        // The arrow goes back to the pool before its target is destroyed, so the next case starts
        // with no arrow following a dead transform.
        arrow->DestroySelf(0, 0);
        eng::Object::Destroy(target->gameObject());
    }
}

// Being inside the screen rectangle is not enough to hide the arrow: a target behind the camera
// must still show it.
TEST_F(Overlays, ATargetBehindTheCameraShowsTheArrowMirrored) {
    VQPfUITargetIndicator* arrow = Arrow();
    auto* go = eng::GameObject::Create("Behind");
    go->transform()->SetPosition({0.5f, 0.2f, -10});  // its mirrored point lies inside the screen
    arrow->SetTarget(go->transform());
    Frame();
    EXPECT_TRUE(arrow->IsArrowShown());
    EXPECT_FALSE(arrow->IsMarkerShown());
    const eng::Vector3 raw = camera->WorldToScreenPoint(go->transform()->position());
    ASSERT_LT(raw.z, 0);
    // A point behind the camera projects mirrored, so both raw coordinates are negated before the
    // direction from the centre is taken.
    const float expected = std::atan2(-raw.y - 540, -raw.x - 960) * 57.2957795f;
    EXPECT_NEAR(std::fmod(eng::Math::ToEuler(arrow->TargetRotation()).z - expected + 720.f, 360.f), 0.f,
                0.1f);
}

TEST_F(Overlays, TheArrowEasesTowardItsGoalAndStopsWithoutACamera) {
    VQPfUITargetIndicator* arrow = Arrow();
    D::NoMarker(*arrow);
    arrow->SetTarget(TargetAt(5000, 540));
    Frame();
    EXPECT_FALSE(arrow->IsMarkerShown());
    // Gives the arrow time to settle, so that the goal read next is the one for the target on the
    // right.
    Frames(120);
    const eng::Vector3 goal = arrow->TargetAnchoredPos();
    eng::Object::Destroy(camera->gameObject());
    // The new target lies on the opposite side, so any recomputed goal would differ plainly from
    // the saved one.
    arrow->SetTarget(TargetAt(-5000, 540));
    Frames(5);
    EXPECT_EQ(arrow->TargetAnchoredPos(), goal) << "no camera: the goal stays";
}

TEST_F(Overlays, TheFadeCoversClearsInOneSecondAndReturnsToThePool) {
    auto* fade = hub->ObjectPool()->PopupObject<VQPfUISceneFadeInOut>(
        VQObjectPoolItemType::VQPfUISceneFadeInOut, nullptr);
    ASSERT_NE(fade, nullptr);
    eng::Image* img = D::Fade(*fade);
    fade->StartEffect(true);
    EXPECT_EQ(img->color().a, 1.f) << "opaque at once";
    // The counts fit frames of about a sixtieth of a second: a one-second fade is half clear after
    // some 31 frames, and one more frame takes off roughly 0.017.
    Frames(31);
    EXPECT_NEAR(img->color().a, 0.5f, 0.03f);
    // A restart here would put alpha back to 1, which the reading one frame later would expose.
    fade->StartEffect(true);  // ignored while running
    Frame();
    EXPECT_NEAR(img->color().a, 0.48f, 0.03f);
    Frames(30);
    EXPECT_NEAR(img->color().a, 0.f, 1e-4f);
    // At 62 frames the image is clear, but the overlay is still out of the pool. It is held for
    // about a tenth of a second, which the seven frames below cover.
    EXPECT_TRUE(fade->IsShowing());
    EXPECT_EQ(hub->ObjectPool()->IdleCount(VQObjectPoolItemType::VQPfUISceneFadeInOut), 0u);
    Frames(7);
    EXPECT_FALSE(fade->IsShowing());
    EXPECT_EQ(hub->ObjectPool()->IdleCount(VQObjectPoolItemType::VQPfUISceneFadeInOut), 1u);
}

TEST_F(Overlays, AFadeWithoutDurationsStillReturnsAfterATenthOfASecond) {
    auto* fade = hub->ObjectPool()->PopupObject<VQPfUISceneFadeInOut>(
        VQObjectPoolItemType::VQPfUISceneFadeInOut, nullptr);
    D::Instant(*fade);
    fade->StartEffect(true);
    // A zero duration must jump straight to clear, while the return to the pool still waits: eight
    // frames are about 0.13 s, just past the tenth of a second.
    EXPECT_EQ(D::Fade(*fade)->color().a, 0.f);
    Frames(8);
    EXPECT_EQ(hub->ObjectPool()->IdleCount(VQObjectPoolItemType::VQPfUISceneFadeInOut), 1u);
    EXPECT_EQ(D::Fade(*fade)->color().a, 0.f);
}

}  // namespace
}  // namespace cafe::test
