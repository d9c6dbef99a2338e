/*
 * Checks how the touch router passes finger events to the listeners registered with it, and when a
 * change to those registrations takes effect. The tests that raise touches queue them first and
 * then run Frame(), so what they compare is the state after a frame has dispatched them. Listeners
 * append tagged words to one shared log, which shows both who was called and in which slot. Around
 * that the tests cover the router's single-instance rule and owners that are inactive, destroyed
 * or null.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CharacterTestKit.h"
#include "engine/core/GameObject.h"
#include "support/EngineFixture.h"
#include "game/characters/input/VQPfGlobalTouchHandler.h"

namespace cafe {
namespace {

using test::TouchDown;
using test::TouchMove;
using test::TouchUp;

class GlobalTouchHandlerTest : public eng::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        router = eng::GameObject::Create("Router")->AddComponent<VQPfGlobalTouchHandler>();
    }
    // Registers all three slots of `owner`, each logging "<tag><kind>".
    void Listen(eng::GameObject* owner, const std::string& tag) {
        // The tag is captured by value because Listen has returned by the time a touch is
        // dispatched; the log is reached through the fixture, which outlives the callbacks' use.
        router->AddListenerOnPressed(owner, [this, tag](const eng::Finger&) { log.push_back(tag + "down"); });
        router->AddListenerOnMove(owner, [this, tag](const eng::Finger&) { log.push_back(tag + "move"); });
        router->AddListenerOnReleased(owner, [this, tag](const eng::Finger&) { log.push_back(tag + "up"); });
    }
    VQPfGlobalTouchHandler* router = nullptr;
    std::vector<std::string> log;
};

TEST_F(GlobalTouchHandlerTest, RouterSubscribesOnceAndLaterCopiesRemoveThemselves) {
    EXPECT_TRUE(VQPfGlobalTouchHandler::HasInstance());
    EXPECT_TRUE(router->EventRegistered());
    EXPECT_TRUE(eng::Input::extendedTouchSupport());
    auto* copyObject = eng::GameObject::Create("Router copy");
    copyObject->AddComponent<VQPfGlobalTouchHandler>();
    // No frame runs between adding the component and this check, so the copy's object has to be
    // gone by the time AddComponent returns. The returned pointer is deliberately not kept.
    EXPECT_FALSE(eng::IsAlive(copyObject));
    EXPECT_EQ(VQPfGlobalTouchHandler::Instance(), router);

    eng::Object::Destroy(router->gameObject());
    // Destroying the owner must clear the instance and switch extended touch off at once, again
    // without a frame in between.
    EXPECT_FALSE(VQPfGlobalTouchHandler::HasInstance());
    EXPECT_FALSE(eng::Input::extendedTouchSupport());
}

TEST_F(GlobalTouchHandlerTest, EveryFingerReachesActiveListenersInEachSlot) {
    auto* a = eng::GameObject::Create("A");
    Listen(a, "a");
    TouchDown(0, {10, 10});
    TouchDown(1, {50, 50});
    Frame();
    TouchMove(1, {60, 50});
    TouchUp(0, {10, 10});
    Frame();
    // Both presses land in the first frame, so "adown" appears once per finger. The second frame
    // brings finger 1's move and finger 0's release.
    EXPECT_EQ(log, (std::vector<std::string>{"adown", "adown", "amove", "aup"}));
}

TEST_F(GlobalTouchHandlerTest, InactiveListenerHearsNothingButKeepsItsEntry) {
    auto* parent = eng::GameObject::Create("Parent");
    auto* child = eng::GameObject::Create("Child", parent->transform());
    auto* off = eng::GameObject::Create("Off");
    Listen(child, "c");
    Listen(off, "o");
    off->SetActive(false);
    parent->SetActive(false);  // only the listener's own flag counts
    TouchDown(0, {1, 1});
    Frame();
    // The child's own flag is still on although its parent is off, so it hears the press; only
    // "off" stays silent.
    EXPECT_EQ(log, (std::vector<std::string>{"cdown"}));
    EXPECT_TRUE(router->IsRegistered(off));
    off->SetActive(true);
    TouchUp(0, {1, 1});
    Frame();
    // The child hears this release too, so the test looks for "oup" among the entries instead of
    // comparing the whole log.
    EXPECT_THAT(log, ::testing::Contains("oup"));
}

TEST_F(GlobalTouchHandlerTest, DestroyedListenerIsGoneAtTheNextEventOfAnyKind) {
    auto* a = eng::GameObject::Create("A");
    auto* b = eng::GameObject::Create("B");
    Listen(a, "a");
    Listen(b, "b");
    eng::Object::Destroy(a);
    // The entry of a destroyed owner stays counted until an event is dispatched, so the count is
    // still 2 here.
    EXPECT_EQ(router->ListenerCount(), 2u);
    TouchMove(0, {1, 1});  // a move with no finger down raises nothing
    TouchDown(0, {1, 1});
    Frame();
    EXPECT_EQ(router->ListenerCount(), 1u);
    EXPECT_EQ(log, (std::vector<std::string>{"bdown"}));
}

TEST_F(GlobalTouchHandlerTest, SecondRegistrationReplacesOnlyThatSlot) {
    auto* a = eng::GameObject::Create("A");
    Listen(a, "first-");
    router->AddListenerOnPressed(a, [this](const eng::Finger&) { log.push_back("second-down"); });
    TouchDown(0, {1, 1});
    Frame();
    TouchUp(0, {1, 1});
    Frame();
    // "first-down" is missing and "first-up" is present: the second registration took over the
    // press slot and left the release slot alone.
    EXPECT_EQ(log, (std::vector<std::string>{"second-down", "first-up"}));
    router->RemoveListener(a);
    TouchDown(0, {1, 1});
    Frame();
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(GlobalTouchHandlerTest, ChangesInsideADispatchCountFromTheNextEvent) {
    auto* a = eng::GameObject::Create("A");
    auto* b = eng::GameObject::Create("B");
    auto* late = eng::GameObject::Create("Late");
    // a's press removes b, adds a newcomer and replaces its own press slot.
    router->AddListenerOnPressed(a, [&](const eng::Finger&) {
        log.push_back("a1");
        // b is removed while the press is being dispatched, yet the first check still expects b to
        // hear that same press.
        router->RemoveListener(b);
        Listen(late, "late-");
        router->AddListenerOnPressed(a, [&](const eng::Finger&) { log.push_back("a2"); });
    });
    router->AddListenerOnPressed(b, [&](const eng::Finger&) { log.push_back("b"); });
    TouchDown(0, {1, 1});
    Frame();
    // The order is left open because the test does not rely on which of a and b is called first.
    EXPECT_THAT(log, ::testing::UnorderedElementsAre("a1", "b"));
    log.clear();
    // Finger 0 is still down, so the second press has to come from another finger.
    TouchDown(1, {2, 2});
    Frame();
    EXPECT_THAT(log, ::testing::UnorderedElementsAre("a2", "late-down"));
}

TEST_F(GlobalTouchHandlerTest, RegisteringDeadObjectsDoesNothing) {
    auto* a = eng::GameObject::Create("A");
    eng::Object::Destroy(a);
    // The destroyed object goes through all three slots, and null through one; the count of 0
    // below covers both.
    Listen(a, "a");
    router->AddListenerOnPressed(nullptr, [](const eng::Finger&) {});
    EXPECT_EQ(router->ListenerCount(), 0u);
}

}  // namespace
}  // namespace cafe
