/*
 * Takes two kinds of pooled text effects from the hub, an inform message and a money earning text,
 * and follows them frame by frame from the start to their return to the pool. SetUp builds the hub
 * and registers a code-made template for each kind; TearDown unregisters both. The Inform helper
 * takes, fills and starts a message in one call, while Earning only takes, so that its tests can
 * look at the item or change it before the start. Messages share one static last-shown time, by
 * which a message that follows too soon is dropped.
 */
#include <gtest/gtest.h>

#include "TestHub.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIFactory.h"
#include "game/core/pool/ObjectPoolItemType.h"
#include "game/core/fx/VQPfUIEffectInformMessage.h"
#include "game/core/fx/VQPfUIEffectMoneyEarningText.h"
#include "game/data/archive/framework/ArchivePaths.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

template <>
struct eng::Designer<struct PooledMessagesTestTag> {
    // Takes the shared pool item base, so one function serves both effect classes.
    static void Stamp(cafe::VQObjectPoolItemBase& item, cafe::VQObjectPoolItemType type) {
        item._objectItemType = type;
    }
    static void Inform(cafe::VQPfUIEffectInformMessage& m, eng::RectTransform* from, eng::RectTransform* frame,
                       eng::Text* text) {
        m._posFrom = from;
        m._imageFrame = frame;
        m._text = text;
    }
    // The text may be null: one test calls this again on a taken item to remove its label.
    static void Earning(cafe::VQPfUIEffectMoneyEarningText& e, eng::RectTransform* part, eng::Text* text) {
        e._pivotMove = part;
        e._text = text;
    }
};

namespace cafe {
namespace {

using D = eng::Designer<PooledMessagesTestTag>;
using P = VQObjectPoolItemType;
// Exact binary frames, so sums of them are exact.
constexpr double kStep = 1.0 / 64.0;

class PooledMessagesTest : public eng::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        eng::Screen::SetSize(1920, 1080);
        ArchivePaths::SetRoot(dir.Path().string());
        hub = test::BuildTestHub();
        // This static outlives a test, so a message shown by an earlier test could cause the first
        // one here to be dropped. A time 1000 s before zero is far outside the gap.
        VQPfUIEffectInformMessage::LastShownRealTime = -1000.0;
        eng::Templates::Register(ObjectPoolItemTypes::PathOf(P::VQPfUIEffectInformMessage), [](eng::Transform* parent) {
            eng::Canvas* canvas = eng::UIFactory::CreateCanvas("Inform", parent);
            // Anchored at the top centre and 216 units down, a fifth of the 1080 height set above.
            auto* from = eng::UIFactory::CreateRect("From", canvas->transform(), {0.5f, 1}, {0.5f, 1}, {0, -216}, {0, 0});
            auto* frame = eng::UIFactory::CreateRect("Frame", canvas->transform(), {0.5f, 1}, {0.5f, 1}, {0, 0},
                                                     {400, 90});
            auto* text = eng::UIFactory::CreateText("Text", frame, "", 56, {0, 0}, {400, 90});
            auto* m = canvas->gameObject()->AddComponent<VQPfUIEffectInformMessage>();
            D::Inform(*m, from, frame, text);
            D::Stamp(*m, P::VQPfUIEffectInformMessage);
            return canvas->gameObject();
        });
        eng::Templates::Register(ObjectPoolItemTypes::PathOf(P::VQPfUIEffectMoneyEarningText),
                                 [](eng::Transform* parent) {
                                     eng::Canvas* canvas = eng::UIFactory::CreateCanvas("Earning", parent);
                                     auto* part = eng::UIFactory::CreateRect("Part", canvas->transform(), {0.5f, 0.5f},
                                                                             {0.5f, 0.5f}, {0, 0}, {300, 56});
                                     // The text is a child of the part, so it travels along when
                                     // the effect moves the part.
                                     auto* text = eng::UIFactory::CreateText("Text", part, "", 40, {0, 0}, {300, 56});
                                     auto* e = canvas->gameObject()->AddComponent<VQPfUIEffectMoneyEarningText>();
                                     D::Earning(*e, part, text);
                                     D::Stamp(*e, P::VQPfUIEffectMoneyEarningText);
                                     return canvas->gameObject();
                                 });
    }
    // Test builders must not outlive the test: the paths go back to unregistered.
    static void ForgetTemplates() {
        // Lists the types registered in SetUp; a template added there needs its type here as well.
        for (P t : {P::VQPfUIEffectInformMessage, P::VQPfUIEffectMoneyEarningText})
            eng::Templates::Register(ObjectPoolItemTypes::PathOf(t), {});
    }
    void TearDown() override {
        ForgetTemplates();
        EngineTest::TearDown();
    }
    // The returned message may already be back in the pool, because a start that comes too soon
    // drops it at once. Callers check IsShowing before they rely on it.
    VQPfUIEffectInformMessage* Inform(const char* text) {
        auto* m = hub->ObjectPool()->PopupObject<VQPfUIEffectInformMessage>(P::VQPfUIEffectInformMessage, nullptr);
        m->SetMessage(text);
        m->StartEffect(0);
        return m;
    }
    VQPfUIEffectMoneyEarningText* Earning() {
        return hub->ObjectPool()->PopupObject<VQPfUIEffectMoneyEarningText>(P::VQPfUIEffectMoneyEarningText,
                                                                            nullptr);
    }
    // Converts to whole frames. Adding 0.5 before the cut to int keeps a quotient that lands just
    // below a whole number from losing a frame. The times used in these tests are multiples of
    // 1/64, so 0.375 s is exactly 24 frames.
    static void Seconds(double s) { Frames(int(s / kStep + 0.5), kStep); }
    test::TempDir dir;
    Managers* hub = nullptr;
};

TEST_F(PooledMessagesTest, ASecondMessageInTheSameFrameIsDroppedAndAThirdAfterHalfASecondShows) {
    VQPfUIEffectInformMessage* first = Inform("first");
    // No frame has run since the first start, so no time has passed. The message is dropped and is
    // back in the pool when the call returns.
    VQPfUIEffectInformMessage* second = Inform("second");
    EXPECT_TRUE(first->IsShowing());
    EXPECT_FALSE(second->IsShowing());
    EXPECT_TRUE(second->IsObjectPooled());
    Seconds(0.375);  // still inside the gap of the first
    EXPECT_FALSE(Inform("dropped too")->IsShowing());
    Seconds(0.25);  // 0.625 s after the first shown one: shown, though one was dropped between
    // Only 0.25 s after the dropped one. Had that one moved the last-shown time, this message
    // would be dropped too.
    VQPfUIEffectInformMessage* third = Inform("third");
    EXPECT_TRUE(third->IsShowing());
    EXPECT_TRUE(first->IsShowing()) << "shown messages overlap";
    // The first message is still out, so the pool has to supply another object.
    EXPECT_NE(third, first);
}

TEST_F(PooledMessagesTest, AMessagePopsHoldsAndRisesThenGoesBackWithItsDefaultsRestored) {
    VQPfUIEffectInformMessage* m = Inform("Hello");
    // The message is already started here, so these setters work on a running effect. Zero is
    // raised to a minimum of 0.01.
    m->SetShowingDuration(0);
    EXPECT_FLOAT_EQ(m->ShowingDuration(), 0.01f);
    m->SetShowingDuration(1);
    // A size of -1 selects the default of 56.
    m->SetFontSize(-1);
    EXPECT_FLOAT_EQ(m->FontSize(), 56.f);
    m->SetFontSize(30);
    m->SetTextColor(eng::Color::Red());
    eng::RectTransform* frame = m->Frame();
    EXPECT_FALSE(frame->gameObject()->activeSelf()) << "hidden until the next frame";
    Frame(kStep);
    ASSERT_TRUE(frame->gameObject()->activeSelf());
    // The first visible frame is near the start of the pop, so the scale is still small.
    EXPECT_LT(frame->localScale().x, 0.2f);
    Seconds(0.25);
    EXPECT_NEAR(frame->localScale().x, 1.f, 1e-3f);
    // Taken once the pop is over, as the base line for both the hold and the rise.
    const float held = frame->localPosition().y;
    Seconds(1.0);
    EXPECT_NEAR(frame->localPosition().y, held, 1e-3f) << "holds for its showing time";
    // 94 frames, which makes 175 since the start. The whole run is 1 + 16 + 64 + 96 = 177 frames,
    // so the message is two frames from its end and has covered most of its 256 unit rise.
    Seconds(1.5 - 2 * kStep);
    EXPECT_TRUE(m->IsShowing());
    EXPECT_GT(frame->localPosition().y, held + 200);
    // Brings the count to 178, one frame past the end.
    Seconds(3 * kStep);  // one frame + 0.25 + 1 + 1.5 s in all
    EXPECT_FALSE(m->IsShowing());
    EXPECT_TRUE(m->IsObjectPooled());
    EXPECT_FALSE(frame->gameObject()->activeSelf());
    // The return itself restores these values; no new take happens in between. Size and colour
    // were changed above, so they show a real reset.
    EXPECT_FLOAT_EQ(m->FontSize(), 56.f);
    EXPECT_EQ(m->TextColor(), eng::Color::White());
    EXPECT_EQ(m->Message(), "");
    EXPECT_FLOAT_EQ(m->ShowingDuration(), 1.f);
    EXPECT_FLOAT_EQ(m->MoveUpDuration(), 1.5f);
    EXPECT_FLOAT_EQ(m->MoveUpOffset(), 256.f);
}

TEST_F(PooledMessagesTest, AShownMessageHoldsStillWhileTimeIsFrozen) {
    VQPfUIEffectInformMessage* m = Inform("Paused");
    // One frame makes the message visible before time stops, so the freeze catches it early in its
    // pop.
    Frame(kStep);
    eng::Time::SetTimeScale(0);
    // Frames still run, but scaled time stands still. 5 s is longer than the whole effect, so an
    // effect driven by real time would be over by now.
    Seconds(5);
    EXPECT_TRUE(m->IsShowing());
    EXPECT_LT(m->Frame()->localScale().x, 0.2f);
    eng::Time::SetTimeScale(1);
    // What is left is about 2.75 s of pop, hold and rise, so 3 s is enough to finish it.
    Seconds(3);
    EXPECT_FALSE(m->IsShowing());
}

TEST_F(PooledMessagesTest, AnEarningTextIsPlacedAtTheEndOfTheFrameMovesFivePercentAndIsBackAtOnePointThree) {
    struct Case {
        bool moveDown;
        // Five percent of the 1080 screen height is 54; moving down only turns the sign.
        float dy;
    } cases[] = {{false, 54.f}, {true, -54.f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.moveDown ? "loss" : "gain");
        VQPfUIEffectMoneyEarningText* t = Earning();
        eng::RectTransform* part = t->MovingPart();
        EXPECT_FALSE(part->gameObject()->activeSelf()) << "a take hides it";
        t->StartEffect(c.moveDown ? "-$40" : "+$12.5", c.moveDown ? eng::Color::Red() : eng::Color::Green(),
                       {600, 500, 0}, c.moveDown);
        // The start does not show the text yet. It appears with its placement at the end of the
        // frame, so it is not seen at an old place.
        EXPECT_FALSE(part->gameObject()->activeSelf());
        Frame(kStep);
        ASSERT_TRUE(part->gameObject()->activeSelf());
        // The height has a margin of 1 unit for movement that this frame may already contain. The
        // x check is tight because the text travels only up or down.
        EXPECT_NEAR(part->position().y, 500.f, 1.f);
        EXPECT_NEAR(part->position().x, 600.f, 1e-3f);
        Seconds(1.0);
        EXPECT_NEAR(part->position().y, 500.f + c.dy, 0.5f);
        eng::Text* label = t->GetComponentInChildren<eng::Text>();
        // The fade changes the label's alpha, so alpha is set to 1 before the colours are
        // compared.
        EXPECT_EQ(label->color().WithAlpha(1), c.moveDown ? eng::Color::Red() : eng::Color::Green());
        // 1 + 64 + 8 = 73 frames, about 1.14 s: the text is part way through its fade.
        Seconds(0.125);
        EXPECT_GT(label->alpha(), 0.f);
        EXPECT_LT(label->alpha(), 1.f);
        // 81 frames, about 1.27 s.
        Seconds(0.125);
        EXPECT_TRUE(t->IsShowing()) << "still out until 1.3 s";
        // 85 frames, about 1.33 s. The end at 1.3 s falls at 83.2 frames, so it has passed.
        Seconds(0.0625);
        EXPECT_FALSE(t->IsShowing());
        EXPECT_TRUE(t->IsObjectPooled());
        EXPECT_EQ(label->text(), "");
    }
}

TEST_F(PooledMessagesTest, AStartedEarningTextStaysWhereItIsWhileTimeIsFrozen) {
    VQPfUIEffectMoneyEarningText* t = Earning();
    t->StartEffect("+5", eng::Color::Green(), {300, 300, 0}, false);
    Frame(kStep);
    eng::Time::SetTimeScale(0);
    // Read after the frame that places the text; before that the part is still hidden and not at
    // its start point.
    const float y = t->MovingPart()->position().y;
    Seconds(3);
    EXPECT_FLOAT_EQ(t->MovingPart()->position().y, y);
    EXPECT_TRUE(t->IsShowing());
    eng::Time::SetTimeScale(1);
    // Longer than the full 1.3 s run, so the rest must finish once time moves again.
    Seconds(1.5);
    EXPECT_FALSE(t->IsShowing());
}

TEST_F(PooledMessagesTest, AnEarningTextWithoutALabelDoesNothingAndStaysTaken) {
    VQPfUIEffectMoneyEarningText* t = Earning();
    // Keeps the moving part and clears only the label.
    D::Earning(*t, t->MovingPart(), nullptr);
    t->StartEffect("+1", eng::Color::Green(), {0, 0, 0}, false);
    // Well past the usual 1.3 s. Nothing was started, so there is no end to bring the item back,
    // and it stays with whoever took it.
    Seconds(3);
    EXPECT_FALSE(t->IsShowing());
    EXPECT_FALSE(t->IsObjectPooled());
}

}  // namespace
}  // namespace cafe
