/*
 * Steps a text reveal frame by frame and compares the label's exact markup. A run starts with a
 * wait of 0.2 s, then shows the text unit by unit, with the unseen rest wrapped in a transparent
 * colour tag, and ends with one completion callback. Frame counts are worked out from a fixed
 * step, so a change to the wait or to the default period means working them out again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UITestSupport.h"
#include "game/core/fx/VQTextEffectShowUp.h"

template <>
struct eng::Designer<struct TextEffectTestTag> {
    static void Label(cafe::VQTextEffectShowUp& e, eng::Text* t, cafe::VQTextEffectShowUp::VQTextSplitMethod m) {
        e._text = t;
        e._splitMethod = m;
    }
};

namespace cafe::test {
namespace {

using Split = VQTextEffectShowUp::VQTextSplitMethod;
// A power of two is exact in binary, so adding up steps brings no rounding error near the time
// limits.
constexpr double kStep = 1.0 / 64.0;
const std::string kClear = "<color=#00000000>";

class TextEffectShowUp : public eng::test::UITest {
protected:
    // The build scope is still open when the label and split method are assigned, and the tests
    // find the label already emptied on return. Each call also points the fixture's label at the
    // newest text.
    VQTextEffectShowUp* Make(bool withLabel = true, Split split = Split::Word) {
        eng::BuildScope scope;
        eng::Text* t = eng::UIFactory::CreateText("Text", root(), "Left over", 40, {0, 0}, {800, 200});
        auto* e = t->gameObject()->AddComponent<VQTextEffectShowUp>();
        if (withLabel) eng::Designer<TextEffectTestTag>::Label(*e, t, split);
        label = t;
        return e;
    }
    eng::Text* label = nullptr;
};

// Splitting by word treats each space as a boundary, so the double space in "Serve  now" makes an
// empty unit between the words: three steps, not two.
TEST_F(TextEffectShowUp, UnitsAppearOneAFrameAtMostWithTheRestKeptTransparent) {
    struct Case {
        Split split;
        std::string text;
        std::vector<std::string> shown;
    };
    const Case cases[] = {
        {Split::Word,
         "Serve  now",
         {"Serve" + kClear + "  now</color>", "Serve " + kClear + " now</color>", "Serve  now"}},
        {Split::Character, "abc", {"a" + kClear + "bc</color>", "ab" + kClear + "c</color>", "abc"}},
    };
    for (const Case& c : cases) {
        VQTextEffectShowUp* e = Make(true, c.split);
        EXPECT_EQ(label->text(), "") << "emptied at creation";
        int done = 0;
        e->StartEffect(c.text, [&done] { ++done; });
        EXPECT_EQ(e->Status(), VQTextEffectShowUp::_VQStatus::InitialDelay);
        Frames(12, kStep);  // 0.1875 s of the 0.2 s wait
        EXPECT_EQ(label->text(), "");
        // Frames of 1/64 s are shorter than three periods but longer than one: one unit each.
        std::vector<std::string> seen;
        // The limit of 20 frames ends the loop if a run never completes. A text equal to the last
        // one is not stored again, since a frame may pass without a new unit.
        for (int i = 0; i < 20 && done == 0; ++i) {
            Frame(kStep);
            if (!label->text().empty() && (seen.empty() || seen.back() != label->text()))
                seen.push_back(label->text());
        }
        EXPECT_EQ(seen, c.shown);
        EXPECT_EQ(done, 1);
        EXPECT_EQ(e->Status(), VQTextEffectShowUp::_VQStatus::None);
        Frames(5, kStep);
        EXPECT_EQ(done, 1);
    }
}

TEST_F(TextEffectShowUp, ThePeriodIsResetByAStartAndAPeriodOfZeroShowsEverythingAtOnce) {
    VQTextEffectShowUp* e = Make();
    // Has no lasting effect: the start below puts the period back to 0.02 s, so a custom period
    // must be set after StartEffect.
    e->SetTextShowUpPeriod(1);
    int done = 0;
    e->StartEffect("one two three", [&done] { ++done; });
    EXPECT_FLOAT_EQ(e->GetTextShowUpPeriod(), 0.02f);
    e->SetTextShowUpPeriod(0);
    // Thirteen steps are 0.203 s, just past the wait, yet nothing shows; the units come with the
    // next frame.
    Frames(13, kStep);
    EXPECT_EQ(done, 0);
    Frame(kStep);
    EXPECT_EQ(label->text(), "one two three");
    EXPECT_EQ(done, 1);

    // A long period set after the start applies to that run.
    VQTextEffectShowUp* slow = Make();
    int slowDone = 0;
    slow->StartEffect("a b", [&slowDone] { ++slowDone; });
    slow->SetTextShowUpPeriod(0.5f);
    // The first unit is due after 0.2 + 0.5 = 0.7 s. Forty-four steps make 0.6875 s, still too
    // early; two more make 0.71875 s.
    Frames(13 + 31, kStep);
    EXPECT_EQ(label->text(), "");
    Frames(2, kStep);
    EXPECT_EQ(label->text(), "a" + kClear + " b</color>");
}

// The callback fires inside StartEffect in both cases, before any frame runs. Without a label the
// effect has no text to clear, so "Left over" stays.
TEST_F(TextEffectShowUp, AnEmptyTextOrAMissingLabelCompletesAtOnceAndShowsNothing) {
    int done = 0;
    VQTextEffectShowUp* e = Make();
    e->StartEffect("", [&done] { ++done; });
    EXPECT_EQ(done, 1);
    EXPECT_EQ(label->text(), "");
    Make(false)->StartEffect("Hello there", [&done] { ++done; });
    EXPECT_EQ(done, 2);
    EXPECT_EQ(label->text(), "Left over");
    Frames(30, kStep);
    EXPECT_EQ(done, 2);

    // A clean-up mid-run drops the callback.
    VQTextEffectShowUp* c = Make();
    c->StartEffect("x y", [&done] { ++done; });
    // Fourteen steps are about 0.219 s, past the wait, so the clean-up meets a run in progress. It
    // must also empty the label.
    Frames(14, kStep);
    c->Cleanup();
    Frames(30, kStep);
    EXPECT_EQ(done, 2);
    EXPECT_EQ(label->text(), "");
}

}  // namespace
}  // namespace cafe::test
