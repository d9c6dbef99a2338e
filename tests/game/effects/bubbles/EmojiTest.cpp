/*
 * Drives an emoji bubble through frames of fixed length and checks which face is active and when
 * the pivot is visible. Build makes a small canvas in code and the Designer specialisation fills
 * the component's fields, so no saved layout is needed. A test then calls the component, steps
 * time and reads the objects that the fixture keeps pointers to.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIFactory.h"
#include "game/effects/bubbles/VQPfUIEffectEmoji.h"
#include "support/EngineFixture.h"

template <>
struct eng::Designer<struct EmojiTestTag> {
    using E = cafe::VQPfUIEffectEmoji;
    // A null `angry` goes into the map unchanged, which is how a test gets a bubble with an
    // incomplete entry.
    static void Wire(E& e, eng::RectTransform* pivot, eng::RectTransform* mover, eng::GameObject* smile,
                     eng::GameObject* angry, eng::Image* bubble, eng::Text* text) {
        e._pivot = pivot;
        e._moveObject = mover;
        e._allEmojis = {{E::VQEmojiType::Smile, smile}, {E::VQEmojiType::Angry, angry}};
        e._textChatBubble = bubble;
        e._textEmojiText = text;
    }
};

namespace cafe {
namespace {

using Emoji = VQPfUIEffectEmoji;
// A power of two is exact in binary, so adding up many steps does not drift.
constexpr double kStep = 1.0 / 64.0;

class EmojiTest : public eng::test::EngineTest {
protected:
    // An emoji bubble; `missingFace` leaves the angry entry without its object.
    Emoji* Build(bool missingFace = false) {
        eng::BuildScope scope;
        eng::Canvas* canvas = eng::UIFactory::CreateCanvas("Emoji");
        auto* pivot = eng::UIFactory::CreateRect("Pivot", canvas->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0},
                                                 {120, 120});
        auto* mover = eng::UIFactory::CreateRect("Mover", pivot, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {120, 120});
        smile = eng::UIFactory::CreateImage("Smile", mover, {0, 0}, {96, 96})->gameObject();
        angry = eng::UIFactory::CreateImage("Angry", mover, {0, 0}, {96, 96})->gameObject();
        eng::Image* bubble = eng::UIFactory::CreateImage("Bubble", mover, {0, 80}, {200, 60});
        eng::Text* text = eng::UIFactory::CreateText("Text", bubble->transform(), "", 32, {0, 0}, {200, 60});
        auto* e = canvas->gameObject()->AddComponent<Emoji>();
        eng::Designer<EmojiTestTag>::Wire(*e, pivot, mover, smile, missingFace ? nullptr : angry, bubble, text);
        return e;
    }
    // Adding 0.5 rounds to the nearest whole frame instead of cutting down: 2.5 s less one step
    // gives 159 frames.
    static void Seconds(double s) { Frames(int(s / kStep + 0.5), kStep); }
    eng::GameObject* smile = nullptr;
    eng::GameObject* angry = nullptr;
};

TEST_F(EmojiTest, ItStartsHiddenShowingTheSmileAndShowsAFaceForItsTime) {
    Emoji* e = Build();
    ASSERT_FALSE(e->IsInert());
    EXPECT_FALSE(e->IsPivotShown());
    EXPECT_TRUE(smile->activeSelf());
    EXPECT_FALSE(angry->activeSelf());
    e->SetEmojiType(Emoji::VQEmojiType::Angry);
    EXPECT_FALSE(smile->activeSelf());
    EXPECT_TRUE(angry->activeSelf());
    // Switched off by hand, so that a repeated call which touched the faces again would show up as
    // an active angry face.
    angry->SetActive(false);
    e->SetEmojiType(Emoji::VQEmojiType::Angry);  // the current type: nothing changes
    EXPECT_FALSE(angry->activeSelf());
    e->StartEffect(0.5f);
    EXPECT_TRUE(e->IsPivotShown());
    // The bubble is still visible after 159 frames and hidden after 161, which pins the end at 2.5
    // s to within a frame on either side.
    Seconds(2.5 - kStep);
    EXPECT_TRUE(e->IsPivotShown());
    Seconds(2 * kStep);
    EXPECT_FALSE(e->IsPivotShown());
}

TEST_F(EmojiTest, AnEntryWithoutItsObjectLeavesTheBubbleInert) {
    Emoji* e = Build(true);
    EXPECT_TRUE(e->IsInert());
    // Recorded instead of assumed, because the check is that later calls leave the state as it
    // was, whichever it is.
    const bool shown = e->IsPivotShown();
    e->SetEmojiType(Emoji::VQEmojiType::Angry);
    EXPECT_TRUE(smile->activeSelf()) << "no face is switched";
    e->StartEffect(0);
    Seconds(3);
    EXPECT_EQ(e->IsPivotShown(), shown) << "neither shown nor hidden";
}

TEST_F(EmojiTest, PlacementsLandOneFrameLaterAndCleanupHides) {
    Emoji* e = Build();
    e->SetPositionInCVUI({30, -40, 0});
    eng::Transform* mover = smile->transform()->parent();
    EXPECT_NE(mover->localPosition(), (eng::Vector3{30, -40, 0}));
    Frame(kStep);
    EXPECT_EQ(mover->localPosition(), (eng::Vector3{30, -40, 0}));
    // Started first so that Cleanup has a visible bubble to hide, which it must do without waiting
    // for a frame.
    e->StartEffect(0);
    e->Cleanup();
    EXPECT_FALSE(e->IsPivotShown());
}

}  // namespace
}  // namespace cafe
