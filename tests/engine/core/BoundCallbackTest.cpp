/*
 * Tests BoundCallback, a slot that pairs a receiver component with one of its member functions.
 * Each test puts receivers on new GameObjects, binds a slot and calls it, then reads what the
 * receiver recorded. They check that a slot reads as false once its receiver is destroyed, that
 * equality needs both halves to match, and that a slot can be replaced or cleared, even from
 * inside its own call.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Signal.h"
#include "support/EngineFixture.h"

namespace eng::test {
namespace {

// Each handler logs a different number, so the log shows which member a slot reached.
class Listener : public Component {
public:
    void OnPing() { log.push_back(1); }
    void OnOther() { log.push_back(2); }
    void OnValue(int v) { log.push_back(v); }
    virtual void OnVirtual() { log.push_back(10); }
    std::vector<int> log;
};

class LoudListener : public Listener {
public:
    void OnVirtual() override { log.push_back(20); }
};

using BoundCallbackTests = EngineTest;

TEST_F(BoundCallbackTests, CallsItsReceiverUntilTheReceiverIsDestroyed) {
    auto* l = GameObject::Create("A")->AddComponent<Listener>();
    BoundCallback<int> cb(l, &Listener::OnValue);
    ASSERT_TRUE(cb);
    cb(7);
    EXPECT_EQ(l->log, std::vector<int>{7});

    Object::Destroy(l->gameObject());
    // Destroy counts at once, before the frame ends, so the slot must already read as false here.
    EXPECT_FALSE(cb);
    cb(8);  // the receiver is gone: nothing happens
    Frame();
    cb(9);
}

TEST_F(BoundCallbackTests, EqualOnlyWhenReceiverAndMemberBothMatch) {
    auto* a = GameObject::Create("A")->AddComponent<Listener>();
    auto* b = GameObject::Create("B")->AddComponent<Listener>();
    const BoundCallback<> ping(a, &Listener::OnPing);
    EXPECT_TRUE(ping == BoundCallback<>(a, &Listener::OnPing));
    EXPECT_FALSE(ping == BoundCallback<>(a, &Listener::OnOther));
    EXPECT_FALSE(ping == BoundCallback<>(b, &Listener::OnPing));
    EXPECT_FALSE(ping == BoundCallback<>());
    EXPECT_TRUE(BoundCallback<>() == BoundCallback<>());
    // A receiver that died still compares by who it was, so an owner can clear its own stale slot.
    BoundCallback<> stale(b, &Listener::OnPing);
    Object::Destroy(b->gameObject());
    EXPECT_TRUE(stale == BoundCallback<>(stale));
    EXPECT_FALSE(stale == ping);
}

TEST_F(BoundCallbackTests, SettingReplacesAndVirtualMembersDispatchOnTheReceiver) {
    auto* plain = GameObject::Create("A")->AddComponent<Listener>();
    auto* loud = GameObject::Create("B")->AddComponent<LoudListener>();
    BoundCallback<> cb(plain, &Listener::OnPing);
    // The member pointer names Listener's version, but the call dispatches on the object, so loud
    // logs 20 and not 10.
    cb.Set(loud, &Listener::OnVirtual);
    cb();
    EXPECT_TRUE(plain->log.empty());
    EXPECT_EQ(loud->log, std::vector<int>{20});
    cb.Clear();
    EXPECT_FALSE(cb);
    cb();
    EXPECT_EQ(loud->log, std::vector<int>{20});
    cb.Set(static_cast<Listener*>(nullptr), &Listener::OnPing);
    EXPECT_FALSE(cb);
}

class SelfClearing : public Component {
public:
    void OnCall() {
        ++calls;
        if (slot) slot->Clear();
    }
    BoundCallback<>* slot = nullptr;
    int calls = 0;
};

TEST_F(BoundCallbackTests, AReceiverMayClearTheSlotWhileItIsBeingCalled) {
    auto* r = GameObject::Create("A")->AddComponent<SelfClearing>();
    BoundCallback<> cb(r, &SelfClearing::OnCall);
    r->slot = &cb;
    cb();
    // The first call emptied the slot, so this one does nothing and the count stays at 1.
    cb();
    EXPECT_EQ(r->calls, 1);
}

}  // namespace
}  // namespace eng::test
