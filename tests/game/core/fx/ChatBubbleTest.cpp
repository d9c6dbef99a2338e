/*
 * Takes a chat bubble from the hub's object pool, starts its effect and steps the engine in 1/64 s
 * frames to see it fade, finish, call back and return. SetUp registers a builder that makes the
 * bubble's canvas in code and wires the parts into the component, and this must happen before the
 * first take. TearDown removes the builder again. The remaining tests look at the size of the
 * frame, the track of the arrow, delayed placement and which settings a new take puts back.
 */
#include <gtest/gtest.h>

#include <vector>

#include "TestHub.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIFactory.h"
#include "game/core/pool/ObjectPoolItemType.h"
#include "game/core/fx/VQPfUIEffectChatDialog.h"
#include "game/data/archive/framework/ArchivePaths.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

template <>
struct eng::Designer<struct ChatBubbleTestTag> {
    static void Wire(cafe::VQPfUIEffectChatDialog& d, eng::RectTransform* pivot, eng::Image* frame, eng::Image* arrow,
                     eng::RectTransform* left, eng::RectTransform* right, eng::Text* text) {
        d._pivotMove = pivot;
        d._imageChatFrame = frame;
        d._imageChatFrameArrow = arrow;
        d._posBottomLeft = left;
        d._posBottomRight = right;
        d._text = text;
        // Matches the type that the template path is looked up with and that Take asks the pool
        // for.
        d._objectItemType = cafe::VQObjectPoolItemType::VQPfUIEffectChatDialog;
    }
};

namespace cafe {
namespace {

using P = VQObjectPoolItemType;
// 1/64 is exact in binary, so summed frame times pick up no rounding error: 0.25 s is exactly 16
// frames.
constexpr double kStep = 1.0 / 64.0;

class ChatBubbleTest : public eng::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // A fixed size, set before a canvas is made, so that points such as {700, 400} lie inside
        // a known screen.
        eng::Screen::SetSize(1920, 1080);
        ArchivePaths::SetRoot(dir.Path().string());
        hub = test::BuildTestHub();
        // The builder runs when the template is instantiated, not here. It captures nothing, so it
        // holds no pointer into the fixture.
        eng::Templates::Register(ObjectPoolItemTypes::PathOf(P::VQPfUIEffectChatDialog), [](eng::Transform* parent) {
            eng::Canvas* canvas = eng::UIFactory::CreateCanvas("Bubble", parent);
            auto* pivot = eng::UIFactory::CreateRect("Pivot", canvas->transform(), {0.5f, 0.5f}, {0.5f, 0.5f},
                                                     {0, 0}, {0, 0});
            eng::Image* frame = eng::UIFactory::CreateImage("Frame", pivot, {0, 60}, {200, 80});
            // Both ends of the arrow's track are anchored to the frame's lower corners, 20 units
            // in, so they follow the frame when it is resized to its text. A frame 200 wide leaves
            // 160 between them.
            auto* left = eng::UIFactory::CreateRect("Left", frame->transform(), {0, 0}, {0, 0}, {20, 0}, {0, 0});
            auto* right = eng::UIFactory::CreateRect("Right", frame->transform(), {1, 0}, {1, 0}, {-20, 0}, {0, 0});
            eng::Image* arrow = eng::UIFactory::CreateImage("Arrow", frame->transform(), {0, 0}, {32, 32});
            eng::Text* text = eng::UIFactory::CreateText("Text", frame->transform(), "", 40, {0, 0}, {0, 0});
            auto* d = canvas->gameObject()->AddComponent<VQPfUIEffectChatDialog>();
            eng::Designer<ChatBubbleTestTag>::Wire(*d, pivot, frame, arrow, left, right, text);
            return canvas->gameObject();
        });
    }
    // Test builders must not outlive the test: the paths go back to unregistered.
    static void ForgetTemplates() {
        for (P t : {P::VQPfUIEffectChatDialog})
            eng::Templates::Register(ObjectPoolItemTypes::PathOf(t), {});
    }
    void TearDown() override {
        ForgetTemplates();
        EngineTest::TearDown();
    }
    VQPfUIEffectChatDialog* Take() {
        return hub->ObjectPool()->PopupObject<VQPfUIEffectChatDialog>(P::VQPfUIEffectChatDialog, nullptr);
    }
    // Rounds to the nearest whole frame, so a time can come out slightly off: 0.3 s is 19.2 frames
    // and runs as 19, while 1.2 s is 76.8 and runs as 77.
    static void Seconds(double s) { Frames(int(s / kStep + 0.5), kStep); }
    test::TempDir dir;
    Managers* hub = nullptr;
};

TEST_F(ChatBubbleTest, FadesInHoldsFadesOutAndIsBackAtOnePointSixWithItsCallback) {
    VQPfUIEffectChatDialog* b = Take();
    b->SetMessage("Coming soon");
    int completed = 0;
    b->StartEffect(0, [&] { ++completed; });
    // Read before a frame has run: the start itself makes the bubble transparent, so it can't
    // flash up at full strength.
    EXPECT_FLOAT_EQ(b->Frame()->alpha(), 0.f);
    Seconds(0.25);
    EXPECT_FLOAT_EQ(b->Frame()->alpha(), 1.f);
    EXPECT_FLOAT_EQ(b->Label()->alpha(), 1.f);
    // 1.25 s in total, where the fade-out has begun but not ended; hence the arrow's alpha lies
    // strictly between 0 and 1.
    Seconds(1.0);
    EXPECT_GT(b->Arrow()->alpha(), 0.f);
    EXPECT_LT(b->Arrow()->alpha(), 1.f);
    // 16 + 64 + 19 = 99 frames, or about 1.547 s, still short of the end.
    Seconds(0.3);  // 1.55 s
    EXPECT_TRUE(b->IsShowing());
    EXPECT_EQ(completed, 0);
    // Four more frames make 103, or about 1.609 s. The end at 1.6 s falls at 102.4 frames, so the
    // 103rd is the first to pass it.
    Seconds(0.0625);  // past 1.6 s
    EXPECT_FALSE(b->IsShowing());
    EXPECT_TRUE(b->IsObjectPooled());
    EXPECT_EQ(completed, 1);
}

TEST_F(ChatBubbleTest, TheFrameFitsTheTextAndTheArrowIsClampedToItsTrack) {
    VQPfUIEffectChatDialog* b = Take();
    b->SetMessage("A longer line of text");
    const eng::Vector2 size = b->GetDialogFrameSize();
    // The frame is the text's preferred size plus 48 on each axis.
    EXPECT_NEAR(size.x, b->Label()->preferredWidth() + 48, 0.01f);
    EXPECT_NEAR(size.y, b->Label()->preferredHeight() + 48, 0.01f);
    // Guards the two checks above, which would also hold for a text that measured as nothing.
    EXPECT_GT(size.x, 48);
    const eng::Transform* arrow = b->Arrow()->transform();
    const eng::Transform* left = b->Frame()->transform()->Find("Left");
    const eng::Transform* right = b->Frame()->transform()->Find("Right");
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
    struct Case {
        float ratio;
        // The share expected after clamping: 1.5 ends at 1, -2 ends at 0, and 0.25 is already in
        // range.
        float share;  // of the way from the left end to the right one
    } cases[] = {{1.5f, 1.f}, {-2.f, 0.f}, {0.25f, 0.25f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ratio);
        b->SetChatArrowPositionRatio(c.ratio);
        // Straight interpolation between the two ends. With ends at -80 and 80, a share of 0.25
        // gives -80 + 160 * 0.25 = -40.
        const float x = left->localPosition().x + (right->localPosition().x - left->localPosition().x) * c.share;
        EXPECT_NEAR(arrow->localPosition().x, x, 1e-3f);
    }
}

TEST_F(ChatBubbleTest, ATakenBubbleHasItsDefaultsWhateverItsLastUseSet) {
    VQPfUIEffectChatDialog* b = Take();
    // A size of -1 selects the default of 40.
    b->SetFontSize(-1);
    EXPECT_FLOAT_EQ(b->FontSize(), 40.f);
    b->SetFontSize(64);
    b->SetTextColor(eng::Color::Red());
    b->SetChatArrowPositionRatio(0.9f);
    // Zero is raised to a minimum of 0.01, so the show time stays above zero.
    b->SetDurationShow(0);
    EXPECT_FLOAT_EQ(b->DurationShow(), 0.01f);
    b->SetDurationFadeOut(0.2f);
    b->DestroySelf(3, 3);  // back at once whatever it is told
    EXPECT_TRUE(b->IsObjectPooled());
    VQPfUIEffectChatDialog* again = Take();
    // The pool must hand out the same object. With a new one, the checks below would say nothing
    // about settings being reset.
    ASSERT_EQ(again, b);
    EXPECT_FLOAT_EQ(again->FontSize(), 40.f);
    EXPECT_FLOAT_EQ(again->Label()->fontSize(), 40.f);
    EXPECT_EQ(again->TextColor(), eng::Color::White());
    EXPECT_FLOAT_EQ(again->ChatArrowPositionRatio(), 0.5f);
    EXPECT_FLOAT_EQ(again->DurationShow(), 1.f);
    EXPECT_FLOAT_EQ(again->DurationFadeOut(), 0.2f) << "the fade-out time is kept";
}

TEST_F(ChatBubbleTest, APlacementLandsOneFrameLater) {
    VQPfUIEffectChatDialog* b = Take();
    b->SetPositionInCVUI({700, 400, 0});
    // The request waits for the next frame, so a caller that reads the speaking point straight
    // away still gets the old place.
    EXPECT_NE(b->SpeakingPoint(), (eng::Vector3{700, 400, 0}));
    Frame(kStep);
    EXPECT_EQ(b->SpeakingPoint(), (eng::Vector3{700, 400, 0}));
}

TEST_F(ChatBubbleTest, ASecondStartRunsBesideTheFirstAndTheFirstToEndReturnsTheBubble) {
    VQPfUIEffectChatDialog* b = Take();
    std::vector<int> done;
    b->StartEffect(0, [&] { done.push_back(1); });
    Seconds(0.5);
    // Starts at 0.5 s without cancelling the first run; on its own it would end at 2.1 s.
    b->StartEffect(0, [&] { done.push_back(2); });
    Seconds(1.2);  // the first run ends at 1.6 s
    EXPECT_TRUE(b->IsObjectPooled());
    // Runs well past 2.1 s. The second callback stays uncalled because the bubble went back to the
    // pool when the first run ended.
    Seconds(2);
    EXPECT_EQ(done, std::vector<int>{1});
}

}  // namespace
}  // namespace cafe
