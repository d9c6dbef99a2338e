/*
 * Checks a text message that drifts upward, fades and returns itself to the object pool. The
 * fixture fixes the screen size, builds the hub and registers a builder for the toast, so a test
 * only takes one, sets it up, starts it and steps time by hand. Positions are compared with a
 * height read before the start, and a second take shows that the settings of the previous user are
 * gone.
 */
#include <gtest/gtest.h>

#include "TestHub.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIFactory.h"
#include "game/core/pool/ObjectPoolItemType.h"
#include "game/data/archive/framework/ArchivePaths.h"
#include "game/effects/messages/VQPfUIEffectToastMessage.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

template <>
struct eng::Designer<struct ToastTestTag> {
    static void Wire(cafe::VQPfUIEffectToastMessage& t, eng::Text* text) {
        t._text = text;
        t._objectItemType = cafe::VQObjectPoolItemType::VQPfUIEffectToastMessage;
    }
};

namespace cafe {
namespace {

using P = VQObjectPoolItemType;
// A power of two is exact in binary, so times such as 1.5 s (96 frames) add up without rounding
// error.
constexpr double kStep = 1.0 / 64.0;

class ToastMessageTest : public eng::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The distances the tests expect come from the height of 1080: a tenth is 108 and a
        // twentieth is 54.
        eng::Screen::SetSize(1920, 1080);
        ArchivePaths::SetRoot(dir.Path().string());
        hub = test::BuildTestHub();
        eng::Templates::Register(ObjectPoolItemTypes::PathOf(P::VQPfUIEffectToastMessage), [](eng::Transform* parent) {
            eng::Canvas* canvas = eng::UIFactory::CreateCanvas("Toast", parent);
            eng::Text* text = eng::UIFactory::CreateText("Text", canvas->transform(), "", 128, {0, 0}, {1200, 200});
            auto* t = canvas->gameObject()->AddComponent<VQPfUIEffectToastMessage>();
            eng::Designer<ToastTestTag>::Wire(*t, text);
            return canvas->gameObject();
        });
    }
    // Test builders must not outlive the test: the paths go back to unregistered.
    static void ForgetTemplates() {
        for (P t : {P::VQPfUIEffectToastMessage})
            eng::Templates::Register(ObjectPoolItemTypes::PathOf(t), {});
    }
    void TearDown() override {
        ForgetTemplates();
        EngineTest::TearDown();
    }
    VQPfUIEffectToastMessage* Take() {
        return hub->ObjectPool()->PopupObject<VQPfUIEffectToastMessage>(P::VQPfUIEffectToastMessage, nullptr);
    }
    // Rounds to the nearest whole frame, so 0.125 s is 8 frames and 0.625 s is 40.
    static void Seconds(double s) { Frames(int(s / kStep + 0.5), kStep); }
    test::TempDir dir;
    Managers* hub = nullptr;
};

TEST_F(ToastMessageTest, ATakenToastDriftsATenthOfTheLayoutHeightFadesFromSixTenthsAndIsBackAtTwoPointSix) {
    VQPfUIEffectToastMessage* t = Take();
    EXPECT_FLOAT_EQ(t->TextMoveOffset.y, 108.f);
    EXPECT_FLOAT_EQ(t->TextShowingTime, 2.5f);
    EXPECT_FLOAT_EQ(t->FontSize(), 128.f);
    t->SetMessage("Failed to show AD. Try it later");
    t->SetFontSize(48);
    t->SetTextColor(eng::Color::Red());
    t->SetPositionToCenter();
    eng::Text* label = t->Label();
    // Read after centring and before the start, because StartEffect lifts the label at once.
    const float startY = label->transform()->localPosition().y;
    t->StartEffect(0);
    // It starts 5% of the screen height above its place.
    EXPECT_NEAR(label->transform()->localPosition().y, startY + 54.f, 1e-3f);
    // 1.5 s is 0.6 of the 2.5 s showing time, the last moment at full alpha. At 2.0 s the fade is
    // under way, and one frame past 2.5 s it is done although the toast is still out. The last
    // wait brings the total to about 2.64 s, beyond the 2.6 s at which it goes back.
    Seconds(1.5);
    EXPECT_FLOAT_EQ(label->alpha(), 1.f) << "visible for 0.6 of its time";
    Seconds(0.5);
    EXPECT_GT(label->alpha(), 0.f);
    EXPECT_LT(label->alpha(), 1.f);
    Seconds(0.5 + kStep);
    EXPECT_NEAR(label->transform()->localPosition().y, startY + 54.f + 108.f, 0.5f);
    EXPECT_NEAR(label->alpha(), 0.f, 1e-3f);
    EXPECT_FALSE(t->IsObjectPooled());
    Seconds(0.125);
    EXPECT_TRUE(t->IsObjectPooled());
    // Taken again, everything a caller set is back to its default.
    t->TextMoveOffset = {0, 500, 0};
    VQPfUIEffectToastMessage* again = Take();
    // A different object would have its defaults from being newly built and would prove nothing
    // about the reset.
    ASSERT_EQ(again, t);
    EXPECT_FLOAT_EQ(again->TextMoveOffset.y, 108.f);
    EXPECT_FLOAT_EQ(again->FontSize(), 128.f);
    EXPECT_EQ(again->TextColor(), eng::Color::White());
    EXPECT_EQ(again->Message(), "");
    EXPECT_EQ(again->Label()->transform()->localPosition(), (eng::Vector3{0, 0, 0}));
}

TEST_F(ToastMessageTest, AFreshToastDriftsTheConstructionDistanceUntilItIsTaken) {
    // Made without the pool, so it shows the value from construction, twice the 108 that a take
    // puts in.
    VQPfUIEffectToastMessage fresh;
    EXPECT_FLOAT_EQ(fresh.TextMoveOffset.y, 216.f);
}

TEST_F(ToastMessageTest, ADelayedToastStaysClearThroughItsDelay) {
    VQPfUIEffectToastMessage* t = Take();
    t->SetMessage("Later");
    // The delay comes on top of the toast's own time: clear at 0.5 s, full at 1.125 s, and back by
    // 3.625 s, just past 1 + 2.6.
    t->StartEffect(1);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(t->Label()->alpha(), 0.f);
    Seconds(0.625);
    EXPECT_FLOAT_EQ(t->Label()->alpha(), 1.f);
    Seconds(2.5);
    EXPECT_TRUE(t->IsObjectPooled());
}

}  // namespace
}  // namespace cafe
