/*
 * Checks the character animation and the environment classes of the map. The character tests build
 * a small animator whose state changes are counted, so they see what really played and not just
 * which trigger was set. The environment tests look at lifetime: a piece is destroyed directly and
 * not returned to a pool, and the map calls its hooks on waking, starting and being destroyed.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "TestHub.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "game/template/map/VQPfEnvironmentBase.h"
#include "game/template/map/VQPfEnvironmentMap.h"
#include "game/template/map/VQPfPlayerCharacterAnimation.h"

// Lets a test choose the environment type of a piece while it is being built.
template <>
struct eng::Designer<struct MapPiecesTestTag> {
    static void Kind(cafe::VQPfEnvironmentBase& e, cafe::DescriptorElement::VQEnvironmentType t) {
        e._environmentType = t;
    }
};

namespace cafe::test {
namespace {

class MapPieces : public eng::test::EngineTest {
protected:
    // A character whose attack state returns to idle once played, and a death state.
    VQPfPlayerCharacterAnimation* Character(bool withAnimator = true) {
        // The animator, its states and the animation component are all put together inside one
        // scope. Without an animator the member stays null, so such a test must not use it.
        eng::BuildScope scope;
        auto* go = eng::GameObject::Create("Hero");
        if (withAnimator) {
            animator = go->AddComponent<eng::Animator>();
            animator->AddParameter("TriggerAttack", eng::AnimatorControllerParameterType::Trigger);
            animator->AddParameter("TriggerDie", eng::AnimatorControllerParameterType::Trigger);
            const int idle = animator->AddState("Idle", 1.f, true);
            const int attack = animator->AddState("Attack", 0.5f, false);
            const int die = animator->AddState("Die", 0.5f, false);
            const int a = eng::Animator::StringToHash("TriggerAttack");
            const int d = eng::Animator::StringToHash("TriggerDie");
            animator->AddTransition(idle, attack, {{eng::AnimatorConditionMode::If, a, 0}});
            animator->AddExitTransition(attack, idle, 1.f);
            // Death can be entered from any state, so it does not have to wait for an attack to
            // end. No transition leads out of it again.
            animator->AddTransition(eng::Animator::kAnyState, die, {{eng::AnimatorConditionMode::If, d, 0}});
            // Counts entries into a state, not calls, so a trigger left over from a second call
            // would show up as a second attack.
            animator->stateEntered().Add([this](int hash) {
                if (hash == eng::Animator::StringToHash("Attack")) ++attacks;
                if (hash == eng::Animator::StringToHash("Die")) ++deaths;
            });
        }
        return go->AddComponent<VQPfPlayerCharacterAnimation>();
    }
    eng::Animator* animator = nullptr;
    int attacks = 0;
    int deaths = 0;
};

TEST_F(MapPieces, TwoAttacksInOneFramePlayTheAttackOnce) {
    VQPfPlayerCharacterAnimation* hero = Character();
    EXPECT_EQ(hero->IdAttackTrigger(), eng::Animator::StringToHash("TriggerAttack"));
    EXPECT_EQ(hero->IdDieTrigger(), eng::Animator::StringToHash("TriggerDie"));
    Frame();
    // Both calls come before the animator has taken the first trigger. The second must add
    // nothing, or the attack would play again after returning to idle.
    hero->AnimAttack();
    hero->AnimAttack();
    Frames(2);
    EXPECT_EQ(attacks, 1);
    EXPECT_FALSE(animator->GetBool("TriggerAttack")) << "the second call queued nothing";
    // Long enough for the attack to play out and take its exit transition.
    Frames(60);
    EXPECT_TRUE(animator->IsInState("Idle"));
    // Once the first has been taken, a new attack plays again.
    hero->AnimAttack();
    Frames(2);
    EXPECT_EQ(attacks, 2);
}

TEST_F(MapPieces, DeathFiresItsTriggerAndHitDoesNothing) {
    VQPfPlayerCharacterAnimation* hero = Character();
    Frame();
    // Neither counter moves, so getting hit starts no attack and no death.
    hero->AnimGetHit();
    Frames(2);
    EXPECT_EQ(attacks + deaths, 0);
    hero->AnimDead();
    Frames(2);
    EXPECT_EQ(deaths, 1);
    EXPECT_TRUE(animator->IsInState("Die"));
}

TEST_F(MapPieces, WithoutAnAnimatorTheTriggersAreQuiet) {
    VQPfPlayerCharacterAnimation* hero = Character(false);
    // With no animator there is no trigger to look up and both ids are -1. The calls below have no
    // result to compare; they pass by returning normally.
    EXPECT_EQ(hero->IdAttackTrigger(), -1);
    EXPECT_EQ(hero->IdDieTrigger(), -1);
    hero->AnimAttack();
    hero->AnimDead();
    Frame();
}

TEST_F(MapPieces, AnEnvironmentPieceIsDestroyedNotPooled) {
    BuildTestHub();
    Frame();
    eng::GameObject* go = nullptr;
    VQPfEnvironmentBase* env = nullptr;
    {
        eng::BuildScope scope;
        go = eng::GameObject::Create("Tree");
        env = go->AddComponent<VQPfEnvironmentBase>();
        eng::Designer<MapPiecesTestTag>::Kind(*env, DescriptorElement::VQEnvironmentType::Environment1);
    }
    EXPECT_EQ(env->EnvironmentType(), DescriptorElement::VQEnvironmentType::Environment1);
    // The reference turns false once the object is gone, whereas the plain pointer would still
    // hold its old address.
    eng::Ref<eng::GameObject> ref(go);
    // Neither the pool calls nor Cleanup may destroy the piece; that is left to DestroySelf.
    env->InitializeObjectPool();
    env->CleanupObjectPool();
    env->Cleanup();
    EXPECT_TRUE(ref);
    // No frame runs before the check, so the 5 passed here has not put the destruction off.
    env->DestroySelf(5.f, 1.f);
    EXPECT_FALSE(ref) << "gone at once, whatever the delay";
}

TEST_F(MapPieces, TheEnvironmentMapRunsItsHooksAndInitialises) {
    // The hooks add 1, 10 and 100, so the sum shows which have run and how often: 111 means once
    // each.
    struct Map : VQPfEnvironmentMap {
        int* log;
        void _MyAwake() override { *log += 1; }
        void _MyStart() override { *log += 10; }
        void _MyOnDestroy() override { *log += 100; }
    };
    int log = 0;
    {
        eng::BuildScope scope;
        auto* go = eng::GameObject::Create("Map");
        auto* map = go->AddComponent<Map>();
        // Must be set before the scope closes, because waking writes through this pointer and it
        // has no initial value.
        map->log = &log;
        // Both calls are made before the map wakes, and neither runs a hook: the log is just 1
        // after the scope.
        EXPECT_TRUE(map->Initialize());
        map->Cleanup();
    }
    EXPECT_EQ(log, 1);
    // The start hook waits for the first frame, which takes the sum from 1 to 11.
    Frame();
    EXPECT_EQ(log, 11);
    eng::Object::Destroy(eng::GameObject::Find("Map"));
    EXPECT_EQ(log, 111);
}

}  // namespace
}  // namespace cafe::test
