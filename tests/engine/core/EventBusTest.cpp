/*
 * Tests the string-keyed EventBus and the smaller Callback and Signal types. Listeners append to a
 * local log, whose order and content show who was called. Two of the three tests also change the
 * listener list from inside a listener, while the event is still being sent.
 */
#include <gtest/gtest.h>

#include "engine/core/Signal.h"
#include "engine/events/EventBus.h"

namespace eng::test {
namespace {

class EventBusTests : public ::testing::Test {
protected:
    // The bus is reached through static calls, so listeners left behind would outlive the locals
    // they capture by reference.
    void TearDown() override { EventBus::RemoveAllListeners(); }
};

TEST_F(EventBusTests, ListenersRunInAddOrderAndOnlyForTheirArgumentKind) {
    std::vector<std::string> log;
    EventBus::AddListener("E", std::function<void(float)>([&](float v) { log.push_back("f" + std::to_string(int(v))); }));
    EventBus::AddListener("E", std::function<void(int)>([&](int v) { log.push_back("i" + std::to_string(v)); }));
    EventBus::AddListener("E", std::function<void()>([&] { log.push_back("n"); }));
    EventBus::AddListener("E", std::function<void(float)>([&](float) { log.push_back("f2"); }));
    EventBus::Broadcast("E", 3.f);
    EventBus::Broadcast("E", 4);
    EventBus::Broadcast("E");
    EventBus::Broadcast("Other", 1.f);
    // The log is grouped by broadcast: 3.f reaches both float listeners, 4 the int one, and the
    // call without a value the last.
    EXPECT_EQ(log, (std::vector<std::string>{"f3", "f2", "i4", "n"}));
}

TEST_F(EventBusTests, RemovingAndAddingDuringABroadcastIsSafe) {
    std::vector<int> log;
    // Declared before the listener, which captures both by reference and reads them only when it
    // runs, after they are set.
    EventBus::ListenerId second = 0, self = 0;
    self = EventBus::AddListener("E", std::function<void()>([&] {
        log.push_back(1);
        EventBus::RemoveListener("E", self);
        EventBus::RemoveListener("E", second);  // not yet called: skipped at once
        EventBus::AddListener("E", std::function<void()>([&] { log.push_back(3); }));
    }));
    second = EventBus::AddListener("E", std::function<void()>([&] { log.push_back(2); }));
    EventBus::Broadcast("E");
    EXPECT_EQ(log, (std::vector<int>{1}));
    EventBus::Broadcast("E");
    // The listener added during the first broadcast gets its first call in the second.
    EXPECT_EQ(log, (std::vector<int>{1, 3}));
    EXPECT_EQ(EventBus::ListenerCount("E"), 1u);
}

TEST(SignalTests, SingleSlotReplacesAndSignalToleratesRemovalWhileRaised) {
    int a = 0, b = 0;
    Callback<int> cb;
    cb = [&](int v) { a = v; };
    cb = [&](int v) { b = v; };
    cb(5);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 5);

    Signal<> sig;
    Signal<>::Id second = 0;
    std::vector<int> log;
    sig.Add([&] {
        log.push_back(1);
        sig.Remove(second);
    });
    second = sig.Add([&] { log.push_back(2); });
    sig();
    sig();
    EXPECT_EQ(log, (std::vector<int>{1, 1}));
}

}  // namespace
}  // namespace eng::test
