/*
 * Tests an on-screen hand that follows the pointer, shrinks while pressed and is toggled by the H
 * key. Each test gets a fresh hand from its template, injects input and then runs a frame before
 * reading the result. The hand is also reachable through a static Instance(), which must keep
 * pointing at the first one and become null when that one is destroyed.
 */
#include <gtest/gtest.h>

#include "content/template/TemplateContent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/input/Input.h"
#include "engine/ui/UITestSupport.h"
#include "game/template/widgets/VQPfUIHandSimulator.h"

namespace cafe::test {
namespace {

class HandSimulator : public eng::test::UITest {
protected:
    // The content has to be registered before Instantiate can find the template by its path.
    void SetUp() override {
        UITest::SetUp();
        content::RegisterTemplateContent();
        eng::GameObject* go = eng::Templates::Instantiate(content::kTemplateHandSimulator);
        ASSERT_NE(go, nullptr);
        hand = go->GetComponent<VQPfUIHandSimulator>();
        ASSERT_NE(hand, nullptr);
        Frame();
    }
    // Runs a frame for each edge, so a full key press is Key(true) followed by Key(false).
    static void Key(bool down) {
        eng::Input::InjectKey(eng::Key::H, down);
        Frame();
    }
    // Counts 60 frames to the second; the extra one makes up for the truncation. 0.3 s gives 18 +
    // 1 = 19 frames.
    static void Seconds(float s) { Frames(int(s * 60.f) + 1); }
    float Scale() const { return hand->MoveObject()->localScale().x; }
    VQPfUIHandSimulator* hand = nullptr;
};

TEST_F(HandSimulator, TheKeyShowsAndHidesTheHand) {
    EXPECT_EQ(VQPfUIHandSimulator::Instance(), hand);
    EXPECT_FALSE(hand->IsShowing());
    Key(true);
    Key(false);
    EXPECT_TRUE(hand->IsShowing());
    EXPECT_TRUE(hand->MoveObject()->gameObject()->activeInHierarchy());
    Key(true);
    Key(false);
    EXPECT_FALSE(hand->IsShowing());
    EXPECT_FALSE(hand->MoveObject()->gameObject()->activeInHierarchy());
}

TEST_F(HandSimulator, APressScalesDownOnRealTimeAndTheReleaseBackUp) {
    hand->ShowHand(true);
    // With game time stopped, a tween on scaled time would never leave scale 1.
    eng::Time::SetTimeScale(0);
    Mouse(eng::PointerPhase::Down, {500, 400});
    Frame();
    EXPECT_TRUE(hand->IsTouched());
    EXPECT_EQ(hand->MoveObject()->anchoredPosition(), eng::Vector2(500, 400));
    Seconds(0.3f);
    EXPECT_NEAR(Scale(), 0.8f, 1e-4f) << "0.25 s of real time at time scale 0";
    Mouse(eng::PointerPhase::Move, {700, 300});
    Frame();
    EXPECT_EQ(hand->MoveObject()->anchoredPosition(), eng::Vector2(700, 300)) << "held: it follows";
    Mouse(eng::PointerPhase::Up, {710, 310});
    Frame();
    EXPECT_FALSE(hand->IsTouched());
    Seconds(0.3f);
    EXPECT_NEAR(Scale(), 1.f, 1e-4f);
    eng::Time::SetTimeScale(1);
}

TEST_F(HandSimulator, ItFollowsTheMouseAndCentresOnRequest) {
    // The hand has not been shown in this test, so following the pointer does not depend on its
    // being visible.
    Mouse(eng::PointerPhase::Move, {300, 200});
    Frame();
    EXPECT_EQ(hand->MoveObject()->anchoredPosition(), eng::Vector2(300, 200));
    hand->SetPositionToCenter();
    EXPECT_EQ(hand->MoveObject()->anchoredPosition(), eng::Vector2(0, 0));
    hand->SetPositionInCVUI({12, 34, 0});
    EXPECT_EQ(hand->MoveObject()->localPosition(), eng::Vector3(12, 34, 0));
}

TEST_F(HandSimulator, WithoutAKeyboardItStillFollowsThePointer) {
    eng::Input::SetPresent(eng::InputDevice::Keyboard, false);
    Touch(eng::PointerPhase::Down, 0, {640, 360});
    Frame();
    EXPECT_TRUE(hand->IsTouched());
    EXPECT_EQ(hand->MoveObject()->anchoredPosition(), eng::Vector2(640, 360));
    Touch(eng::PointerPhase::Up, 0, {640, 360});
    Frame();
    EXPECT_FALSE(hand->IsTouched());
}

TEST_F(HandSimulator, ASecondSimulatorRemovesItself) {
    eng::GameObject* second = eng::Templates::Instantiate(content::kTemplateHandSimulator);
    // A raw pointer would dangle once the object is destroyed; the Ref turns false instead.
    eng::Ref<eng::GameObject> ref(second);
    Frame();
    EXPECT_FALSE(ref);
    EXPECT_EQ(VQPfUIHandSimulator::Instance(), hand);
    eng::Object::Destroy(hand->gameObject());
    // Read without a frame in between: Instance() must be cleared by the Destroy call itself.
    EXPECT_EQ(VQPfUIHandSimulator::Instance(), nullptr);
}

}  // namespace
}  // namespace cafe::test
