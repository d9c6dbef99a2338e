/*
 * Checks two progress displays: a bar that sizes and places its gauge by value, with record gauges
 * and markers beside it, and a slider that eases towards its target. The Designer specialisation
 * fills the fields of both components and of the gradient maker the bar needs. MakeBar builds a
 * complete bar of known size, so the expected sizes and positions follow from simple arithmetic.
 * The slider test advances frames and changes the global time scale, and it has to put that scale
 * back before easing can go on.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Templates.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UITestSupport.h"
#include "game/template/widgets/VQPfUIProgressBar.h"
#include "game/template/widgets/VQPfUIProgressBarExSlider.h"

template <>
struct eng::Designer<struct TemplateBarTestTag> {
    using Bar = cafe::VQPfUIProgressBar;
    static void Set(Bar& b, eng::Image* outline, eng::Image* inside, eng::Image* gauge,
                    std::vector<eng::Image*> records, std::vector<eng::Image*> markers, eng::Text* label,
                    cafe::VQTextureGradientMakerUIImage* maker, Bar::BarType type, bool fit, bool showRecords) {
        b._imgBackgroundOutline = outline;
        b._imgBackgroundInside = inside;
        b._imgGuage = gauge;
        // Records and markers are appended to the bar's lists, not swapped in, so a second Set on
        // the same bar would lengthen them.
        for (auto* r : records)
            b._imgRecordGuage.emplace_back(r);
        for (auto* m : markers)
            b._imgRecordIndicator.emplace_back(m);
        b._textCustom = label;
        b._gradientMaker = maker;
        b._barType = type;
        b._fitGuageToInside = fit;
        b._showRecordGuage = showRecords;
    }
    static void UseGradient(Bar& b) { b._useCustomColorGradient = true; }
    static void Maker(cafe::VQTextureGradientMakerUIImage& m, eng::Image* img) { m._image = img; }
    static void Slider(cafe::VQPfUIProgressBarExSlider& s, eng::RectTransform* pivot, eng::Slider* slider,
                       eng::Text* label) {
        s._pivot = pivot;
        s._slider = slider;
        s._textCustom = label;
    }
};

namespace cafe::test {
namespace {

using D = eng::Designer<TemplateBarTestTag>;
using Bar = VQPfUIProgressBar;

class ProgressBars : public eng::test::UITest {
protected:
    eng::Image* Image(const char* name, eng::Transform* parent) {
        return eng::UIFactory::CreateImage(name, parent, {0, 0}, {10, 10}, eng::Color{0.2f, 0.4f, 0.6f, 1});
    }
    // A 100 x 500 bar whose inside is inset by 10 on every side, with `records` record slots.
    Bar* MakeBar(Bar::BarType type, bool fit, int records = 2, bool showRecords = false,
                 bool gradient = false) {
        // The bar, its parts and the gradient maker are all wired before this scope closes. The
        // cases that follow can therefore expect IsSetUp to hold as soon as MakeBar returns.
        eng::BuildScope scope;
        auto* rt = eng::UIFactory::CreateRect("Bar", root(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 500});
        eng::Image* outline = Image("Outline", rt);
        eng::Image* inside = Image("Inside", rt);
        inside->rectTransform()->SetAnchors({0, 0}, {1, 1});
        // With anchors stretched over the parent, a size delta of -20 gives 100 - 20 by 500 - 20,
        // so the inside measures 80 x 480.
        inside->rectTransform()->SetSizeDelta({-20, -20});
        eng::Image* gauge = Image("Guage", rt);
        std::vector<eng::Image*> recs, marks;
        for (int i = 0; i < records; ++i) {
            recs.push_back(Image("Record", rt));
            marks.push_back(Image("Marker", rt));
            // An odd starting place, so that tests can tell which coordinate a record value has
            // changed and which it has left alone.
            marks.back()->transform()->SetLocalPosition({7, 300, 0});
        }
        eng::Text* label = eng::UIFactory::CreateText("Label", rt, "50%", 30, {0, 0}, {100, 40});
        auto* maker = inside->gameObject()->AddComponent<VQTextureGradientMakerUIImage>();
        D::Maker(*maker, inside);
        bar = rt->gameObject()->AddComponent<Bar>();
        D::Set(*bar, outline, inside, gauge, recs, marks, label, maker, type, fit, showRecords);
        if (gradient) D::UseGradient(*bar);
        return bar;
    }
    // Follows the bar made last, because each MakeBar call overwrites the member. With two bars in
    // a test, read the older one through its own pointer.
    eng::RectTransform* GaugeRect() const { return bar->Guage()->rectTransform(); }
    Bar* bar = nullptr;
};

TEST_F(ProgressBars, TheGaugeGrowsFromTheStartOfItsAxis) {
    struct Case {
        Bar::BarType type;
        bool fit;
        float value;
        eng::Vector2 size;
        eng::Vector2 at;
    };
    // The start edge stays fixed while the size grows, so the centre is the edge plus half the
    // length. Horizontal at 0.25: -50 + 25 / 2 = -37.5. With fit, the 80-wide inside at 0.5 gives
    // -40 + 40 / 2 = -20. Vertical at 0.25: -250 + 125 / 2 = -187.5.
    const Case cases[] = {
        {Bar::BarType::Horizontal, false, 0.25f, {25, 500}, {-37.5f, 0}},
        {Bar::BarType::Horizontal, false, 1.f, {100, 500}, {0, 0}},
        {Bar::BarType::Horizontal, true, 0.5f, {40, 480}, {-20, 0}},  // inset by the inside
        {Bar::BarType::Vertical, false, 0.25f, {100, 125}, {0, -187.5f}},
        {Bar::BarType::Vertical, true, 0.f, {80, 0}, {0, -240}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(int(c.type)) + " fit " + std::to_string(c.fit) + " v " + std::to_string(c.value));
        Bar* b = MakeBar(c.type, c.fit);
        ASSERT_TRUE(b->IsSetUp());
        b->SetValue(c.value);
        EXPECT_FLOAT_EQ(GaugeRect()->sizeDelta().x, c.size.x);
        EXPECT_FLOAT_EQ(GaugeRect()->sizeDelta().y, c.size.y);
        EXPECT_FLOAT_EQ(GaugeRect()->localPosition().x, c.at.x);
        EXPECT_FLOAT_EQ(GaugeRect()->localPosition().y, c.at.y);
        eng::Object::Destroy(b->gameObject());
    }
}

TEST_F(ProgressBars, ValuesAreClampedAndTheGaugeEndIsOnTheBar) {
    Bar* b = MakeBar(Bar::BarType::Horizontal, false);
    EXPECT_EQ(b->ProgressBarSize(), eng::Vector2(100, 500)) << "the bar's own rectangle";
    b->SetValue(1.5f);
    EXPECT_FLOAT_EQ(b->Value(), 1);
    EXPECT_FLOAT_EQ(GaugeRect()->sizeDelta().x, 100);
    b->SetValue(-2);
    EXPECT_FLOAT_EQ(b->Value(), 0);
    // This is the end of the gauge for a value, not its centre: -50 + 100 * value, so 0.75 lands
    // at 25.
    EXPECT_EQ(b->GetLocalPositionOfGuage(0.5f), eng::Vector3(0, 0, 0));
    EXPECT_EQ(b->GetLocalPositionOfGuage(0), eng::Vector3(-50, 0, 0));
    EXPECT_EQ(b->GetLocalPositionOfGuage(1), eng::Vector3(50, 0, 0));
    b->SetValue(0.75f);
    EXPECT_EQ(b->GetLocalPositionOfGuageTop(), eng::Vector3(25, 0, 0));
    Bar* v = MakeBar(Bar::BarType::Vertical, true);
    EXPECT_EQ(v->GetLocalPositionOfGuage(0), eng::Vector3(0, -250, 0)) << "the plain bar size, no inset";
}

TEST_F(ProgressBars, RecordsShowOnlyForACountInRangeAndMarkTheirValue) {
    Bar* b = MakeBar(Bar::BarType::Horizontal, false, 2, true);
    for (int i = 0; i < 2; ++i) {
        EXPECT_FALSE(b->RecordGuage(i)->gameObject()->activeSelf());
        EXPECT_FALSE(b->RecordIndicator(i)->gameObject()->activeSelf());
    }
    // Slots are visible only after a count from 1 to the number of record slots. Both calls here
    // fall outside that range for two slots and must leave everything hidden.
    b->SetRecordSlotCount(0);
    b->SetRecordSlotCount(3);
    EXPECT_FALSE(b->RecordIndicator(0)->gameObject()->activeSelf()) << "0 and too many are ignored";
    b->SetRecordSlotCount(1);
    EXPECT_TRUE(b->RecordIndicator(0)->gameObject()->activeSelf());
    EXPECT_TRUE(b->RecordGuage(0)->gameObject()->activeSelf());
    EXPECT_FALSE(b->RecordIndicator(1)->gameObject()->activeSelf());

    // Slot 1 is still hidden, yet its value is applied. The gauge is 40 wide and centred at -50 +
    // 20 = -30, while the marker goes to the gauge's end at -50 + 40 = -10.
    b->SetRecordValue(1, 0.4f);
    EXPECT_FLOAT_EQ(b->RecordGuage(1)->rectTransform()->sizeDelta().x, 40);
    EXPECT_FLOAT_EQ(b->RecordGuage(1)->rectTransform()->localPosition().x, -30);
    // The marker moves along x only.
    EXPECT_EQ(b->RecordIndicator(1)->transform()->localPosition(), eng::Vector3(-10, 300, 0));
    const eng::Vector3 before = b->RecordIndicator(0)->transform()->localPosition();
    // Valid slots are 0 and 1, so an index on either side of them must be ignored without moving a
    // neighbour.
    b->SetRecordValue(2, 0.9f);
    b->SetRecordValue(-1, 0.9f);
    EXPECT_EQ(b->RecordIndicator(0)->transform()->localPosition(), before);

    Bar* hiddenRecords = MakeBar(Bar::BarType::Vertical, false, 2, false);
    hiddenRecords->SetRecordSlotCount(2);
    // The show flag governs the record gauges alone; the markers appear by slot count either way.
    EXPECT_TRUE(hiddenRecords->RecordIndicator(1)->gameObject()->activeSelf());
    EXPECT_FALSE(hiddenRecords->RecordGuage(1)->gameObject()->activeSelf());
    hiddenRecords->SetRecordValue(0, 0.5f);
    // On a vertical bar the marker moves along y and keeps its x of 7. Half of 500 from the bottom
    // is the middle, hence 0.
    EXPECT_EQ(hiddenRecords->RecordIndicator(0)->transform()->localPosition(), eng::Vector3(7, 0, 0));
}

TEST_F(ProgressBars, AlphaReplacesTheAlphaOfEveryPartOnlyWhenItChanges) {
    Bar* b = MakeBar(Bar::BarType::Horizontal, false, 1);
    // Sets an alpha behind the bar's back, so the next call reveals whether the parts are written
    // at all.
    b->Guage()->SetColor({1, 0, 0, 0.3f});
    b->SetAlphaValue(1);
    EXPECT_FLOAT_EQ(b->Guage()->color().a, 0.3f) << "the current alpha changes nothing";
    b->SetAlphaValue(0.5f);
    // Replaced, not multiplied: scaling the 0.3 by 0.5 would have left 0.15.
    EXPECT_EQ(b->Guage()->color(), eng::Color(1, 0, 0, 0.5f));
    EXPECT_FLOAT_EQ(b->RecordIndicator(0)->color().a, 0.5f);
    EXPECT_FLOAT_EQ(b->RecordGuage(0)->color().a, 0.5f);
}

TEST_F(ProgressBars, TheColourGradientRunsFromRedToGreen) {
    Bar* b = MakeBar(Bar::BarType::Horizontal, false, 0, false, true);
    b->SetValue(0);
    EXPECT_EQ(b->Guage()->color(), eng::Color(1, 0, 0, 1));
    b->SetValue(1);
    EXPECT_EQ(b->Guage()->color(), eng::Color(0, 1, 0, 1));
}

TEST_F(ProgressBars, UnevenRecordListsLeaveTheBarUnset) {
    {
        eng::BuildScope scope;
        auto* rt = eng::UIFactory::CreateRect("Bar", root(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 500});
        eng::Image* img = Image("Any", rt);
        eng::Text* label = eng::UIFactory::CreateText("Label", rt, "", 30, {0, 0}, {100, 40});
        auto* maker = img->gameObject()->AddComponent<VQTextureGradientMakerUIImage>();
        bar = rt->gameObject()->AddComponent<Bar>();
        // Two record gauges against one marker: the lists are used in pairs, and a mismatch leaves
        // the whole bar not set up.
        D::Set(*bar, img, img, img, {img, img}, {img}, label, maker, Bar::BarType::Horizontal, false, false);
    }
    EXPECT_FALSE(bar->IsSetUp());
    bar->SetValue(0.5f);
    // The value is still stored although there is nothing set up to draw it.
    EXPECT_FLOAT_EQ(bar->Value(), 0.5f);
    // Nothing is asserted after this call; it only has to return on a bar that is not set up.
    bar->SetRecordSlotCount(1);
}

TEST_F(ProgressBars, TheSliderEasesOnGameTimeAndLandsExactlyOnItsTarget) {
    VQPfUIProgressBarExSlider* s = nullptr;
    eng::Slider* slider = nullptr;
    {
        eng::BuildScope scope;
        auto* rt = eng::UIFactory::CreateRect("SliderBar", root(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 60});
        slider = eng::UIFactory::CreateSlider("Slider", rt, {0, 0}, {400, 40});
        eng::Text* label = eng::UIFactory::CreateText("Label", rt, "", 30, {0, 0}, {100, 40});
        s = rt->gameObject()->AddComponent<VQPfUIProgressBarExSlider>();
        D::Slider(*s, rt, slider, label);
    }
    Frame();
    s->SetValue(2, false);
    EXPECT_FLOAT_EQ(s->GetValue(), 1);
    EXPECT_FLOAT_EQ(slider->value(), 1) << "without easing it jumps";
    s->SetValue(0, false);
    // The jump to 0 just before gives the easing a full distance of 1, which makes the expected
    // fractions below easy to work out.
    s->SetValue(1, true);
    EXPECT_TRUE(s->IsEasing());
    eng::Time::SetTimeScale(0);
    Frames(30);
    EXPECT_FLOAT_EQ(slider->value(), 0) << "game time is held";
    // Needed for the rest of the test: with game time held, the loop below would run into its
    // limit of 300 frames.
    eng::Time::SetTimeScale(1);
    Frame();
    const float first = slider->value();
    // 1 - e^(-12/60) of the way in one frame.
    EXPECT_NEAR(first, 1 - std::exp(-12.f / 60.f), 1e-4f);
    int frames = 0;
    // The cap stops a broken easing from hanging the run. Inside the loop the value must stay
    // below 1, so easing has to end in the same frame that reaches the target.
    while (s->IsEasing() && frames < 300) {
        EXPECT_LT(slider->value(), 1.f);
        Frame();
        ++frames;
    }
    EXPECT_FALSE(s->IsEasing());
    // An exact comparison on purpose. Exponential easing leaves e^(-0.2) of the distance after
    // each frame and would not arrive by itself, so the last step has to set the target value.
    EXPECT_EQ(slider->value(), 1.f);
    EXPECT_LT(frames, 60);
}

}  // namespace
}  // namespace cafe::test
