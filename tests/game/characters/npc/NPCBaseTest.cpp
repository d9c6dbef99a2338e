/*
 * Checks how an NPC carries items, which spawn pairs are kept and how an NPC is removed. Items
 * enter through the right hand, move on to the left slots in list order and come out again right
 * hand first. The removal tests call DestroySelf and watch where the NPC ends up: one popped from
 * the pool goes back to it, one built by hand is destroyed.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "game/characters/npc/VQNPCSpawnPoints.h"
#include "game/characters/npc/VQPfNPCBase.h"
#include "game/characters/npc/VQPfNPCHandManager.h"
#include "game/core/pool/ObjectPoolManager.h"
#include "world/DeskRig.h"
#include "world/WorldFixture.h"

namespace cafe {
namespace {

using test::MakeTrayItem;
using VQType = VQInteractableType::VQType;

// Counts runs of the creation hook, which the tests expect to be 1 with a hand manager on the
// object and 0 without.
class TestNPC : public VQPfNPCBase {
public:
    void _MyAwake() override { ++awakes; }
    int awakes = 0;
};

eng::Transform* Slot(const char* name, eng::Transform* parent) {
    return eng::GameObject::Create(name, parent)->transform();
}

class NPCBaseTest : public test::WorldTest {};

TEST_F(NPCBaseTest, LeftSlotsFillInOrderAndAFullHandRefusesTheHandOver) {
    auto* go = eng::GameObject::Create("NPC");
    auto* hands = go->AddComponent<VQPfNPCHandManager>();
    eng::Transform* right = Slot("Right", go->transform());
    eng::Transform* a = Slot("A", go->transform());
    eng::Transform* b = Slot("B", go->transform());
    // A null entry between the slots is skipped, but the raw list keeps its indices.
    hands->SetHands({a, nullptr, b}, right);
    EXPECT_EQ(hands->GetTotalHandCount(), 3);
    EXPECT_EQ(hands->GetHandOf(1), nullptr);
    EXPECT_EQ(hands->GetHandOf(2), b);
    EXPECT_FALSE(a->gameObject()->activeSelf()) << "held goods sit hidden below inactive slots";

    std::vector<test::TrayItem*> items;
    // Each push needs an empty right hand. Rounds 0 and 1 free it by moving the item to A and then
    // B; in round 2 both slots are taken, so the hand-over returns false and moves nothing.
    for (int i = 0; i < 3; ++i) {
        items.push_back(MakeTrayItem(VQType::None));
        ASSERT_TRUE(hands->PushInteractableObjectInRightHand(items.back(), true, false));
        if (i < 2) {
            EXPECT_TRUE(hands->HandOverFoodInRightHandToLeft(false));
        } else {
            EXPECT_FALSE(hands->HandOverFoodInRightHandToLeft(false));
        }
    }
    EXPECT_EQ(items[0]->transform()->parent(), a);
    EXPECT_EQ(items[1]->transform()->parent(), b);
    EXPECT_TRUE(hands->IsRightHandFull()) << "the refused item stays in the right hand";
    EXPECT_EQ(items[2]->transform()->parent(), right);
    EXPECT_EQ(hands->GetInteractableObjectCount(), 3);
    EXPECT_EQ(hands->PeekNextEmptyLeftHand(), nullptr);

    // Popping also empties the hands, so a second call returns an empty list and not the same
    // items again.
    const auto popped = hands->PopupAllInteractableObjects();
    ASSERT_EQ(popped.size(), 3u);
    EXPECT_EQ(popped[0], items[2]) << "right hand first";
    EXPECT_EQ(popped[1], items[0]);
    EXPECT_EQ(popped[2], items[1]);
    EXPECT_EQ(hands->GetInteractableObjectCount(), 0);
    EXPECT_TRUE(hands->PopupAllInteractableObjects().empty());
}

TEST_F(NPCBaseTest, AHandOverWithoutAnyItemOrSlotFails) {
    auto* go = eng::GameObject::Create("NPC");
    // SetHands is not called, so this manager has neither left slots nor a right-hand point.
    auto* hands = go->AddComponent<VQPfNPCHandManager>();
    EXPECT_FALSE(hands->HandOverFoodInRightHandToLeft(false));
    EXPECT_TRUE(hands->IsLeftHandFull()) << "no slot at all counts as full";
    EXPECT_FALSE(hands->PushInteractableObjectInRightHand(MakeTrayItem(VQType::None), true, false))
        << "no right-hand point";
}

TEST_F(NPCBaseTest, SpawnPairsWithoutBothPointsAreDropped) {
    auto* city = eng::GameObject::Create("City");
    city->SetActive(false);
    auto* spawns = city->AddComponent<VQNPCSpawnPoints>();
    eng::Transform* s[3] = {Slot("S0", city->transform()), Slot("S1", city->transform()),
                            Slot("S2", city->transform())};
    // The middle pair lacks its end point. The others close up in order, so S2 moves from index 2
    // to index 1 and index 2 is out of range.
    eng::Transform* e[3] = {Slot("E0", city->transform()), nullptr, Slot("E2", city->transform())};
    std::vector<IVQNPCSpawnPoints::VQNPCSpawnPointInfo> pairs;
    for (int i = 0; i < 3; ++i)
        pairs.push_back({s[i], e[i]});
    spawns->SetSpawnPoints(pairs);
    // The pairs are set while the city is inactive, so they are in place when the component wakes.
    city->SetActive(true);
    ASSERT_EQ(spawns->GetSpawnCount(), 2);
    EXPECT_EQ(spawns->GetSpawnPointAt(1)->SpawnPoint.Get(), s[2]);
    EXPECT_EQ(spawns->GetSpawnPointAt(2), nullptr);
    EXPECT_EQ(spawns->GetSpawnPointAt(-1), nullptr);
    // The fixed seed makes the draws repeatable. Two pairs drawn evenly give about 100 firsts in
    // 200, with a standard deviation near 7, so 60 to 140 catches a lopsided choice without
    // depending on the exact sequence.
    eng::Random::InitState(5);
    int firsts = 0;
    for (int i = 0; i < 200; ++i)
        firsts += spawns->GetRandomSpawnPoint() == spawns->GetSpawnPointAt(0) ? 1 : 0;
    EXPECT_GT(firsts, 60);
    EXPECT_LT(firsts, 140);
    spawns->SetSpawnPoints({});
    EXPECT_EQ(spawns->GetRandomSpawnPoint(), nullptr);
}

TEST_F(NPCBaseTest, AShrunkNPCComesBackFromThePoolAtItsCreationScale) {
    const auto type = VQObjectPoolItemType::VQPfNPCCustomer1;
    eng::Templates::Register(ObjectPoolItemTypes::PathOf(type), [](eng::Transform* parent) {
        auto* go = eng::GameObject::Create("TestNPC", parent);
        // A scale other than 1 tells a return to the creation scale apart from a reset to the
        // default.
        go->transform()->SetLocalScale(eng::Vector3{1.5f});
        // The hand manager goes on before the NPC, because the creation hook runs only if it is
        // there when the NPC wakes.
        go->AddComponent<VQPfNPCHandManager>();
        go->AddComponent<TestNPC>();
        return go;
    });
    ObjectPoolManager* pool = services->ObjectPool();
    auto* npc = pool->PopupObject<TestNPC>(type, nullptr);
    ASSERT_NE(npc, nullptr);
    EXPECT_EQ(npc->awakes, 1);
    npc->SetID(42);
    // No delay, then a 0.3 s shrink: it is still running after 10 frames and over after 25.
    npc->DestroySelf(0, 0.3f);
    Frames(10);
    EXPECT_FALSE(npc->IsObjectPooled()) << "still shrinking";
    EXPECT_LT(npc->transform()->localScale().x, 1.5f);
    Frames(15);
    EXPECT_TRUE(npc->IsObjectPooled());
    // The id is cleared on the way into the pool, so the next user does not inherit 42.
    EXPECT_EQ(npc->ID(), 0u);
    auto* again = pool->PopupObject<TestNPC>(type, nullptr);
    // The scale check below means something only if the pool hands back the very object that was
    // shrunk.
    ASSERT_EQ(again, npc);
    EXPECT_FLOAT_EQ(again->transform()->localScale().x, 1.5f);
    again->DestroySelf(0, 0);
    EXPECT_TRUE(again->IsObjectPooled()) << "no delay and no effect: at once";
}

TEST_F(NPCBaseTest, WithoutHandsTheCreationHookNeverRuns) {
    auto* go = eng::GameObject::Create("NoHands");
    auto* npc = go->AddComponent<TestNPC>();
    EXPECT_EQ(npc->awakes, 0);
    EXPECT_EQ(npc->InventoryManager(), nullptr);
}

TEST_F(NPCBaseTest, AnNPCMadeOutsideThePoolIsDestroyed) {
    auto* go = eng::GameObject::Create("Loose");
    go->AddComponent<VQPfNPCHandManager>();
    auto* npc = go->AddComponent<TestNPC>();
    // The reference is taken before the call, since `npc` itself must not be used after the NPC is
    // destroyed. No frame runs in between, so the removal has to happen at once.
    eng::Ref<TestNPC> ref(npc);
    npc->DestroySelf(0, 0);
    EXPECT_FALSE(ref.IsAlive());
}

}  // namespace
}  // namespace cafe
