/*
 * Tests how SceneManager swaps scenes and which objects outlive the swap. Scenes are registered as
 * builder functions under a name; LoadScene only asks for the change, and the swap happens at the
 * end of the next Frame. Objects passed to DontDestroyOnLoad stay alive, and their running
 * routines go on. The tests follow this through Ref handles, the shared Calls() log and object
 * lookups.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "Recorder.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace eng::test {
namespace {

using Scenes = EngineTest;

// Counts resumed frames, so a routine cut off by a scene change would show as missing ticks.
class Ticker : public Component {
public:
    int ticks = 0;
    Routine Tick() {
        while (true) {
            co_await NextFrame{};
            ++ticks;
        }
    }
};

TEST_F(Scenes, LoadReplacesEverythingButPersistentObjectsAtFrameEnd) {
    SceneManager::Register("one", [](Scene&) { GameObject::Create("inOne")->AddComponent<Recorder>("one"); });
    SceneManager::Register("two", [](Scene&) { GameObject::Create("inTwo")->AddComponent<Recorder>("two"); });
    ASSERT_TRUE(SceneManager::LoadScene("one"));
    EXPECT_FALSE(SceneManager::LoadScene("nope"));
    // The first frame ends with the load of scene one, and the second gives its Recorder Start and
    // a first Update.
    Frames(2);
    ASSERT_NE(GameObject::Find("inOne"), nullptr);

    auto* keeper = GameObject::Create("keeper");
    auto* ticker = keeper->AddComponent<Ticker>();
    RoutineHandle h = ticker->StartRoutine(ticker->Tick());
    SceneManager::DontDestroyOnLoad(keeper);
    Ref<GameObject> inOne(GameObject::Find("inOne"));

    Calls().clear();
    SceneManager::LoadScene("two");
    EXPECT_TRUE(inOne);  // not before the end of the frame
    Frame();
    EXPECT_FALSE(inOne);
    // The old scene still gets its Update in this frame; it is then torn down before the new
    // scene's objects wake.
    EXPECT_EQ(Calls(),
              (std::vector<std::string>{"one.Update", "one.OnDisable", "one.OnDestroy", "two.Awake", "two.OnEnable"}));
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "two");
    Frame();
    EXPECT_EQ(Calls().at(5), "two.Start");  // first-frame callbacks come in the next frame
    ASSERT_TRUE(IsAlive(keeper));
    EXPECT_TRUE(h.IsRunning());
    const int before = ticker->ticks;
    Frames(3);
    // Exactly one tick per frame: the load neither stopped the routine nor doubled it.
    EXPECT_EQ(ticker->ticks, before + 3);
}

TEST_F(Scenes, UnparentedObjectsJoinTheActiveSceneAndVanishWithIt) {
    SceneManager::Register("a", [](Scene&) {});
    auto* keeper = GameObject::Create("keeper");
    SceneManager::DontDestroyOnLoad(keeper);
    auto* child = GameObject::Create("child", keeper->transform());
    // As a child it shared the keeper's protection; without a parent it belongs to the active
    // scene and goes when that scene is replaced.
    child->transform()->SetParent(nullptr);
    Ref<GameObject> h(child);
    SceneManager::LoadScene("a");
    Frame();
    EXPECT_FALSE(h);
    EXPECT_TRUE(IsAlive(keeper));
}

TEST_F(Scenes, FindFirstOfTypeSearchesPersistentFirstAndSkipsInactive) {
    auto* inScene = GameObject::Create("scene")->AddComponent<Recorder>("s");
    auto* persistentGo = GameObject::Create("persistent");
    auto* inPersistent = persistentGo->AddComponent<Recorder>("p");
    SceneManager::DontDestroyOnLoad(persistentGo);
    // The persistent Recorder wins although the scene's one was created first.
    EXPECT_EQ(FindObjectOfType<Recorder>(), inPersistent);
    persistentGo->SetActive(false);
    EXPECT_EQ(FindObjectOfType<Recorder>(), inScene);
    // Passing true brings inactive objects back into the search, and the persistent one comes
    // first again.
    EXPECT_EQ(FindObjectOfType<Recorder>(true), inPersistent);
    EXPECT_EQ(FindObjectsOfType<Recorder>(true).size(), 2u);
}

}  // namespace
}  // namespace eng::test
