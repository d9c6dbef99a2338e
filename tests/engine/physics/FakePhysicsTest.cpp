#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/FakePhysics.h"
#include "engine/physics/Physics.h"
#include "support/EngineFixture.h"

namespace eng::test {
namespace {

// The colliders here have real shapes far from their scripted boxes, so any answer that comes
// from Bullet instead of the script shows.
class FakePhysicsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        FakePhysics::Enable();
    }
    // The box is given as centre and half-size, and has nothing to do with the collider's real
    // place at (100, 100, 100). Layer and trigger flag are read from the real object and collider,
    // so they are set there.
    static Collider* Target(const char* name, Bounds box, int layer = 0, bool trigger = false) {
        auto* go = GameObject::Create(name);
        go->SetLayer(layer);
        go->transform()->SetPosition({100, 100, 100});
        auto* c = go->AddComponent<BoxCollider>();
        c->SetIsTrigger(trigger);
        FakePhysics::AddTarget(c, box);
        return c;
    }
};

TEST_F(FakePhysicsTest, RaysSeeOnlyScriptedTargetsNearestFirstWithLayersAndTriggersFiltered) {
    Collider* counter = Target("Counter", Bounds{{0, 0, 5}, {1, 1, 1}});
    Collider* shelf = Target("Shelf", Bounds{{0, 0, 9}, {1, 1, 1}});
    Target("Hidden", Bounds{{0, 0, 2}, {1, 1, 1}}, /*layer*/ 8);
    Collider* zone = Target("Zone", Bounds{{0, 0, 7}, {0.5f, 0.5f, 0.5f}}, 0, /*trigger*/ true);
    const int mask = ~(1 << 8);

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, mask));
    EXPECT_EQ(hit.collider(), counter);
    // The counter's near face is at 5 - 1 = 4. The hidden box is nearer, with its face at z = 1,
    // but the mask drops it.
    EXPECT_FLOAT_EQ(hit.distance, 4.f);
    EXPECT_EQ(hit.point, (Vector3{0, 0, 4}));
    EXPECT_EQ(hit.normal, (Vector3{0, 0, -1}));

    auto all = Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, 100, mask);
    // Near faces lie at 4 for the counter, 6.5 for the zone and 8 for the shelf, an order that
    // differs from the order of registration.
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].collider(), counter);
    EXPECT_EQ(all[1].collider(), zone);
    EXPECT_EQ(all[2].collider(), shelf);
    EXPECT_EQ(Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, 100, mask, QueryTriggerInteraction::Ignore).size(),
              2u);
    // Length limits and misses.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 3.5f, mask));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit));
    // The real shapes sit at (100, 100, 100) and are not seen.
    EXPECT_FALSE(Physics::Raycast({100, 90, 100}, {0, 1, 0}, hit));
    // Three masked queries above and three misses: a query counts whether or not it finds
    // something.
    EXPECT_EQ(FakePhysics::queryCount(), 6);
}

TEST_F(FakePhysicsTest, QueuedAnswersComeFirstAndInOrder) {
    Collider* cup = Target("Cup", Bounds{{0, 0, 5}, {1, 1, 1}});
    Collider* plate = Target("Plate", Bounds{{50, 0, 0}, {1, 1, 1}});
    RaycastHit scripted;
    // The plate's box is at x = 50, well off the ray, so only the queue can produce it.
    scripted.colliderRef = plate;
    scripted.distance = 1.5f;
    FakePhysics::QueueRaycast({scripted});
    // An empty list is a scripted miss, not an absent script: the second ray finds nothing
    // although the cup is in its path.
    FakePhysics::QueueRaycast({});

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider(), plate);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    // With the queue used up, the target boxes answer again.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider(), cup);
}

TEST_F(FakePhysicsTest, OverlapsTestSpheresAndRotatedBoxesAgainstTargets) {
    Collider* table = Target("Table", Bounds{{0, 0, 0}, {1, 1, 1}});
    Target("Lamp", Bounds{{5, 0, 0}, {0.5f, 0.5f, 0.5f}}, 8);
    // The table's face is 2.5 - 1 = 1.5 m from the sphere's centre, between the two radii tried.
    EXPECT_EQ(Physics::OverlapSphere({2.5f, 0, 0}, 1.6f), std::vector<Collider*>{table});
    EXPECT_TRUE(Physics::OverlapSphere({2.5f, 0, 0}, 1.4f).empty());
    // From x = 3 the table is 2 m away and the lamp 1.5 m, so 2.1 reaches both until the mask
    // leaves out layer 8.
    EXPECT_EQ(Physics::OverlapSphere({3, 0, 0}, 2.1f).size(), 2u);
    EXPECT_EQ(Physics::OverlapSphere({3, 0, 0}, 2.1f, 1 << 0), std::vector<Collider*>{table});
    // A thin box 3 m long reaches the table only when turned to point at it.
    EXPECT_TRUE(Physics::OverlapBox({2.5f, 0, 0}, {0.1f, 0.1f, 1.5f}, Math::Identity(), 1).empty());
    // The turned box ends at x = 2.5 - 1.5 = 1, right on the table's face, so touching has to
    // count as overlap.
    EXPECT_EQ(Physics::OverlapBox({2.5f, 0, 0}, {0.1f, 0.1f, 1.5f}, Math::Euler(0, 90, 0), 1),
              std::vector<Collider*>{table});
}

TEST_F(FakePhysicsTest, DestroyedOrRemovedTargetsAreSkippedAndDisablingReturnsToBullet) {
    Collider* a = Target("A", Bounds{{0, 0, 3}, {1, 1, 1}});
    Collider* b = Target("B", Bounds{{0, 0, 6}, {1, 1, 1}});
    // Destroyed without being removed from the script first, so the fake itself must skip the dead
    // target.
    Object::Destroy(a->gameObject());
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider(), b);
    FakePhysics::RemoveTarget(b);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));

    FakePhysics::Disable();
    Physics::SyncTransforms();
    ASSERT_TRUE(Physics::Raycast({100, 90, 100}, {0, 1, 0}, hit));
    // Removing B from the script left its real collider alive, and after the sync that shape
    // answers.
    EXPECT_EQ(hit.collider(), b);
}

}  // namespace
}  // namespace eng::test
