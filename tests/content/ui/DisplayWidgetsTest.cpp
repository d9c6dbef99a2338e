/*
 * Checks the small display widgets one at a time: the money counter, the progress bar, the star
 * row and the pointing hand. Most are built by UIStyle under the fixture's root, set through their
 * public calls and then stepped frame by frame, because labels, fills and positions often follow a
 * frame or more after the call. What has no public getter is read through the Designer
 * specialization.
 */
#include <gtest/gtest.h>

#include "UIKitFixture.h"
#include "content/ui/style/UIStyle.h"
#include "engine/core/Time.h"
#include "game/core/helpers/AfxGlobal.h"
#include "game/core/util/VQPfUIProgressBarEx.h"
#include "game/ui/widgets/VQPfUIHandClick.h"
#include "game/ui/widgets/VQPfUIMoney.h"
#include "game/ui/widgets/VQPfUIStarProgress.h"

// Reaches the widgets' inner fields for these tests. The tag type gives this file a specialization
// of its own, apart from any made with another tag.
template <>
struct eng::Designer<struct DisplayWidgetsTestTag> {
    static void Manual(cafe::VQPfUIMoney& m) { m._updateMoneyManually = true; }
    static void Unscaled(cafe::VQPfUIProgressBarEx& b) { b._updateWithNotScaledTime = true; }
    static eng::Image* Fill(cafe::VQPfUIProgressBarEx& b) { return b._imageFill.Get(); }
    static eng::Text* Label(cafe::VQPfUIMoney& m) { return m._textMoney.Get(); }
    static eng::Image* Hand(cafe::VQPfUIHandClick& h) { return h._imageHand.Get(); }
};

namespace cafe::test {
namespace {

using content::UIStyle;
using D = eng::Designer<DisplayWidgetsTestTag>;

class DisplayWidgets : public UIKitTest {};

TEST_F(DisplayWidgets, MoneyRewritesItsLabelOnlyOnAChangeAndAfterEachEnable) {
    VQPfUIMoney* m = UIStyle::Counter("Money", root(), "Sprites/Icons/Currency/Money", {0, 0}, true);
    eng::Text* label = D::Label(*m);
    // Lets the rewrite that follows the first enable pass, so the next label change comes from
    // SetMoney.
    Frame();
    m->SetMoney(1250);
    EXPECT_EQ(label->text(), AfxGlobal::MoneyToString(1250));
    // Serves as a marker: it stays in the label until the widget writes again.
    m->SetMoneyText("owner text");
    m->SetMoney(1250);
    EXPECT_EQ(label->text(), "owner text") << "the same value is not rewritten";
    m->gameObject()->SetActive(false);
    m->gameObject()->SetActive(true);
    EXPECT_EQ(label->text(), "owner text") << "rewritten at the end of the frame, not at once";
    Frame();
    EXPECT_EQ(label->text(), AfxGlobal::MoneyToString(1250));
}

// In manual mode neither SetMoney nor the rewrite at the end of the frame touches the label.
TEST_F(DisplayWidgets, ManualMoneyKeepsWhatTheOwnerWrote) {
    VQPfUIMoney* m = UIStyle::Counter("Money", root(), "Sprites/Icons/Currency/Gem", {0, 0}, false);
    D::Manual(*m);
    m->SetMoneyText("12 / 20");
    m->SetMoney(99);
    Frame();
    EXPECT_EQ(D::Label(*m)->text(), "12 / 20");
}

TEST_F(DisplayWidgets, TheAddButtonPlaysTheClickThenRaisesOnButtonAdd) {
    VQPfUIMoney* m = UIStyle::Counter("Money", root(), "Sprites/Icons/Currency/Energy", {0, 0}, true);
    m->OnButtonAdd = [this] { log().push_back("add"); };
    Frame();
    // The tap lands at x = 960 + 170 - 44 = 1086, right of the counter's middle, on the add
    // button.
    Tap({960 + 340 * 0.5f - 44, 540});
    // The add button's own sound, then the counter's, then the callback.
    EXPECT_EQ(log(), (std::vector<std::string>{"click-sound", "click-sound", "add"}));
}

TEST_F(DisplayWidgets, TheIconPulseGoesToThirtyPercentAndBack) {
    VQPfUIMoney* m = UIStyle::Counter("Money", root(), "Sprites/Icons/Currency/Money", {0, 0}, false);
    eng::Transform* icon = m->ImageMoneyIcon()->transform();
    m->ShowMoneyEarningEffect();
    // The peak is about 1.3, so 1.25 leaves room for a frame either way. After 22 frames the scale
    // must be exactly 1 again, or repeated pulses would leave the icon enlarged.
    Frames(10);  // about the top of the pulse
    EXPECT_GT(icon->localScale().x, 1.25f);
    Frames(12);
    EXPECT_FLOAT_EQ(icon->localScale().x, 1.f);
}

TEST_F(DisplayWidgets, ProgressClampsEasesAndSnapsToTheValue) {
    VQPfUIProgressBarEx* bar = UIStyle::Bar("Bar", root(), {0, 0}, {600, 48});
    eng::Image* fill = D::Fill(*bar);
    bar->SetValue(1.7f, true);
    // The clamped value is stored at once; only the fill takes time to follow.
    EXPECT_EQ(bar->GetValue(), 1.f);
    EXPECT_EQ(fill->fillAmount(), 0.f);
    float last = 0;
    int frames = 0;
    // The fill may never step back. Easing alone could creep towards 1 without reaching it, so the
    // loop waits for exact equality and gives up after 600 frames.
    while (fill->fillAmount() != 1.f && frames < 600) {
        Frame();
        EXPECT_GE(fill->fillAmount(), last);
        last = fill->fillAmount();
        ++frames;
    }
    EXPECT_EQ(fill->fillAmount(), 1.f) << "snaps onto the value exactly";
    EXPECT_LT(frames, 60);
    // Without animation the fill is right immediately, with no frame in between.
    bar->SetValue(-0.2f, false);
    EXPECT_EQ(fill->fillAmount(), 0.f);
    EXPECT_EQ(bar->GetSecondValue(), 0.f);
    bar->SetSecondValue(0.5f, false);  // no second fill: nothing stored
    EXPECT_EQ(bar->GetSecondValue(), 0.f);
}

TEST_F(DisplayWidgets, ProgressEasesOnGameTimeUnlessToldToUseRealTime) {
    VQPfUIProgressBarEx* scaled = UIStyle::Bar("Scaled", root(), {0, 100}, {600, 48});
    VQPfUIProgressBarEx* real = UIStyle::Bar("Real", root(), {0, -100}, {600, 48});
    D::Unscaled(*real);
    // Time stands still for the whole process, so it is set back to 1 at the end for the tests
    // that follow.
    eng::Time::SetTimeScale(0);
    scaled->SetValue(1, true);
    real->SetValue(1, true);
    Frames(30);
    EXPECT_EQ(D::Fill(*scaled)->fillAmount(), 0.f);
    EXPECT_EQ(D::Fill(*real)->fillAmount(), 1.f);
    eng::Time::SetTimeScale(1);
}

TEST_F(DisplayWidgets, StarsFillOneAfterTheOther) {
    struct Case {
        float score, secondsPerStar;
        int frames;
        std::vector<float> fills;
    };
    // With 0 seconds per star each step fills one star, and the call makes the first step itself:
    // score 2 shows one star after 0 frames and two after 1. A score of 3.5 half fills the fourth,
    // and 9 stops at five. In the last case 14 frames plus the call make 15 steps, 0.25 of the 0.5
    // seconds, hence half a star.
    const std::vector<Case> cases = {
        {2, 0, 0, {1, 0, 0, 0, 0}},
        {2, 0, 1, {1, 1, 0, 0, 0}},
        {3.5f, 0, 10, {1, 1, 1, 0.5f, 0}},
        {0, 0, 5, {0, 0, 0, 0, 0}},
        {9, 0, 10, {1, 1, 1, 1, 1}},
        {1, 0.5f, 14, {0.5f, 0, 0, 0, 0}},  // the call itself makes the first step
    };
    for (const Case& c : cases) {
        VQPfUIStarProgress* stars = UIStyle::Stars("Stars", root(), {0, 0}, 5, 120);
        stars->ShowProgress(c.score, c.secondsPerStar);
        Frames(c.frames);
        std::vector<float> got;
        for (int i = 0; i < 5; ++i)
            got.push_back(stars->transform()->Find("Star" + std::to_string(i + 1))->Find("Full")
                              ->gameObject()->GetComponent<eng::Image>()->fillAmount());
        for (int i = 0; i < 5; ++i)
            EXPECT_NEAR(got[i], c.fills[i], 0.02f) << "score " << c.score << " frames " << c.frames << " star " << i;
        eng::Object::Destroy(stars->gameObject());
    }
}

// The first run would fill the second star after about a second. The 120 frames are two seconds,
// so a run that was still alive would show up there.
TEST_F(DisplayWidgets, ANewStarFillStopsTheRunningOne) {
    VQPfUIStarProgress* stars = UIStyle::Stars("Stars", root(), {0, 0}, 3, 120);
    stars->ShowProgress(3, 0.5f);
    Frames(5);
    stars->ShowProgress(1, 0);
    Frames(120);
    EXPECT_EQ(stars->transform()->Find("Star2")->Find("Full")->gameObject()->GetComponent<eng::Image>()->fillAmount(), 0.f);
    // A star index out of range is clamped to the nearest end: 99 gives the last of three, -4 the
    // first.
    EXPECT_EQ(stars->GetImageItemPosition(99), stars->GetImageItemPosition(2));
    EXPECT_EQ(stars->GetImageItemPosition(-4), stars->GetImageItemPosition(0));
}

TEST_F(DisplayWidgets, TheHandFollowsItsTargetAndStaysWhenItDies) {
    Frame();
    auto* hand = hub->ObjectPool()->PopupObject<VQPfUIHandClick>(VQObjectPoolItemType::VQPfUIHandClick, root());
    ASSERT_NE(hand, nullptr);
    eng::Image* art = D::Hand(*hand);
    EXPECT_FALSE(art->gameObject()->activeSelf()) << "hidden until started";
    auto* target = eng::UIFactory::CreateRect("Target", root(), {0.5f, 0.5f}, {0.5f, 0.5f}, {300, 200}, {100, 100});
    hand->StartHandClick(target);
    Frame();
    EXPECT_TRUE(art->gameObject()->activeSelf());
    EXPECT_EQ(hand->transform()->position(), target->position());
    eng::RectTransform::Of(target)->SetAnchoredPosition({-200, 0});
    Frame();
    // Copied while the target lives, since its transform cannot be asked afterwards.
    const eng::Vector3 last = target->position();
    EXPECT_EQ(hand->transform()->position(), last);
    eng::Object::Destroy(target->gameObject());
    Frames(3);
    EXPECT_EQ(hand->transform()->position(), last);
    hand->SetFlip(true);
    hand->DestroySelf(0, 0);
    EXPECT_FALSE(art->gameObject()->activeSelf());
    // The returned hand forgets its target, so its next user does not start out following an old
    // one.
    EXPECT_EQ(hand->Target(), nullptr);
    EXPECT_EQ(hub->ObjectPool()->IdleCount(VQObjectPoolItemType::VQPfUIHandClick), 1u);
}

}  // namespace
}  // namespace cafe::test
