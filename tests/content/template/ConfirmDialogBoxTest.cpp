/*
 * Takes a confirm popup from the object pool, shows it with a callback, presses one of its buttons
 * and checks that the answer arrives and the popup goes back to the pool. The fixture's callback
 * records both the answer and the time scale at that moment, so the order of clean-up and callback
 * can be checked too. Later pops are expected to return the same object, which is how leftovers
 * from an earlier use would show. The time scale is global, so the test that changes it sets it
 * back to 1.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "content/template/TemplateContent.h"
#include "content/ui/ScreenFixture.h"
#include "engine/core/Time.h"
#include "game/template/dialogs/VQPfUIConfirmDialogBox.h"

namespace cafe::test {
namespace {

using Dialog = VQPfUIConfirmDialogBox;
using Style = Dialog::VQButtonStyle;
using Value = Dialog::VQButtonValue;
constexpr auto kType = VQObjectPoolItemType::VQPfUIConfirmDialogBox;

class ConfirmDialogBox : public ScreenTest {
protected:
    void BeforeHub() override { content::RegisterTemplateContent(); }
    // gtest's ASSERT macros need a void function, so a failed pop is reported with EXPECT and
    // handed back as null; callers assert on the result.
    Dialog* Open(Style style, bool pause = false) {
        Dialog* d = Pop<Dialog>(kType);
        EXPECT_NE(d, nullptr);
        if (!d) return nullptr;
        EXPECT_TRUE(d->IsWired());
        d->ShowDialogBox("Confirm", "Do you really want to retry?", style, pause, true, [this](Value v) {
            answers.push_back(v);
            scaleInCallback = eng::Time::timeScale();
        });
        return d;
    }
    // Grows with each answer, so a test that opens the popup repeatedly has to clear it in
    // between.
    std::vector<Value> answers;
    // Empty until the callback has run, which keeps "not called" apart from a scale of 0.
    std::optional<float> scaleInCallback;
};

TEST_F(ConfirmDialogBox, EachStyleShowsItsCaptionsAndAnswersWithItsValues) {
    struct Case {
        Style style;
        const char* ok;
        const char* cancel;  // null: hidden
        // For Button_OK the cancelValue is filler: the loop skips the cancel press when there is
        // no cancel caption.
        Value okValue, cancelValue;
    };
    const Case cases[] = {
        {Style::Button_OK, "OK", nullptr, Value::IDOK, Value::IDOK},
        {Style::Button_OKCancel, "OK", "CANCEL", Value::IDOK, Value::IDCancel},
        {Style::Button_YesNo, "YES", "No", Value::IDYes, Value::IDNo},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.style));
        for (bool pressOk : {true, false}) {
            if (!pressOk && !c.cancel) continue;
            answers.clear();
            Dialog* d = Open(c.style);
            ASSERT_NE(d, nullptr);
            EXPECT_TRUE(d->IsShown());
            EXPECT_EQ(d->TextTitle()->text(), "Confirm");
            EXPECT_TRUE(d->ButtonOK()->IsVisible());
            EXPECT_EQ(d->ButtonOK()->MainTitle(), c.ok);
            EXPECT_EQ(d->ButtonCancel()->IsVisible(), c.cancel != nullptr);
            if (c.cancel) {
                EXPECT_EQ(d->ButtonCancel()->MainTitle(), c.cancel);
            }
            Press(pressOk ? d->ButtonOK() : d->ButtonCancel());
            ASSERT_EQ(answers.size(), 1u);
            EXPECT_EQ(answers[0], pressOk ? c.okValue : c.cancelValue);
            EXPECT_FALSE(d->IsShown());
            // Still 1 in the fifth round, because each round takes out the idle popup and puts the
            // same one back.
            EXPECT_EQ(pool()->IdleCount(kType), 1u) << "back in the pool after the answer";
            Frame();
        }
    }
}

TEST_F(ConfirmDialogBox, ThePauseHoldsGameTimeAndEveryWayOutGivesTheSavedScaleBack) {
    // Not 1, so that restoring the saved scale can be told from resetting to the default.
    eng::Time::SetTimeScale(0.5f);
    Dialog* d = Open(Style::Button_OKCancel, true);
    ASSERT_NE(d, nullptr);
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 0);
    // The pop-in runs on real time while game time is held.
    EXPECT_FLOAT_EQ(d->RootScale()->localScale().x, 0);
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(d->RootScale()->localScale().x, 1);
    Press(d->ButtonCancel());
    ASSERT_TRUE(scaleInCallback.has_value());
    EXPECT_FLOAT_EQ(*scaleInCallback, 0.5f) << "restored before the callback runs";
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 0.5f);

    // A callback that changes the scale is overruled by the clean-up, which restores once more.
    Dialog* again = Pop<Dialog>(kType);
    ASSERT_EQ(again, d);
    // Differs from the first use's 0.5 and from the callback's 0.25, so the final 0.75 can only be
    // the scale saved by this call.
    eng::Time::SetTimeScale(0.75f);
    again->ShowDialogBox(Style::Button_OK, true, false, [](Value) { eng::Time::SetTimeScale(0.25f); });
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 0);
    EXPECT_FLOAT_EQ(again->RootScale()->localScale().x, 1) << "without effect it is full size at once";
    Press(again->ButtonOK());
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 0.75f);
    eng::Time::SetTimeScale(1);
}

TEST_F(ConfirmDialogBox, WithoutACallbackItGoesStraightBackAndAReusedOneShowsEmptyLabels) {
    Dialog* d = Pop<Dialog>(kType);
    ASSERT_NE(d, nullptr);
    // Pause is requested on purpose: with nobody to answer, a held time scale would never be
    // released.
    d->ShowDialogBox("Title", "Message", Style::Button_YesNo, true, true, nullptr);
    EXPECT_FALSE(d->IsShown());
    EXPECT_EQ(pool()->IdleCount(kType), 1u);
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1) << "nothing was paused";
    EXPECT_EQ(d->TextTitle()->text(), "");

    // Fills the title and message, so the reuse below proves that old texts are cleared.
    Dialog* shown = Open(Style::Button_OK);
    ASSERT_EQ(shown, d);
    Press(shown->ButtonOK());
    Dialog* reused = Pop<Dialog>(kType);
    ASSERT_EQ(reused, d);
    reused->ShowDialogBox(Style::Button_OKCancel, false, false, [](Value) {});
    EXPECT_TRUE(reused->IsShown());
    EXPECT_EQ(reused->TextTitle()->text(), "");
    EXPECT_EQ(reused->TextDescription()->text(), "");
    // A style the popup does not know leaves the buttons as they are.
    reused->ShowDialogBox(Style(7), false, false, [](Value) {});
    EXPECT_TRUE(reused->ButtonCancel()->IsVisible());
    EXPECT_EQ(reused->ButtonCancel()->MainTitle(), "CANCEL");
}

TEST_F(ConfirmDialogBox, AClickWithNoCallbackStoredIsIgnored) {
    Dialog* d = Pop<Dialog>(kType);
    ASSERT_NE(d, nullptr);
    Press(d->ButtonOK());
    EXPECT_EQ(pool()->IdleCount(kType), 0u) << "still out: nothing was asked";
}

}  // namespace
}  // namespace cafe::test
