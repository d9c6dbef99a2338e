/*
 * Drives a spinning multiplier chooser, either with simulated frames or with direct factor calls,
 * then reads back the picker position, the picked index, the multiplier and the label scales. The
 * Designer specialisation fills the component's fields and forwards to its factor callback, while
 * the fixture's Make builds the rects, labels and items it needs. A factor from 0 to 1 runs along
 * the path between two rects, and the item nearest to it supplies the multiplier. Tests that look
 * at a spin run one Frame first and count their timing from there.
 */
#include <gtest/gtest.h>

#include "engine/core/Templates.h"
#include "engine/ui/UITestSupport.h"
#include "game/template/widgets/VQPfUIChooseMultiplierHorizontal.h"

// The tag is declared right here and never defined, as only its name is needed. A tag of its own
// gives this specialisation a type distinct from the Designers of other tests.
template <>
struct eng::Designer<struct ChooserTestTag> {
    using C = cafe::VQPfUIChooseMultiplierHorizontal;
    static void Set(C& c, eng::Transform* picker, eng::Transform* from, eng::Transform* to,
                    std::vector<C::VQPickerItem> items, eng::AnimationCurve curve, bool autoStart) {
        c._picker = picker;
        c._pickerPosFrom = from;
        c._pickerPosTo = to;
        c._pickerItemInfo = std::move(items);
        c._curveMovePattern = std::move(curve);
        c._autoStart = autoStart;
    }
    static void Factor(C& c, float f) { c._OnSpinFactorChanged(f); }
};

namespace cafe::test {
namespace {

using C = VQPfUIChooseMultiplierHorizontal;
using D = eng::Designer<ChooserTestTag>;

class Chooser : public eng::test::UITest {
protected:
    // Items along a 400-unit path from x = -200 to 200.
    C* Make(std::vector<float> multipliers, eng::AnimationCurve curve = eng::AnimationCurve::Linear(0, 0, 1, 1),
            bool autoStart = true) {
        // The scope stays open until Make returns, so D::Set fills the component's fields before
        // it closes.
        eng::BuildScope scope;
        auto* rt = eng::UIFactory::CreateRect("Chooser", root(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {500, 200});
        from = eng::UIFactory::CreateRect("From", rt, {0.5f, 0.5f}, {0.5f, 0.5f}, {-200, 50}, {10, 10});
        to = eng::UIFactory::CreateRect("To", rt, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 50}, {10, 10});
        picker = eng::UIFactory::CreateRect("Picker", rt, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 50}, {20, 20});
        labels.clear();
        std::vector<C::VQPickerItem> items;
        for (float m : multipliers) {
            labels.push_back(eng::UIFactory::CreateText("Label", rt, "?", 30, {0, 0}, {80, 40}));
            items.push_back({labels.back(), m});
        }
        chooser = rt->gameObject()->AddComponent<C>();
        D::Set(*chooser, picker, from, to, std::move(items), std::move(curve), autoStart);
        return chooser;
    }
    // Distance from the start rect, so a factor f should give 400 * f whatever the position of the
    // chooser itself.
    float PickerX() const { return picker->position().x - from->position().x; }
    eng::RectTransform *from = nullptr, *to = nullptr, *picker = nullptr;
    std::vector<eng::Text*> labels;
    C* chooser = nullptr;
};

TEST(ChooserIndex, TheNearestItemRoundsHalvesUpAndClampsAtTheEnds) {
    struct Case {
        float factor;
        int count;
        int index;
    };
    // The factor is clamped to 0..1, scaled by count - 1 and rounded: 0.125 of 5 items gives 0.125
    // * 4 = 0.5, which goes up to 1, while 0.1 gives 0.4 and stays at 0. A count of zero has no
    // valid index and yields -1.
    for (const Case& c : {Case{0.5f, 5, 2}, Case{0.125f, 5, 1}, Case{0.1f, 5, 0}, Case{-0.2f, 5, 0},
                          Case{1.3f, 5, 4}, Case{1.f, 5, 4}, Case{0.f, 5, 0}, Case{0.7f, 1, 0},
                          Case{0.5f, 0, -1}, Case{0.5f, 2, 1}, Case{0.49f, 2, 0}}) {
        SCOPED_TRACE(std::to_string(c.factor) + " of " + std::to_string(c.count));
        EXPECT_EQ(C::NearestIndex(c.factor, c.count), c.index);
    }
}

TEST_F(Chooser, LabelsShowTheirMultiplierWithAtMostOneDecimal) {
    Make({2, 1.5f, 1.25f, 10});
    EXPECT_EQ(labels[0]->text(), "x2");
    EXPECT_EQ(labels[1]->text(), "x1.5");
    EXPECT_EQ(labels[2]->text(), "x1.3") << "half away from zero";
    EXPECT_EQ(labels[3]->text(), "x10");
}

TEST_F(Chooser, TheFactorMovesThePickerAndEnlargesTheLabelUnderIt) {
    // Automatic spinning is off, so the factors passed in by hand are not overwritten by a running
    // spin.
    Make({1, 2, 3, 4, 5}, eng::AnimationCurve::Linear(0, 0, 1, 1), false);
    Frame();
    struct Case {
        float factor;
        float x;
        int picked;
    };
    for (const Case& c : {Case{0.5f, 200, 2}, Case{0.125f, 50, 1}, Case{-0.2f, 0, 0}, Case{1.3f, 400, 4}}) {
        SCOPED_TRACE(c.factor);
        D::Factor(*chooser, c.factor);
        EXPECT_NEAR(PickerX(), c.x, 1e-3f);
        EXPECT_EQ(chooser->PickedIndex(), c.picked);
        EXPECT_FLOAT_EQ(chooser->GetCurrentMultiplier(), float(c.picked + 1));
        // The cases share one chooser, so this also proves that the label enlarged by the previous
        // case has shrunk again.
        for (int i = 0; i < 5; ++i)
            EXPECT_FLOAT_EQ(labels[size_t(i)]->transform()->localScale().x, i == c.picked ? 1.3f : 1.f);
    }
}

TEST_F(Chooser, SpinsOnGameTimeAndASnapshotFreezesIt) {
    Make({1, 2, 3, 4, 5});
    std::vector<float> heard;
    chooser->OnMultiplierChanged = [&](float m) { heard.push_back(m); };
    Frame();
    EXPECT_TRUE(chooser->IsSpinning());
    Frames(30);  // half a spin of a linear curve
    // The tolerance cannot change the pick: 0.48 to 0.52 times 4 is 1.92 to 2.08, which rounds to
    // index 2, the item worth 3.
    EXPECT_NEAR(chooser->CurrentFactor(), 0.5f, 0.02f);
    EXPECT_FLOAT_EQ(chooser->TakeSnapShot(), 3);
    EXPECT_FALSE(chooser->IsSpinning());
    const size_t calls = heard.size();
    EXPECT_GE(calls, 30u);
    EXPECT_FLOAT_EQ(heard.back(), 3);
    Frames(20);
    EXPECT_EQ(heard.size(), calls) << "paused: no factor, no report";
    EXPECT_FLOAT_EQ(chooser->GetCurrentMultiplier(), 3);
    chooser->ResumeSpin();
    // The 30 frames before the snapshot and these 60 make about 1.5 seconds on a one-second curve,
    // so the factor rests at 1 and the last item is picked.
    Frames(60);  // past the end of a clamped curve
    EXPECT_EQ(chooser->PickedIndex(), 4);
    chooser->StartSpin();
    EXPECT_FLOAT_EQ(chooser->Elapsed(), 0);
    for (eng::Text* t : labels)
        EXPECT_FLOAT_EQ(t->transform()->localScale().x, 1) << "every label back to 1";
    EXPECT_EQ(chooser->PickedIndex(), 4) << "the remembered item stays";
    chooser->StopSpin();
    EXPECT_FALSE(chooser->IsSpinning());
    EXPECT_FLOAT_EQ(chooser->Elapsed(), 0);
}

TEST_F(Chooser, APingPongCurveBringsThePickerBack) {
    eng::AnimationCurve curve = eng::AnimationCurve::Linear(0, 0, 1, 1);
    curve.SetPostWrapMode(eng::WrapMode::PingPong);
    Make({2, 3, 5, 3, 2}, curve);
    Frame();
    Frames(60);
    // One frame moves the picker 400 / 60, about 6.7 units, so a margin of 10 allows for being one
    // frame early or late.
    EXPECT_NEAR(PickerX(), 400, 10);
    Frames(60);
    EXPECT_NEAR(PickerX(), 0, 10) << "two seconds: back at the start";
}

TEST_F(Chooser, WithoutUsableItemsItIsQuietAndPaysNothing) {
    Make({});
    Frames(3);
    EXPECT_FLOAT_EQ(chooser->TakeSnapShot(), 0);
    {
        eng::BuildScope scope;
        auto* rt = eng::UIFactory::CreateRect("Broken", root(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {500, 200});
        auto* label = eng::UIFactory::CreateText("Label", rt, "?", 30, {0, 0}, {80, 40});
        chooser = rt->gameObject()->AddComponent<C>();
        // An item without a label makes the whole list unusable.
        D::Set(*chooser, rt, rt, rt, {{label, 2}, {nullptr, 3}}, eng::AnimationCurve::Linear(0, 0, 1, 1), true);
    }
    Frames(3);
    // The usable first item is dropped as well, so its multiplier of 2 can never be paid out.
    EXPECT_TRUE(chooser->PickerItems().empty());
    EXPECT_FLOAT_EQ(chooser->GetCurrentMultiplier(), 0);
}

}  // namespace
}  // namespace cafe::test
