// The level, stage and task framework driven with fake tasks and fake camera presets.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/core/flow/GameState.h"
#include "game/core/flow/VQLevelMapBase.h"
#include "game/core/flow/VQStageBase.h"
#include "game/core/flow/VQTaskBase.h"
#include "support/EngineFixture.h"

namespace {
// Serves as a template argument and needs no body. Being in an unnamed namespace it is a type of
// this file alone, so the specialization made with it cannot clash with one in another test file.
struct FrameworkTag;
}

namespace cafe {
namespace {

// A camera preset with a settable length. Its default of 0.75 s is the move that the animated
// camera case waits for.
class FakePreset : public eng::Component, public IVQCMHandlerFreeLook {
public:
    float Duration() const override { return duration; }
    float duration = 0.75f;
};

// Counts the hooks the base level calls, so a test can tell both whether a hook ran and whether it
// ran too often. The finish points are kept in the order they came.
class FakeLevel : public VQLevelMapBase {
public:
    int awakeCount = 0;
    int startCount = 0;
    int successCount = 0;
    int failCount = 0;
    std::vector<eng::Vector3> finishPoints;

protected:
    void _MyAwake() override { ++awakeCount; }
    void _MyStart() override { ++startCount; }
    void _ProcessLevelSuccess() override { ++successCount; }
    void _ProcessLevelFail() override { ++failCount; }
    void _OnFinishEffectPoint(eng::Vector3 p, bool) override { finishPoints.push_back(p); }
};

// Records when and how often the framework calls a task. The two routines note the call and then
// await the base version, so the real start and completion steps still run.
class FakeTask : public VQTaskBase {
public:
    int taskAwakeCount = 0;
    int completeStepCount = 0;
    int callToActionCount = 0;
    // Game time is not negative, so -1 marks a moment that has not come yet.
    float playCameraAt = -1;
    float startedAt = -1;

    eng::Routine CoroutineStartTask() override {
        // Taken before the base routine is awaited, so it marks the beginning of the start step
        // and not its end.
        startedAt = eng::Time::time();
        co_await VQTaskBase::CoroutineStartTask();
    }
    eng::Routine CoroutineCompleteTask(bool succeeded) override {
        ++completeStepCount;
        co_await VQTaskBase::CoroutineCompleteTask(succeeded);
    }
    void TaskAwake() override { ++taskAwakeCount; }
    void ShowCallToActionTutorial(bool) override { ++callToActionCount; }
    // Stage and level cleanup are counted apart because the tests expect them from different
    // paths: finishing a stage, and a call to the level's Cleanup.
    void CleanupByStageComplete() override { ++stageCleanupCount; }
    void CleanupByLevelComplete() override { ++levelCleanupCount; }
    int stageCleanupCount = 0;
    int levelCleanupCount = 0;

protected:
    void _BeginCameraTask(IVQCMHandlerFreeLook* preset, bool) override {
        // Other presets may come through the same hook, so the time is noted just for the play
        // camera's.
        if (preset == _cameraPlay.Get()) playCameraAt = eng::Time::time();
    }
};

}  // namespace
}  // namespace cafe

// Sets the underscored fields that are otherwise filled in by a designer. Keeping that access in
// one place lets the tests build any wiring, broken ones included.
template <>
struct eng::Designer<FrameworkTag> {
    static void SetLevel(cafe::VQLevelMapBase& level, eng::Transform* mapRoot, eng::Transform* successRoot,
                         std::vector<eng::Ref<cafe::VQStageBase>> stages) {
        level._mapRoot = mapRoot;
        level._successEffectPositionRoot = successRoot;
        level._stages = std::move(stages);
    }
    static void SetTasks(cafe::VQStageBase& stage, std::vector<eng::Ref<cafe::VQTaskBase>> tasks) {
        stage._taskList = std::move(tasks);
    }
    static void SetPlayCamera(cafe::VQTaskBase& task, cafe::IVQCMHandlerFreeLook* preset, bool instantly) {
        task._cameraPlay = preset;
        task._movePlayCameraInstantly = instantly;
    }
};

namespace cafe {
namespace {

using D = eng::Designer<FrameworkTag>;

// The defaults describe a complete level with one stage and one task. A test names just the part
// it changes, so {.mapRoot = false} is that level without its map root.
struct LevelShape {
    bool mapRoot = true;
    int stages = 1;
    int tasksPerStage = 1;
    bool nullStage = false;
    int successPoints = 0;
};

// Builds a level from a shape and drives it frame by frame. A frame counts as 1/60 s in the tests'
// timings.
class LevelFrameworkTest : public eng::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The game state is static and outlives a test, so it is reset on both sides: a test
        // neither inherits a state nor leaves one behind.
        GameState::ResetAll();
    }
    void TearDown() override {
        GameState::ResetAll();
        EngineTest::TearDown();
    }

    // Built inactive so the creation wiring sees the designer fields, then activated.
    FakeLevel* Build(const LevelShape& shape) {
        auto* go = eng::GameObject::Create("Level");
        go->SetActive(false);
        level = go->AddComponent<FakeLevel>();
        eng::Transform* root =
            shape.mapRoot ? eng::GameObject::Create("MapRoot", go->transform())->transform() : nullptr;
        eng::Transform* success = eng::GameObject::Create("Success", go->transform())->transform();
        for (int i = 0; i < shape.successPoints; ++i) {
            auto* p = eng::GameObject::Create("Point", success);
            // Each point's x is its index, so the finish effect test can tell from the positions
            // which points were visited.
            p->transform()->SetPosition({float(i), 0, 0});
        }
        std::vector<eng::Ref<VQStageBase>> stageRefs;
        // Tasks are cleared for each build but stages are appended to, so a test that builds more
        // than once empties the stage list itself before calling.
        tasks.clear();
        for (int s = 0; s < shape.stages; ++s) {
            // The empty entry goes in front of the real stage. The level then lists one entry more
            // than the fixture's stage pointers, and the real stage alone does not make the wiring
            // complete.
            if (shape.nullStage && s == 0) stageRefs.emplace_back(nullptr);
            auto* sgo = eng::GameObject::Create("Stage", go->transform());
            auto* stage = sgo->AddComponent<VQStageBase>();
            std::vector<eng::Ref<VQTaskBase>> taskRefs;
            for (int t = 0; t < shape.tasksPerStage; ++t) {
                auto* task = eng::GameObject::Create("Task", sgo->transform())->AddComponent<FakeTask>();
                taskRefs.emplace_back(task);
                tasks.push_back(task);
            }
            D::SetTasks(*stage, std::move(taskRefs));
            stageRefs.emplace_back(stage);
            stages.push_back(stage);
        }
        D::SetLevel(*level, root, success, std::move(stageRefs));
        // Must come last: activation is the moment the wiring is read, so fields set after it
        // would be too late.
        go->SetActive(true);
        return level;
    }

    // Follows the order a level needs: prepare, set the state before playing, then run the start
    // routine. The routine goes on over the following frames, so tests step some frames before
    // they look at the result.
    void StartLevel() {
        level->PrepareLevel();
        GameState::SetGameState(GameState::State::BeforePlaying);
        level->StartRoutine(level->CoroutineStartLevel());
    }

    // These pointers do not own their objects. After a test destroys the level they must not be
    // used until the next build sets them again.
    FakeLevel* level = nullptr;
    std::vector<VQStageBase*> stages;
    std::vector<FakeTask*> tasks;
};

TEST_F(LevelFrameworkTest, BrokenWiringNeverReachesTheCreationHookYetPreparesTrue) {
    struct Case {
        const char* name;
        LevelShape shape;
        bool wired;
    };
    const Case cases[] = {
        {"complete", {}, true},
        {"no map root", {.mapRoot = false}, false},
        {"no stages", {.stages = 0}, false},
        {"a missing stage entry", {.nullStage = true}, false},
    };
    // Each row builds and destroys its own level, and the frame after Destroy keeps the old one
    // out of the next row's counts.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        stages.clear();
        Build(c.shape);
        Frames(2);
        EXPECT_EQ(level->IsWired(), c.wired);
        EXPECT_EQ(level->awakeCount, c.wired ? 1 : 0);
        EXPECT_EQ(level->startCount, c.wired ? 1 : 0);
        // The return value tells nothing about the wiring: broken levels also answer true and move
        // to Prepare. A caller that needs to know has to ask IsWired.
        EXPECT_TRUE(level->PrepareLevel());
        EXPECT_EQ(GameState::gameState(), GameState::State::Prepare);
        eng::Object::Destroy(level->gameObject());
        Frame();
    }
}

TEST_F(LevelFrameworkTest, StagesGiveTheirTasksPlacesAndPrepareCallsEveryTaskAwakeInOrder) {
    Build({.stages = 2, .tasksPerStage = 3});
    ASSERT_EQ(tasks.size(), 6u);
    // Tasks are listed stage by stage, three to each. Task 4 is thus place 4 % 3 = 1 in stage 4 /
    // 3 = 1, which shows that places start again at 0 in each stage.
    for (size_t i = 0; i < tasks.size(); ++i) {
        EXPECT_EQ(tasks[i]->TaskIndex(), int(i % 3));
        EXPECT_EQ(tasks[i]->TaskTotalCount(), 3);
        EXPECT_EQ(tasks[i]->ParentStage.Get(), stages[i / 3]);
        EXPECT_EQ(tasks[i]->taskAwakeCount, 0);
    }
    EXPECT_TRUE(tasks[0]->IsTaskFirst());
    EXPECT_TRUE(tasks[2]->IsTaskLast());
    EXPECT_FALSE(tasks[1]->IsTaskFirst() || tasks[1]->IsTaskLast());
    EXPECT_EQ(stages[1]->ParentLevel.Get(), level);
    level->PrepareLevel();
    for (FakeTask* t : tasks)
        EXPECT_EQ(t->taskAwakeCount, 1);
}

TEST_F(LevelFrameworkTest, StartingGoesPrepareThenPlayingAndStartsTheFirstTaskOnly) {
    Build({.tasksPerStage = 2});
    StartLevel();
    EXPECT_TRUE(level->IsLevelStarted());
    Frames(3);
    EXPECT_EQ(GameState::gameState(), GameState::State::Playing);
    EXPECT_TRUE(tasks[0]->IsTaskStarted());
    EXPECT_FALSE(tasks[1]->IsTaskStarted());
}

TEST_F(LevelFrameworkTest, StartingALevelWithoutStagesReadiesNothing) {
    Build({.stages = 0});
    StartLevel();
    Frames(3);
    EXPECT_TRUE(level->IsLevelStarted());
    // The helper sets BeforePlaying after preparing, so finding Prepare here shows that the state
    // was set back once starting began and went no further towards Playing.
    EXPECT_EQ(GameState::gameState(), GameState::State::Prepare);
}

TEST_F(LevelFrameworkTest, PlayCameraWaitsItsMoveOnlyWhenAnimated) {
    struct Case {
        const char* name;
        bool preset;
        bool instant;
        float wait;  // seconds from applying the play preset to the start step
    };
    const Case cases[] = {
        {"instant preset", true, true, 0.1f},
        {"animated 0.75 s preset", true, false, 0.85f},
        {"no preset", false, false, 0.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        stages.clear();
        Build({});
        FakePreset* preset = nullptr;
        if (c.preset) {
            preset = eng::GameObject::Create("Preset")->AddComponent<FakePreset>();
            D::SetPlayCamera(*tasks[0], preset, c.instant);
        }
        // Without a preset there is no camera time to measure from, so that case counts from just
        // before the level starts and allows four frames.
        const float before = eng::Time::time();
        StartLevel();
        // 90 frames are 1.5 s, well past the longest wait of 0.85 s.
        Frames(90);
        ASSERT_GE(tasks[0]->startedAt, 0.f);
        if (c.preset) {
            ASSERT_GE(tasks[0]->playCameraAt, 0.f);
            // The tolerance of two and a half frames is about 0.04 s. It absorbs the stepping in
            // whole frames but still tells 0.1 s from no wait at all.
            EXPECT_NEAR(tasks[0]->startedAt - tasks[0]->playCameraAt, c.wait, 2.5f / 60.f);
        } else {
            EXPECT_LT(tasks[0]->playCameraAt, 0.f);
            EXPECT_LE(tasks[0]->startedAt - before, 4.f / 60.f);
        }
        eng::Object::Destroy(level->gameObject());
        // The preset was created outside the level's hierarchy, so it does not go away with the
        // level.
        if (preset) eng::Object::Destroy(preset->gameObject());
        Frame();
    }
}

TEST_F(LevelFrameworkTest, ASecondCompletionIsIgnored) {
    Build({.tasksPerStage = 2});
    StartLevel();
    Frames(3);
    tasks[0]->InvokeTaskComplete(0, true, false);
    // The second call reports failure on purpose. Had it been accepted, the level would have
    // failed and the next task would not have started.
    tasks[0]->InvokeTaskComplete(0, false, false);
    Frames(5);
    EXPECT_EQ(tasks[0]->completeStepCount, 1);
    EXPECT_FALSE(tasks[0]->IsTaskStarted());
    EXPECT_TRUE(tasks[1]->IsTaskStarted());
    EXPECT_EQ(level->failCount, 0);
}

// Fails the first of three tasks, so two are left that could wrongly be started.
TEST_F(LevelFrameworkTest, AFailedTaskEndsTheStageAndTheLevelAtOnce) {
    Build({.tasksPerStage = 3});
    StartLevel();
    Frames(3);
    tasks[0]->InvokeTaskComplete(0, false, false);
    Frames(5);
    EXPECT_EQ(level->failCount, 1);
    EXPECT_EQ(level->successCount, 0);
    EXPECT_EQ(GameState::gameState(), GameState::State::GameOver);
    EXPECT_FALSE(tasks[1]->IsTaskStarted());
}

TEST_F(LevelFrameworkTest, SucceededTasksAdvanceThroughStagesToLevelSuccess) {
    Build({.stages = 2, .tasksPerStage = 2});
    StartLevel();
    Frames(3);
    for (FakeTask* t : tasks) {
        ASSERT_TRUE(t->IsTaskStarted());
        // Checked before each completion, the last one included, so success cannot come while a
        // task is still open.
        EXPECT_EQ(level->successCount, 0);
        t->InvokeTaskComplete(0.25f, true, false);
        // The completion is delayed by 0.25 s, which is 15 frames. The other 10 leave time for the
        // next task, or the next stage's first one, to start.
        Frames(25);
    }
    EXPECT_EQ(level->successCount, 1);
    // The index stays on the last stage after success and does not move past it.
    EXPECT_EQ(level->CurrentStageIndex(), 1);
    for (FakeTask* t : tasks)
        EXPECT_EQ(t->stageCleanupCount, 1);
}

TEST_F(LevelFrameworkTest, AccuracyIsClampedAndTheStageMeansFollowTheirRules) {
    Build({.tasksPerStage = 3});
    tasks[0]->SetUseForAccuracy(true);
    tasks[1]->SetUseForAccuracy(true);
    tasks[0]->SetAccuracy(1.7f);
    EXPECT_FLOAT_EQ(tasks[0]->Accuracy(), 1.f);
    // The level was not started, so the current task is still the stage's first one.
    EXPECT_FLOAT_EQ(stages[0]->CurrentTaskAccuracy(), 1.f);
    tasks[1]->SetAccuracy(0.4f);
    tasks[2]->SetAccuracy(-3.f);
    EXPECT_FLOAT_EQ(tasks[2]->Accuracy(), 0.f);
    // Only the tasks used for accuracy count: (1 + 0.4) / 2.
    EXPECT_FLOAT_EQ(stages[0]->StageAccuracy(), 0.7f);
    // Every task, truncated to a whole number: (1 + 0.4 + 0) / 3 -> 0.
    EXPECT_FLOAT_EQ(stages[0]->GetAccuracy(), 0.f);
    tasks[1]->SetAccuracy(1.f);
    tasks[2]->SetAccuracy(1.f);
    // The mean is cut to a whole number, so it takes full accuracy on all three tasks to get 1.
    // With 1, 1 and 0.9 the mean of about 0.97 would still give 0.
    EXPECT_FLOAT_EQ(stages[0]->GetAccuracy(), 1.f);
}

TEST_F(LevelFrameworkTest, CallToActionFiresEveryThreeSecondsOnlyWhilePlaying) {
    Build({});
    StartLevel();
    Frames(3);
    ASSERT_TRUE(tasks[0]->IsTaskStarted());
    // Seven seconds hold the calls at 3 s and 6 s, and the one at 9 s is still to come, hence 2.
    Frames(60 * 7);
    EXPECT_EQ(tasks[0]->callToActionCount, 2);
    GameState::SetGameState(GameState::State::Pause);
    // The pause lasts longer than one interval, so a timer that kept running would have made a
    // third call.
    Frames(60 * 4);
    EXPECT_EQ(tasks[0]->callToActionCount, 2);
}

// Sets the game state by hand and does not start the level, so the state alone decides whether
// time is counted.
TEST_F(LevelFrameworkTest, PlayTimeGrowsOnlyWhilePlaying) {
    Build({});
    GameState::PlayTimeInLevel = 0;
    GameState::SetGameState(GameState::State::Prepare);
    Frames(30);
    EXPECT_FLOAT_EQ(GameState::PlayTimeInLevel, 0.f);
    GameState::SetGameState(GameState::State::Playing);
    Frames(60);
    // 60 frames make one second. The tolerance is a little over one frame, so gaining or losing
    // one at the change of state is accepted.
    EXPECT_NEAR(GameState::PlayTimeInLevel, 1.f, 0.02f);
}

TEST_F(LevelFrameworkTest, FinishEffectWalksEveryPointThreeTimesWithPauses) {
    Build({.successPoints = 4});
    level->ShowLevelFinishEffect(true);
    // The first point is shown within the call itself, before any frame has passed. The others
    // follow over the next frames.
    EXPECT_EQ(level->finishPoints.size(), 1u);
    Frames(60 * 3);
    ASSERT_EQ(level->finishPoints.size(), 12u);
    // Four points in three passes make the 12 entries. The x values of a pass must add up to 0 + 1
    // + 2 + 3 = 6, which leaves the order within a pass open.
    for (int pass = 0; pass < 3; ++pass) {
        float sum = 0;
        for (int i = 0; i < 4; ++i)
            sum += level->finishPoints[size_t(pass * 4 + i)].x;
        EXPECT_FLOAT_EQ(sum, 0 + 1 + 2 + 3);
    }
}

// Cleanup is called on a level that was built but not started, so it has to reach tasks that have
// not run, in the second stage as well as the first.
TEST_F(LevelFrameworkTest, CleanupReachesEveryTaskOfEveryStage) {
    Build({.stages = 2, .tasksPerStage = 2});
    level->Cleanup();
    for (FakeTask* t : tasks)
        EXPECT_EQ(t->levelCleanupCount, 1);
}

}  // namespace
}  // namespace cafe
