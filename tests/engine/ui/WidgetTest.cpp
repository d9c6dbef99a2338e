/*
 * Drives sliders, scroll views, a button, a joystick and images through the engine and checks the
 * state they reach. Each test builds its widgets under the fixture's root canvas, then sets values
 * directly or injects pointer events, and steps frames before reading results that depend on
 * input, motion or tweens. Pointer positions are pixels on the 1920 x 1080 screen, so a widget
 * created at {0, 0} under the root is centred on (960, 540).
 */
#include <gtest/gtest.h>

#include <vector>

#include "UITestSupport.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UITweens.h"

namespace eng::test {
namespace {

class WidgetTests : public UITest {};

TEST_F(WidgetTests, SliderNotifiesOnlyWhenTheValueReallyChanges) {
    Slider* s = UIFactory::CreateSlider("S", root(), {0, 0}, {400, 40});
    std::vector<float> notices;
    s->onValueChanged().AddListener([&](float v) { notices.push_back(v); });
    struct Step {
        float set;
        float expectedValue;
        bool notifies;
    };
    // The steps share one slider, so their order matters: each expectation builds on the value the
    // step before left. 1.01 clamps to the 1 already held and is therefore silent, as is -0.01
    // after 0.
    for (Step st :
         {Step{0.5f, 0.5f, true}, Step{0.5f, 0.5f, false}, Step{1.f, 1.f, true}, Step{1.01f, 1.f, false},
          Step{5.f, 1.f, false}, Step{0.f, 0.f, true}, Step{-0.01f, 0.f, false}}) {
        const size_t before = notices.size();
        s->SetValue(st.set);
        EXPECT_EQ(s->value(), st.expectedValue) << st.set;
        EXPECT_EQ(notices.size() - before, st.notifies ? 1u : 0u) << st.set;
    }
    // The last notice so far is the 0 from the table. The silent 0.7 adds none, so finding 1 at
    // the back below proves that switching to whole numbers notified by itself.
    s->SetValueWithoutNotify(0.7f);
    EXPECT_EQ(s->value(), 0.7f);
    s->SetWholeNumbers(true);  // rounds 0.7 to 1: a real change
    EXPECT_EQ(s->value(), 1.f);
    EXPECT_EQ(notices.back(), 1.f);
    // With the maximum raised to 10, 1.4 is no longer clamped; only rounding can bring it back to
    // 1 and keep the slider silent.
    s->SetMaxValue(10.f);
    const size_t before = notices.size();
    s->SetValue(1.4f);  // rounds to the value it has
    EXPECT_EQ(notices.size(), before);
}

TEST_F(WidgetTests, SliderFollowsThePointerAndMovesItsFill) {
    Slider* s = UIFactory::CreateSlider("S", root(), {0, 0}, {400, 40});
    float last = -1;
    s->onValueChanged().AddListener([&](float v) { last = v; });
    // The handle's travel is the 400 track less its 40 width: a quarter along is 90 in from its start.
    Touch(PointerPhase::Down, 0, {960 - 90, 540});
    // The track spans x 760 to 1160 and the handle's centre 780 to 1140, so a press at 870 gives
    // (870 - 780) / 360 = 0.25.
    Frame();
    EXPECT_NEAR(s->value(), 0.25f, 1e-4f);
    EXPECT_NEAR(last, 0.25f, 1e-4f);
    EXPECT_NEAR(s->fillRect()->anchorMax().x, 0.25f, 1e-4f);
    // x 1260 is past the track's end at 1160: the drag goes on outside the slider and the value
    // clamps to 1.
    Touch(PointerPhase::Move, 0, {960 + 300, 540});
    Frame();
    EXPECT_EQ(s->value(), 1.f);
    Touch(PointerPhase::Up, 0, {960 + 300, 540});
    Frame();
    s->SetInteractable(false);  // display-only
    // An interactable slider would take about (860 - 780) / 360 = 0.22 from this tap.
    Tap({960 - 100, 540});
    EXPECT_EQ(s->value(), 1.f);
}

TEST_F(WidgetTests, SliderHandleStaysOnItsTrackAtBothEnds) {
    Slider* s = UIFactory::CreateSlider("S", root(), {0, 0}, {400, 40});
    Vector3 track[4], handle[4];
    // Corner 0 supplies the left edge and corner 2 the right edge in the checks below.
    RectTransform::Of(s->transform())->GetWorldCorners(track);
    for (float v : {0.f, 0.5f, 1.f}) {
        s->SetValue(v);
        Frame();
        s->handleRect()->GetWorldCorners(handle);
        EXPECT_GE(handle[0].x, track[0].x - 1e-3f) << v;
        EXPECT_LE(handle[2].x, track[2].x + 1e-3f) << v;
        EXPECT_NEAR(handle[2].x - handle[0].x, 40.f, 1e-3f);
    }
    // The loop only proves that the handle does not stick out; one that stopped short of the ends
    // would pass it. These checks require it to touch both ends.
    s->SetValue(0.f);
    Frame();
    s->handleRect()->GetWorldCorners(handle);
    EXPECT_NEAR(handle[0].x, track[0].x, 1e-3f) << "flush with the start";
    s->SetValue(1.f);
    Frame();
    s->handleRect()->GetWorldCorners(handle);
    EXPECT_NEAR(handle[2].x, track[2].x, 1e-3f) << "flush with the end";
}

TEST_F(WidgetTests, ScrollViewDragMovesContentAndSpringsBackToTheElasticEnd) {
    ScrollRect* sr = UIFactory::CreateScrollView("SV", root(), {0, 0}, {400, 400});
    RectTransform* content = sr->content();
    content->SetSizeDelta({0, 1200});
    Frame();
    // Drag up by 300 in steps of 30: the drag starts at the first step past the threshold and
    // from there the content follows the finger.
    Drag({960, 400}, {960, 700}, 10, false);
    // The first step of 30 is spent on crossing the threshold, leaving nine that move the content:
    // 9 * 30 = 270.
    EXPECT_NEAR(content->anchoredPosition().y, 270.f, 1e-3f);
    // Past the bottom end (800 of scroll room) it moves less than the finger.
    for (int i = 1; i <= 10; ++i) {
        Touch(PointerPhase::Move, 0, {960, 700 + 100.f * i});
        Frame();
    }
    const float stretched = content->anchoredPosition().y;
    // More than 800 means the elastic end gives way under the finger instead of stopping the
    // content dead.
    EXPECT_GT(stretched, 800.f);
    EXPECT_LT(stretched, 1300.f);
    Touch(PointerPhase::Up, 0, {960, 1700});
    Frame();
    Frames(120);
    EXPECT_NEAR(content->anchoredPosition().y, 800.f, 0.5f);
    // Exactly zero, not merely near it: the spring has to come to rest rather than creep on.
    EXPECT_EQ(sr->velocity(), (Vector2{0, 0}));
    // The normalised position runs from 1 at the top to 0 at the bottom, opposite to the content's
    // y, which goes from 0 to 800.
    EXPECT_NEAR(sr->verticalNormalizedPosition(), 0.f, 1e-3f);
    sr->SetVerticalNormalizedPosition(1.f);
    EXPECT_NEAR(content->anchoredPosition().y, 0.f, 1e-3f);
}

TEST_F(WidgetTests, ScrollViewFlickGlidesWithInertiaAndStops) {
    ScrollRect* sr = UIFactory::CreateScrollView("SV", root(), {0, 0}, {400, 400});
    // 4000 of content in a 400 view leaves 3600 to scroll, far more than the 200 px drag uses.
    sr->content()->SetSizeDelta({0, 4000});
    Frame();
    Drag({960, 400}, {960, 600}, 4);  // 200 px in 4 frames, released while moving
    const float atRelease = sr->content()->anchoredPosition().y;
    EXPECT_GT(sr->velocity().y, 0.f);
    Frames(300);
    EXPECT_GT(sr->content()->anchoredPosition().y, atRelease + 50.f);
    EXPECT_EQ(sr->velocity().y, 0.f);
}

TEST_F(WidgetTests, ClickOnAButtonInsideAScrollViewIsCancelledByADrag) {
    ScrollRect* sr = UIFactory::CreateScrollView("SV", root(), {0, 0}, {400, 400});
    sr->content()->SetSizeDelta({0, 1200});
    Button* b = UIFactory::CreateButton("B", sr->content(), "b", {0, 0}, {200, 100});
    // Both anchors sit at the top centre of the content, so the button hangs below that edge and
    // scrolls with it.
    b->rectTransform()->SetAnchors({0.5f, 1}, {0.5f, 1});
    b->rectTransform()->SetAnchoredPosition({0, -100});
    int clicks = 0;
    b->onClick().AddListener([&] { ++clicks; });
    Frame();
    Vector3 c[4];
    b->rectTransform()->GetWorldCorners(c);
    const Vector2 centre = Vector2((c[0] + c[2]) * 0.5f);
    // The content moves along with the finger, which can still be over the button at release. The
    // zero count therefore shows that the drag itself cancels the click.
    Drag(centre, centre + Vector2{0, 60}, 3);
    EXPECT_EQ(clicks, 0);
    // Leftover inertia would carry the button away from the tap, so movement is stopped before the
    // content is put back and the corners are read again.
    sr->StopMovement();
    sr->content()->SetAnchoredPosition({0, 0});
    Frame();
    b->rectTransform()->GetWorldCorners(c);
    // The counterpart of the drag: a tap at the button's centre does click, so the earlier zero
    // was not a missed target.
    Tap(Vector2((c[0] + c[2]) * 0.5f));
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTests, JoystickGivesANormalisedValueWithADeadZone) {
    RectTransform* area = UIFactory::CreateRect("Area", root(), {0, 0}, {0.5f, 1}, {0, 0}, {0, 0});
    area->gameObject()->AddComponent<Image>()->SetColor(Color::Clear());
    Image* bg = UIFactory::CreateImage("Bg", area, {0, 0}, {200, 200});
    Image* handle = UIFactory::CreateImage("Handle", bg->transform(), {0, 0}, {50, 50});
    Joystick* j = area->gameObject()->AddComponent<Joystick>();
    j->SetBackground(bg->rectTransform());
    j->SetHandle(handle->rectTransform());
    j->SetDeadZone(0.2f);
    const Vector2 centre = Vector2(bg->transform()->position());

    // Offsets are measured against half the 200 background: 10 / 100 = 0.1, below the dead zone of
    // 0.2.
    Touch(PointerPhase::Down, 0, centre + Vector2{10, 0});  // inside the dead zone
    Frame();
    EXPECT_EQ(j->value(), (Vector2{0, 0}));
    Touch(PointerPhase::Move, 0, centre + Vector2{50, 0});
    Frame();
    // Past the dead zone the value is not rescaled: 50 / 100 stays 0.5, where stretching the
    // remaining range would give (0.5 - 0.2) / 0.8 = 0.375.
    EXPECT_NEAR(j->Horizontal(), 0.5f, 1e-4f);
    EXPECT_NEAR(handle->rectTransform()->anchoredPosition().x, 50.f, 1e-3f);
    Touch(PointerPhase::Move, 0, centre + Vector2{0, -400});
    Frame();
    // 400 px is four times the radius, so the value is cut to length 1 and keeps its direction.
    EXPECT_NEAR(j->Vertical(), -1.f, 1e-4f);
    EXPECT_NEAR(j->Horizontal(), 0.f, 1e-4f);
    Touch(PointerPhase::Up, 0, centre + Vector2{0, -400});
    Frame();
    EXPECT_EQ(j->value(), (Vector2{0, 0}));

    // Floating: the stick centres where the finger lands.
    j->SetMode(Joystick::Mode::Floating);
    const Vector2 land{300, 300};
    Touch(PointerPhase::Down, 0, land);
    Frame();
    // The background jumps to the finger, so the offset from its centre, and with it the value,
    // starts at zero.
    EXPECT_NEAR(bg->transform()->position().x, land.x, 1e-3f);
    EXPECT_NEAR(bg->transform()->position().y, land.y, 1e-3f);
    EXPECT_EQ(j->value(), (Vector2{0, 0}));
}

TEST_F(WidgetTests, ImagesAndTextsTweenTheirColourAndRectsTheirAnchoredPosition) {
    Image* img = UIFactory::CreateImage("I", root(), {0, 0}, {10, 10});
    Tweens::Fade(img, 0.f, 0.5f);
    UITweens::AnchorPos(img->rectTransform(), {300, -200}, 0.5f);
    UITweens::SizeDelta(img->rectTransform(), {40, 20}, 0.5f);
    // 45 frames outlast the half-second tweens, which run side by side on one image, so the checks
    // see end values.
    Frames(45);
    EXPECT_NEAR(img->color().a, 0.f, 1e-4f);
    EXPECT_NEAR(img->rectTransform()->anchoredPosition().x, 300.f, 1e-3f);
    EXPECT_NEAR(img->rectTransform()->anchoredPosition().y, -200.f, 1e-3f);
    EXPECT_EQ(img->rectTransform()->sizeDelta(), (Vector2{40, 20}));
}

TEST_F(WidgetTests, ImageFillAmountClampsAndSetNativeSizeUsesTheSprite) {
    Image* img = UIFactory::CreateImage("I", root(), {0, 0}, {10, 10});
    img->SetFillAmount(1.5f);
    EXPECT_EQ(img->fillAmount(), 1.f);
    img->SetFillAmount(-1.f);
    EXPECT_EQ(img->fillAmount(), 0.f);
    // NaN compares false with every number, so ordering comparisons alone do not catch it; it must
    // not end up stored as the fill.
    img->SetFillAmount(std::nanf(""));
    EXPECT_EQ(img->fillAmount(), 0.f);
    img->SetSprite(Sprite::FromPath("Sprites/Icon", 64, 32));
    img->SetNativeSize();
    EXPECT_EQ(img->rectTransform()->rect().size(), (Vector2{64, 32}));
    EXPECT_EQ(img->sprite()->textureWidth(), 64);
}

}  // namespace
}  // namespace eng::test
