/*
 * Checks how anchors, pivots, offsets and the parent's size turn into world corners, and how the
 * canvas scaler turns canvas units into pixels. Tests build rectangles under root() with
 * UIFactory::CreateRect, change the screen, the parent or the transform, and read back corners,
 * positions and sizes. After a screen resize they run Frame() before reading, while changes to a
 * rectangle are read back at once. The expected numbers rest on a screen of 1920 by 1080 at scale
 * 1 wherever a test sets no size of its own.
 */
#include <gtest/gtest.h>

#include "UITestSupport.h"
#include "engine/ui/CanvasScaler.h"

namespace eng::test {
namespace {

class RectTransformTests : public UITest {};

void ExpectNear(Vector3 a, Vector2 b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 0.01f) << what;
    EXPECT_NEAR(a.y, b.y, 0.01f) << what;
}

struct ScreenCase {
    int width, height;
    float expectedScale;  // match height against 1080
};

TEST_F(RectTransformTests, AnchorAndPivotLayoutsFollowTheScreenAtTwoSizes) {
    RectTransform* topLeft = UIFactory::CreateRect("TopLeft", root(), {0, 1}, {0, 1}, {20, -30}, {200, 100});
    // The position is written again after the pivot, so that (20, -30) is the place of the new
    // top-left pivot and c[1] can be checked against it.
    topLeft->SetPivot({0, 1});
    topLeft->SetAnchoredPosition({20, -30});
    RectTransform* centre =
        UIFactory::CreateRect("Centre", root(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 300});
    // The anchors span the full width, so a size of -40 means the canvas width less 40. Around a
    // central pivot that leaves 20 at each side, and height 100 at y 50 covers 0 to 100.
    RectTransform* bottomBar = UIFactory::CreateRect("Bar", root(), {0, 0}, {1, 0}, {0, 50}, {-40, 100});

    for (ScreenCase sc : {ScreenCase{1920, 1080, 1.f}, ScreenCase{2400, 720, 720.f / 1080.f}}) {
        SCOPED_TRACE(sc.width);
        Screen::SetSize(sc.width, sc.height);
        Frame();
        const float s = sc.expectedScale;
        EXPECT_NEAR(canvas->scaleFactor(), s, 1e-4f);
        EXPECT_NEAR(canvas->canvasSize().y, 1080.f, 0.01f);
        EXPECT_NEAR(canvas->canvasSize().x, sc.width / s, 0.01f);

        // Corners run bottom-left, top-left, top-right, bottom-right.
        Vector3 c[4];
        topLeft->GetWorldCorners(c);
        // Screen pixels: y up, origin bottom-left.
        ExpectNear(c[1], {20 * s, sc.height - 30 * s}, "top-left corner");
        // 220 is 20 + 200 and 130 is 30 + 100; at 2400 by 720 the corner is near (146.7, 633.3).
        ExpectNear(c[3], {220 * s, sc.height - 130 * s}, "bottom-right corner");

        centre->GetWorldCorners(c);
        ExpectNear(c[0], {sc.width / 2.f - 150 * s, sc.height / 2.f - 150 * s}, "centred box");

        bottomBar->GetWorldCorners(c);
        ExpectNear(c[0], {20 * s, 0}, "bar stretches with 20 units inset");
        ExpectNear(c[2], {sc.width - 20 * s, 100 * s}, "bar top right");
        // rect() is in canvas units, not pixels: 1880 on the first screen and 3560 on the second.
        EXPECT_NEAR(bottomBar->rect().width, sc.width / s - 40.f, 0.01f);
    }
}

TEST_F(RectTransformTests, MatchWidthScalesByScreenWidth) {
    // 0 takes the width alone: 960 / 1920 gives 0.5, and the height becomes 1080 / 0.5 = 2160
    // units.
    canvas->gameObject()->GetComponent<CanvasScaler>()->SetMatchWidthOrHeight(0.f);
    Screen::SetSize(960, 1080);
    Frame();
    EXPECT_NEAR(canvas->scaleFactor(), 0.5f, 1e-5f);
    EXPECT_NEAR(canvas->canvasSize().x, 1920.f, 0.01f);
    EXPECT_NEAR(canvas->canvasSize().y, 2160.f, 0.01f);
}

TEST_F(RectTransformTests, UIWorldPositionIsTheScreenPositionInPixels) {
    RectTransform* rt = UIFactory::CreateRect("A", root(), {0, 0}, {0, 0}, {100, 200}, {10, 10});
    EXPECT_NEAR(rt->position().x, 100.f, 1e-3f);
    EXPECT_NEAR(rt->position().y, 200.f, 1e-3f);
    RectTransform* top = UIFactory::CreateRect("B", root(), {0, 1}, {0, 1}, {0, 0}, {10, 10});
    EXPECT_NEAR(top->position().y, 1080.f, 1e-3f);
}

TEST_F(RectTransformTests, StretchedChildKeepsOffsetsWhenParentResizes) {
    RectTransform* panel =
        UIFactory::CreateRect("Panel", root(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 200});
    RectTransform* inner = UIFactory::CreateRect("Inner", panel, {0, 0}, {1, 1}, {0, 0}, {-20, -20});
    RectTransform* corner = UIFactory::CreateRect("Corner", panel, {1, 1}, {1, 1}, {-10, -10}, {20, 20});
    // The inner rect follows at 800 - 20 = 780 by 380. The corner's anchor moves to (400, 200)
    // from the panel's centre, and its offset of -10 gives (390, 190).
    panel->SetSizeDelta({800, 400});
    EXPECT_EQ(inner->rect().size(), (Vector2{780, 380}));
    EXPECT_EQ(corner->anchoredPosition(), (Vector2{-10, -10}));
    EXPECT_NEAR(corner->localPosition().x, 390.f, 1e-4f);
    EXPECT_NEAR(corner->localPosition().y, 190.f, 1e-4f);
}

TEST_F(RectTransformTests, MovingTheTransformDirectlyUpdatesTheAnchoredPosition) {
    RectTransform* rt = UIFactory::CreateRect("A", root(), {0, 0}, {0, 0}, {100, 100}, {50, 50});
    rt->SetPosition({300, 400, 0});
    EXPECT_NEAR(rt->anchoredPosition().x, 300.f, 1e-3f);
    EXPECT_NEAR(rt->anchoredPosition().y, 400.f, 1e-3f);
}

TEST_F(RectTransformTests, ReparentingKeepsTheWorldPositionAndRereadsTheParentRect) {
    RectTransform* a = UIFactory::CreateRect("A", root(), {0, 0}, {0, 0}, {200, 200}, {400, 400});
    RectTransform* b = UIFactory::CreateRect("B", root(), {0, 0}, {0, 0}, {1000, 600}, {100, 100});
    RectTransform* child = UIFactory::CreateRect("Child", a, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    EXPECT_EQ(child->rect().size(), (Vector2{400, 400}));
    const Vector3 before = child->position();
    // Passing true keeps the world position, (200, 200) here, though b's centre is at (1000, 600).
    // The size delta of 0 is now read against b, so the size falls from 400 to 100.
    child->SetParent(b, true);
    EXPECT_NEAR(child->position().x, before.x, 1e-3f);
    EXPECT_NEAR(child->position().y, before.y, 1e-3f);
    EXPECT_EQ(child->rect().size(), (Vector2{100, 100}));
}

TEST_F(RectTransformTests, ScreenPointsConvertToLocalPointsAndContainment) {
    RectTransform* rt = UIFactory::CreateRect("A", root(), {0, 0}, {0, 0}, {500, 500}, {200, 100});
    // Centred on (500, 500), 200 by 100 units at scale 2 cover x 300 to 700 and y 400 to 600. The
    // point (700, 600) is 200 and 100 pixels from the centre, which is (100, 50) in unscaled local
    // units.
    rt->SetLocalScale({2, 2, 1});
    Vector2 local;
    ASSERT_TRUE(rt->ScreenPointToLocalPoint({700, 600}, local));
    EXPECT_NEAR(local.x, 100.f, 1e-3f);
    EXPECT_NEAR(local.y, 50.f, 1e-3f);
    EXPECT_TRUE(rt->ContainsScreenPoint({700, 600}));  // the scaled top-right corner
    EXPECT_FALSE(rt->ContainsScreenPoint({701, 500}));
    EXPECT_TRUE(rt->ContainsScreenPoint({301, 401}));
    // After the quarter turn the area is x 400 to 600 and y 300 to 700.
    rt->SetLocalEulerAngles({0, 0, 90});
    EXPECT_TRUE(rt->ContainsScreenPoint({500, 690}));  // rotated: width now runs vertically
    EXPECT_FALSE(rt->ContainsScreenPoint({690, 500}));
}

TEST_F(RectTransformTests, OffsetsAndEdgeInsetsPlaceTheRect) {
    RectTransform* rt = UIFactory::CreateRect("A", root(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
    rt->SetOffsetMin({10, 20});
    rt->SetOffsetMax({-30, -40});
    Vector3 c[4];
    rt->GetWorldCorners(c);
    ExpectNear(c[0], {10, 20}, "offset min");
    ExpectNear(c[2], {1890, 1040}, "offset max");
    // The top edge goes to 1080 - 100 = 980 and the bottom to 980 - 50 = 930, replacing the
    // vertical offsets set above.
    rt->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 100, 50);
    rt->GetWorldCorners(c);
    EXPECT_NEAR(c[2].y, 980.f, 1e-3f);
    EXPECT_NEAR(c[0].y, 930.f, 1e-3f);
}

TEST_F(RectTransformTests, CanvasIsFoundFromAnyDescendant) {
    RectTransform* a = UIFactory::CreateRect("A", root(), {0, 0}, {0, 0}, {0, 0}, {1, 1});
    RectTransform* b = UIFactory::CreateRect("B", a, {0, 0}, {0, 0}, {0, 0}, {1, 1});
    EXPECT_EQ(Canvas::FindCanvasOf(b), canvas);
    EXPECT_EQ(b->canvas(), canvas);
    EXPECT_EQ(Canvas::FindCanvasOf(nullptr), nullptr);
    // This object has no canvas above it, so the search ends in null, as it does for a null
    // argument.
    GameObject* loose = GameObject::CreateWith<RectTransform>("Loose");
    EXPECT_EQ(Canvas::FindCanvasOf(loose->transform()), nullptr);
}

}  // namespace
}  // namespace eng::test
