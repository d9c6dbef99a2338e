/*
 * Pins when components receive their lifecycle hooks and when objects, handles and templates
 * change state. Most tests attach a Recorder or a small local component, step the engine with
 * Frame, and compare the shared Calls() log with an exact list. Because that log is shared by the
 * whole program, a test clears it just before the part it measures. Activation and Destroy take
 * effect at once, while Start, Update and the freeing of memory wait for the frame loop.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "Recorder.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"

namespace eng::test {
namespace {

using Lifecycle = EngineTest;
using V = std::vector<std::string>;

TEST_F(Lifecycle, CallbacksRunInTheUsualOrderAcrossFrames) {
    Calls().clear();
    auto* go = GameObject::Create("a");
    go->AddComponent<Recorder>("a");
    EXPECT_EQ(Calls(), (V{"a.Awake", "a.OnEnable"}));
    Frame();
    EXPECT_EQ(Calls(), (V{"a.Awake", "a.OnEnable", "a.Start", "a.Update"}));
    // Switching off first gives OnDisable here, so the Destroy that follows adds only OnDestroy.
    go->SetActive(false);
    Object::Destroy(go);
    EXPECT_EQ(Calls(), (V{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.OnDisable", "a.OnDestroy"}));
}

TEST_F(Lifecycle, ObjectCreatedInactiveWakesOnFirstActivation) {
    Calls().clear();
    auto* parent = GameObject::Create("p");
    // With the parent off, the child is inactive in the hierarchy although its own flag is on, so
    // even Awake is held back.
    parent->SetActive(false);
    auto* child = GameObject::Create("c", parent->transform());
    auto* rec = child->AddComponent<Recorder>("c");
    Frames(2);
    EXPECT_TRUE(Calls().empty());
    EXPECT_FALSE(rec->HasAwoken());
    parent->SetActive(true);
    EXPECT_EQ(Calls(), (V{"c.Awake", "c.OnEnable"}));
    Frame();
    EXPECT_EQ(Calls().back(), "c.Update");
    // The two frames spent asleep counted for nothing; only the frame after the activation ran
    // Update.
    EXPECT_EQ(rec->updates, 1);
}

TEST_F(Lifecycle, SettingTheSameActiveValueFiresNothing) {
    auto* go = GameObject::Create("a");
    go->AddComponent<Recorder>("a");
    Calls().clear();
    go->SetActive(true);
    EXPECT_TRUE(Calls().empty());
    go->SetActive(false);
    // The second switch-off changes nothing, so OnDisable is logged once.
    go->SetActive(false);
    EXPECT_EQ(Calls(), (V{"a.OnDisable"}));
}

TEST_F(Lifecycle, DeactivationCascadesAndChildOwnFlagIsKept) {
    auto* root = GameObject::Create("root");
    auto* mid = GameObject::Create("mid", root->transform());
    auto* leaf = GameObject::Create("leaf", mid->transform());
    leaf->AddComponent<Recorder>("leaf");
    Calls().clear();
    root->SetActive(false);
    EXPECT_EQ(Calls(), (V{"leaf.OnDisable"}));
    EXPECT_TRUE(leaf->activeSelf());
    EXPECT_FALSE(leaf->activeInHierarchy());
    // Clearing the leaf's own flag while an ancestor is off fires nothing, but it decides what
    // happens when the root comes back.
    leaf->SetActive(false);
    root->SetActive(true);
    EXPECT_EQ(Calls(), (V{"leaf.OnDisable"}));  // leaf's own flag still off
    leaf->SetActive(true);
    EXPECT_EQ(Calls().back(), "leaf.OnEnable");
}

TEST_F(Lifecycle, ComponentEnabledFlagIsSeparateFromTheObject) {
    auto* go = GameObject::Create("a");
    auto* rec = go->AddComponent<Recorder>("a");
    // This frame uses up Start, which is why the re-enable below gives OnEnable and Update but no
    // second Start.
    Frame();
    Calls().clear();
    rec->SetEnabled(false);
    Frame();
    EXPECT_EQ(Calls(), (V{"a.OnDisable"}));
    // Toggling the object must not wake a component whose own enabled flag is off.
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_EQ(Calls(), (V{"a.OnDisable"}));  // still disabled: no enable
    rec->SetEnabled(true);
    Frame();
    EXPECT_EQ(Calls(), (V{"a.OnDisable", "a.OnEnable", "a.Update"}));
}

// Written from inside the destroyer's Update and kept outside the component, because the test
// reads it after the component has been freed.
bool g_ranAfterDestroy = false;

class SelfDestroyer : public Component {
public:
protected:
    void Update() override {
        Object::Destroy(gameObject());
        // Still safe to touch our own memory until the end of the frame.
        g_ranAfterDestroy = IsDestroyed() && gameObject() != nullptr;
    }
};

TEST_F(Lifecycle, DestroyFromOwnUpdateIsDeadAtOnceAndFreedAtFrameEnd) {
    auto* go = GameObject::Create("a");
    go->AddComponent<SelfDestroyer>();
    // Added after the destroyer, so its Update turn would come later in the same pass, when the
    // object is already destroyed.
    auto* rec = go->AddComponent<Recorder>("later");
    Ref<GameObject> handle(go);
    Ref<Recorder> recHandle(rec);
    // Awake and OnEnable have run by now and are dropped, so the log starts with the Start pass.
    Calls().clear();
    Frame();  // Start pass, then the destroyer's first Update
    EXPECT_FALSE(handle);
    EXPECT_FALSE(recHandle);
    EXPECT_EQ(GameObject::Find("a"), nullptr);
    // The recorder after the destroyer got no Update that frame, only its disable and destroy.
    EXPECT_EQ(Calls(), (V{"later.Start", "later.OnDisable", "later.OnDestroy"}));
    EXPECT_TRUE(g_ranAfterDestroy);
}

// The end of a frame tidies the pass lists lazily: a few components switched off stay listed
// (skipped) until they are a fair share; destroyed ones always go before their memory does, and
// one switched off and on again runs once per pass, never twice.
TEST_F(Lifecycle, SwitchedOffAndDestroyedComponentsLeaveThePassesCleanly) {
    std::vector<Recorder*> all;
    for (int i = 0; i < 64; ++i) all.push_back(GameObject::Create("r")->AddComponent<Recorder>("r"));
    Frame();
    for (int frame = 0; frame < 6; ++frame) {
        // Frame n switches component n off for one frame and destroys component 40 + n, so the two
        // groups, 0 to 5 and 40 to 45, never overlap.
        all[size_t(frame)]->gameObject()->SetActive(false);
        Frame();
        all[size_t(frame)]->gameObject()->SetActive(true);
        Object::Destroy(all[size_t(40 + frame)]->gameObject());
        Frame();
    }
    Calls().clear();
    Frame();
    int updates = 0;
    for (const std::string& c : Calls()) updates += c == "r.Update" ? 1 : 0;
    EXPECT_EQ(updates, 64 - 6) << "each living component once";
    // Each of the six missed one of the 14 frames run so far, which gives 13 updates; the bound of
    // 12 leaves one to spare.
    for (int i = 0; i < 6; ++i) EXPECT_GE(all[size_t(i)]->updates, 12) << "back in the passes";
}

TEST_F(Lifecycle, HandlesTellDestroyedFromInactive) {
    auto* go = GameObject::Create("a");
    Ref<GameObject> h(go);
    // An inactive object is still alive to both the handle and the free function; only Destroy
    // ends that.
    go->SetActive(false);
    EXPECT_TRUE(h.IsAlive());
    EXPECT_TRUE(IsAlive(go));
    Object::Destroy(go);
    EXPECT_FALSE(h.IsAlive());
    EXPECT_EQ(h.Get(), nullptr);
    // A new object never resurrects an old handle, even when it reuses the slot.
    for (int i = 0; i < 10; ++i) GameObject::Create("x");
    Frame();
    EXPECT_EQ(h.Get(), nullptr);
}

TEST_F(Lifecycle, DelayedDestroyWaitsGameTime) {
    auto* go = GameObject::Create("a");
    Ref<GameObject> h(go);
    Object::Destroy(go, 0.5f);
    // At 60 frames a second 0.5 s is 30 frames: after 20 the object must still live, and after 32
    // it must be gone.
    Frames(20);
    EXPECT_TRUE(h);
    Frames(12);
    EXPECT_FALSE(h);
}

class DesignerProbe : public Component {
public:
    float designerValue = 0;
    // Starts at -1 so that an Awake that never ran differs from one that saw the default
    // designerValue of 0.
    float seenInAwake = -1;
    std::string order;

protected:
    void Awake() override {
        seenInAwake = designerValue;
        Calls().push_back(name() + ".Awake");
    }
};

TEST_F(Lifecycle, RegisteringAPathAgainKeepsItsTemplateAndTakesTheNewBuilder) {
    Templates::Register("Prefabs/Test/Again", [](Transform* parent) { return GameObject::Create("old", parent); });
    const Template* held = Templates::Find("Prefabs/Test/Again");
    Templates::Register("Prefabs/Test/Again", [](Transform* parent) { return GameObject::Create("new", parent); });
    // The template keeps its address when the path is registered again, so code that holds the
    // pointer gets the new builder without another lookup.
    EXPECT_EQ(Templates::Find("Prefabs/Test/Again"), held);
    GameObject* go = Templates::Instantiate(held);
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->name(), "new");
}

TEST_F(Lifecycle, BuildersSetDesignerValuesBeforeCreationCallbacksInPreOrder) {
    Calls().clear();
    Templates::Register("Prefabs/Test/Thing", [](Transform* parent) {
        auto* root = GameObject::Create("root", parent);
        auto* child = GameObject::Create("child", root->transform());
        // The value is set after AddComponent returns, so Awake has to wait until the builder is
        // done, or seenInAwake would read 0 and not 2.
        child->AddComponent<DesignerProbe>()->designerValue = 2;  // child's component added first
        root->AddComponent<DesignerProbe>()->designerValue = 1;
        return root;
    });
    GameObject* go = Templates::Instantiate("Prefabs/Test/Thing");
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->GetComponent<DesignerProbe>()->seenInAwake, 1);
    // The search starts with the object itself, so the root's own probe is found before the
    // child's.
    EXPECT_EQ(go->GetComponentInChildren<DesignerProbe>(), go->GetComponent<DesignerProbe>());
    EXPECT_EQ(go->transform()->Find("child")->gameObject()->GetComponent<DesignerProbe>()->seenInAwake, 2);
    // The hooks follow the tree, parent first, and not the order in which the builder added the
    // components.
    EXPECT_EQ(Calls(), (V{"root.Awake", "child.Awake"}));
    EXPECT_FALSE(Templates::Exists("Prefabs/Test/Missing"));
    EXPECT_EQ(Templates::Instantiate("Prefabs/Test/Missing"), nullptr);
}

TEST_F(Lifecycle, AForgottenTemplateFreesItsPathButKeepsItsPlace) {
    Templates::Register("Prefabs/Test/Double",
                        [](Transform* parent) { return GameObject::Create("double", parent); });
    const Template* held = Templates::Find("Prefabs/Test/Double");
    ASSERT_NE(held, nullptr);
    // Forgetting frees the path for a registration made only where a path is free.
    Templates::Register("Prefabs/Test/Double", nullptr);
    EXPECT_FALSE(Templates::Exists("Prefabs/Test/Double"));
    // The held pointer stays valid but has no builder now, so instantiating it gives null.
    EXPECT_EQ(Templates::Instantiate(held), nullptr);
    if (!Templates::Exists("Prefabs/Test/Double")) {
        Templates::Register("Prefabs/Test/Double",
                            [](Transform* parent) { return GameObject::Create("real", parent); });
    }
    // A pointer handed out before still reaches the path's current builder.
    EXPECT_EQ(Templates::Find("Prefabs/Test/Double"), held);
    GameObject* go = Templates::Instantiate(held);
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->name(), "real");
    // Leaves the path without a builder when the test ends.
    Templates::Register("Prefabs/Test/Double", nullptr);
}

// Kind tells the concrete types apart when a lookup returns them as Base: 0 for Base, 1 for
// DerivedA, 2 for DerivedB.
struct Base : Component {
    virtual int Kind() const { return 0; }
};
struct DerivedA : Base {
    int Kind() const override { return 1; }
};
struct DerivedB : Base {
    int Kind() const override { return 2; }
};

TEST_F(Lifecycle, ComponentLookupsByBaseClassFollowListAndTreeOrder) {
    auto* go = GameObject::Create("a");
    go->AddComponent<DerivedB>();
    go->AddComponent<DerivedA>();
    // DerivedB was added first, so a lookup by the base class returns it, although DerivedA
    // matches as well.
    EXPECT_EQ(go->GetComponent<Base>()->Kind(), 2);
    EXPECT_EQ(go->GetComponents<Base>().size(), 2u);
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
    auto* child = GameObject::Create("c", go->transform());
    auto* inChild = child->AddComponent<Recorder>();
    child->SetActive(false);
    // The only Recorder sits on an inactive child, which the search skips unless it is passed
    // true.
    EXPECT_EQ(go->GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_EQ(go->GetComponentInChildren<Recorder>(true), inChild);
    // The child holds only a Recorder, so the search climbs to the parent and takes its first
    // Base, the DerivedB.
    EXPECT_EQ(child->GetComponentInParent<Base>(true)->Kind(), 2);
}

// Pins the frame order the game relies on: Start pass, Update by creation, routines, end of frame.
class Orderer : public Component {
public:
    explicit Orderer(std::string n) : n(std::move(n)) {}
    std::string n;

protected:
    void Start() override {
        Calls().push_back(n + ".Start");
        // The routine runs up to its first wait inside this call. It logs nothing yet, so its
        // first entry comes one frame after Start.
        StartRoutine(Loop());
    }
    void Update() override { Calls().push_back(n + ".Update"); }
    void LateUpdate() override { Calls().push_back(n + ".Late"); }

private:
    // Each turn of the loop waits for two points of one frame, so from the second frame on it logs
    // one Routine and one EndOfFrame entry per frame.
    Routine Loop() {
        while (true) {
            co_await NextFrame{};
            Calls().push_back(n + ".Routine");
            co_await EndOfFrame{};
            Calls().push_back(n + ".EndOfFrame");
        }
    }
};

// Wakes the objects it is given from its own Update.
class Waker : public Component {
public:
    std::vector<GameObject*> targets;
    int updates = 0;

protected:
    void Update() override {
        ++updates;
        for (GameObject* go : targets)
            go->SetActive(true);
        // Emptied after use, so a target that is switched off later is not woken again by the next
        // Update.
        targets.clear();
    }
};

TEST_F(Lifecycle, ObjectsWokenDuringUpdateRunOnlyIfTheirTurnIsStillToCome) {
    // Creation order sets the Update order here: early, waker, late. The waker therefore has one
    // target on each side of its own turn.
    auto* early = GameObject::Create("early");
    auto* earlyRec = early->AddComponent<Recorder>("early");
    auto* waker = GameObject::Create("waker")->AddComponent<Waker>();
    auto* late = GameObject::Create("late");
    auto* lateRec = late->AddComponent<Recorder>("late");
    Frame();
    // Asleep for a whole frame, as pooled objects are.
    early->SetActive(false);
    late->SetActive(false);
    Frames(2);
    EXPECT_EQ(earlyRec->updates, 1);
    EXPECT_EQ(lateRec->updates, 1);
    Calls().clear();
    // Listed in reverse of creation order; OnEnable follows this list, while Update still follows
    // creation.
    waker->targets = {late, early};
    const int wakerUpdates = waker->updates;
    Frame();
    EXPECT_EQ(Calls(), (V{"late.OnEnable", "early.OnEnable", "late.Update"}))
        << "the later one still has its turn; the earlier one's has passed";
    EXPECT_EQ(waker->updates, wakerUpdates + 1) << "waking one before it must not run the waker again";
    Frame();
    // Early ran in the first frame and in this one, which makes 2. Late also ran in the frame that
    // woke it, which makes 3.
    EXPECT_EQ(earlyRec->updates, 2);
    EXPECT_EQ(lateRec->updates, 3);

    // Asleep and woken within one frame, before the end of the frame drops it: once a frame.
    late->SetActive(false);
    late->SetActive(true);
    Frame();
    // One more than before: the quick off and on must not leave the component listed twice.
    EXPECT_EQ(lateRec->updates, 4);
}

TEST_F(Lifecycle, FrameOrderIsStartUpdateRoutinesLateEndOfFrame) {
    // Created b before a, so the expected lists show creation order and not order by name.
    GameObject::Create("b")->AddComponent<Orderer>("b");
    GameObject::Create("a")->AddComponent<Orderer>("a");
    Calls().clear();
    Frame();
    // No Routine entries yet: both routines were started in this frame's Start and are waiting for
    // the next one.
    EXPECT_EQ(Calls(), (V{"b.Start", "a.Start", "b.Update", "a.Update", "b.Late", "a.Late"}));
    Calls().clear();
    Frame();
    EXPECT_EQ(Calls(), (V{"b.Update", "a.Update", "b.Routine", "a.Routine", "b.Late", "a.Late", "b.EndOfFrame",
                          "a.EndOfFrame"}));
}

// Logs the application-wide notices. The lower priority number is told first, and OnDestroy also
// records whether the engine was quitting at that moment.
class Notices : public Component {
public:
    explicit Notices(int p, std::string n) : prio(p), n(std::move(n)) {}
    int prio;
    std::string n;

protected:
    void OnApplicationPause(bool paused) override { Calls().push_back(n + (paused ? ".pause" : ".resume")); }
    void OnApplicationQuit() override { Calls().push_back(n + ".quit"); }
    void OnDestroy() override { Calls().push_back(n + (IsQuitting() ? ".destroyQuitting" : ".destroy")); }
    int ApplicationNoticePriority() const override { return prio; }
};

TEST_F(Lifecycle, ApplicationNoticesFollowPriorityThenRegistration) {
    GameObject::Create("x")->AddComponent<Notices>(0, "first");
    // Registered second but with priority -1, so it must be told before the two with priority 0,
    // which keep their registration order.
    GameObject::Create("y")->AddComponent<Notices>(-1, "early");
    GameObject::Create("z")->AddComponent<Notices>(0, "second");
    Calls().clear();
    Application::SendPause(true);
    EXPECT_EQ(Calls(), (V{"early.pause", "first.pause", "second.pause"}));
    Calls().clear();
    Engine::Instance().DoQuit();
    // Priority orders only the quit notices. The destroys that follow run in creation order, so
    // first comes before early, and IsQuitting is already true in them.
    EXPECT_EQ(Calls(), (V{"early.quit", "first.quit", "second.quit", "first.destroyQuitting",
                          "early.destroyQuitting", "second.destroyQuitting"}));
}

}  // namespace
}  // namespace eng::test
