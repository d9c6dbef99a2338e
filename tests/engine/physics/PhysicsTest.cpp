/*
 * Tests the physics layer from end to end: scene queries, trigger and collision notices, rigidbody
 * motion, the character controller and the reset of the world. Objects are built through small
 * helpers, then time is advanced either by stepping the simulation directly, where exact step
 * counts matter, or by running whole engine frames. Transform changes reach the physics world at a
 * step or an explicit sync, so a test that moves something does one of these before it queries.
 * Notices are collected by a logging component, whose entries are compared in order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collision.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "support/EngineFixture.h"

namespace eng::test {
namespace {

// Writes every physics notice it hears as "kind:otherName".
class NoticeLog : public Component {
public:
    std::vector<std::string> log;
    void OnTriggerEnter(Collider* o) override { log.push_back("TriggerEnter:" + o->gameObject()->name()); }
    // Stays repeat from step to step, so they are counted apart and do not clutter the ordered
    // log.
    void OnTriggerStay(Collider*) override { ++stays; }
    void OnTriggerExit(Collider* o) override { log.push_back("TriggerExit:" + o->gameObject()->name()); }
    void OnCollisionEnter(const Collision& c) override {
        log.push_back("CollisionEnter:" + c.gameObject()->name());
        lastContacts = c.contactCount();
    }
    void OnCollisionExit(const Collision& c) override { log.push_back("CollisionExit:" + c.gameObject()->name()); }
    int stays = 0;
    int lastContacts = 0;
};

class PhysicsTest : public EngineTest {
protected:
    // The position is the box's centre and the size its full edge lengths, so a default box
    // reaches 0.5 m to each side.
    static GameObject* Box(const char* name, Vector3 pos, Vector3 size = Vector3{1}, int layer = 0) {
        auto* go = GameObject::Create(name);
        go->SetLayer(layer);
        go->transform()->SetPosition(pos);
        go->AddComponent<BoxCollider>()->SetSize(size);
        return go;
    }
    // A 20 m square floor mesh at y = 0.
    static GameObject* Floor() {
        auto* go = GameObject::Create("Floor");
        go->AddComponent<MeshCollider>()->SetMesh({{-10, 0, -10}, {10, 0, -10}, {10, 0, 10}, {-10, 0, 10}},
                                                   {0, 2, 1, 0, 3, 2});
        return go;
    }
    // Runs n fixed steps of 0.02 s without engine frames, so the number of steps is exact.
    static void Steps(int n) {
        for (int i = 0; i < n; ++i) Physics::Simulate(0.02f);
    }
};

TEST_F(PhysicsTest, RayHitsNearestOfThreeBoxesAndSkipsMaskedLayer) {
    const int hidden = 8;
    Box("Near", {0, 0, 5}, Vector3{1}, hidden);
    Box("Middle", {0, 0, 8});
    Box("Far", {0, 0, 12});
    const int mask = ~(1 << hidden);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3{0}, Vector3{0, 0, 1}, hit, 100.f, mask));
    EXPECT_EQ(hit.gameObject()->name(), "Middle");
    // Middle's near face is at 8 - 0.5 = 7.5.
    EXPECT_NEAR(hit.distance, 7.5f, 1e-3f);
    EXPECT_NEAR(hit.point.z, 7.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1.f, 1e-4f);
    // With every layer the masked box is first; too short a ray finds nothing.
    ASSERT_TRUE(Physics::Raycast(Vector3{0}, Vector3{0, 0, 1}, hit, 100.f, LayerMask::kAll));
    EXPECT_EQ(hit.gameObject()->name(), "Near");
    // Near's face is at 4.5, just beyond this 4 m ray.
    EXPECT_FALSE(Physics::Raycast(Vector3{0}, Vector3{0, 0, 1}, 4.f, LayerMask::kAll));
    // A zero direction has to come back as a miss.
    EXPECT_FALSE(Physics::Raycast(Vector3{0}, Vector3{0, 0, 0}, hit));
}

TEST_F(PhysicsTest, RaycastAllGivesOneHitPerColliderNearestFirst) {
    // Created far box first, so the expected order can only come from sorting by distance.
    Box("B", {0, 0, 8});
    Box("A", {0, 0, 4});
    Floor();
    // The ray crosses y = 0 at z = -0.6 and is already at y = -4.1 by A's near face at z = 3.5, so
    // the boxes stay out of it.
    auto hits = Physics::RaycastAll(Vector3{0, 0.4f, -1}, Vector3{0, -1, 1}, 50.f);
    ASSERT_EQ(hits.size(), 1u);  // straight into the floor, both triangles of it on the way
    EXPECT_EQ(hits[0].gameObject()->name(), "Floor");

    // This ray runs within the plane of the floor, which must not count as a hit.
    hits = Physics::RaycastAll(Vector3{0, 0, -1}, Vector3{0, 0, 1}, 50.f);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].gameObject()->name(), "A");
    EXPECT_EQ(hits[1].gameObject()->name(), "B");

    // Equal distances fall back to collider id order.
    auto* left = Box("L", {-1, 0, 20});
    auto* right = Box("R", {1, 0, 20});
    auto ties = Physics::RaycastAll(Vector3{0, 0, 19.5f}, Vector3{1, 0, 0}, 5.f);
    auto ties2 = Physics::RaycastAll(Vector3{0, 0, 19.5f}, Vector3{-1, 0, 0}, 5.f);
    ASSERT_EQ(ties.size(), 1u);
    ASSERT_EQ(ties2.size(), 1u);
    EXPECT_EQ(ties[0].gameObject(), right);
    EXPECT_EQ(ties2[0].gameObject(), left);
}

TEST_F(PhysicsTest, QueriesSeeTriggersUnlessTold) {
    auto* zone = Box("Zone", {0, 0, 3});
    zone->GetComponent<BoxCollider>()->SetIsTrigger(true);
    RaycastHit hit;
    EXPECT_TRUE(Physics::Raycast(Vector3{0}, Vector3{0, 0, 1}, hit, 10.f));
    EXPECT_FALSE(Physics::Raycast(Vector3{0}, Vector3{0, 0, 1}, hit, 10.f, LayerMask::kAll,
                                  QueryTriggerInteraction::Ignore));
    // The sphere reaches z = 2.6 and the zone begins at 2.5.
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 2.4f}, 0.2f).size(), 1u);
    // Changes the global default, which applies to queries that do not state their own trigger
    // choice; the explicit Collide below still overrides it.
    Physics::SetQueriesHitTriggers(false);
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 2.4f}, 0.2f).empty());
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 2.4f}, 0.2f, LayerMask::kAll, QueryTriggerInteraction::Collide).size(), 1u);
}

TEST_F(PhysicsTest, OverlapBoxHonoursRotationAndLayerMask) {
    Box("A", {2, 0, 0}, Vector3{0.5f});
    // B sits right on the centre of the query box, so it is the mask 1 << 0 that keeps it out of
    // the counts. A's near face is at 2 - 0.25 = 1.75, within the 1.9 half-length once the box
    // points along X.
    Box("B", {0, 0, 0}, Vector3{0.5f}, 9);
    // A thin box along Z reaches neither; turned 90 degrees it reaches A.
    EXPECT_EQ(Physics::OverlapBox({0, 0, 0}, {0.1f, 0.1f, 1.9f}, Math::Identity(), 1 << 0).size(), 0u);
    auto found = Physics::OverlapBox({0, 0, 0}, {0.1f, 0.1f, 1.9f}, Math::Euler(0, 90, 0), LayerMask::kAll);
    // B is found as well here because the mask takes in its layer 9.
    ASSERT_EQ(found.size(), 2u);
    found = Physics::OverlapBox({0, 0, 0}, {0.1f, 0.1f, 1.9f}, Math::Euler(0, 90, 0), 1 << 0);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->gameObject()->name(), "A");
}

TEST_F(PhysicsTest, DisabledOrMovedCollidersAreSeenAfterTheNextStep) {
    auto* box = Box("Box", {0, 0, 5});
    RaycastHit hit;
    // Enabling and disabling show in the very next query without a step, unlike the move further
    // down.
    box->GetComponent<BoxCollider>()->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast(Vector3{0}, Vector3{0, 0, 1}, hit));
    box->GetComponent<BoxCollider>()->SetEnabled(true);
    EXPECT_TRUE(Physics::Raycast(Vector3{0}, Vector3{0, 0, 1}, hit));
    box->transform()->SetPosition({5, 0, 5});
    Frames(2);  // the next 50 Hz step picks the move up
    EXPECT_FALSE(Physics::Raycast(Vector3{0}, Vector3{0, 0, 1}, hit));
    EXPECT_TRUE(Physics::Raycast(Vector3{5, 0, 0}, Vector3{0, 0, 1}, hit));
    // A scaled object rebuilds its shape.
    box->transform()->SetLocalScale({4, 1, 1});
    Physics::SyncTransforms();
    // A 1 m box scaled by 4 has a half-size of 2 along X.
    EXPECT_NEAR(box->GetComponent<BoxCollider>()->bounds().extents.x, 2.f, 1e-4f);
    // The scaled box spans x 3 to 7. Unscaled it would begin at 4.5, and this ray at 3.5 would
    // miss.
    EXPECT_TRUE(Physics::Raycast(Vector3{3.5f, 0, 0}, Vector3{0, 0, 1}, hit));
}

TEST_F(PhysicsTest, TriggerEnterAndExitWhenKinematicBodyPassesThrough) {
    auto* zone = Box("Zone", {0, 0, 0}, Vector3{2});
    zone->GetComponent<BoxCollider>()->SetIsTrigger(true);
    auto* zoneLog = zone->AddComponent<NoticeLog>();
    auto* mover = GameObject::Create("Mover");
    mover->transform()->SetPosition({-3, 0, 0});
    mover->AddComponent<SphereCollider>()->SetRadius(0.25f);
    mover->AddComponent<Rigidbody>()->SetIsKinematic(true);
    auto* moverLog = mover->AddComponent<NoticeLog>();
    // Carries the ball from x = -3 to 3, one step per 0.1 m, so it starts and ends well outside
    // the zone and the contact is sampled at each position.
    for (int i = 0; i < 60; ++i) {
        mover->transform()->Translate({0.1f, 0, 0}, Space::World);
        Steps(1);
    }
    using V = std::vector<std::string>;
    EXPECT_EQ(zoneLog->log, (V{"TriggerEnter:Mover", "TriggerExit:Mover"}));
    EXPECT_EQ(moverLog->log, (V{"TriggerEnter:Zone", "TriggerExit:Zone"}));
    // Inside from x = -1.25 to 1.25 at 0.1 a step.
    EXPECT_GE(zoneLog->stays, 22);
    // The overlap is 2.5 m long, about 25 steps, one of which may be the enter itself; the range
    // leaves room for rounding at both edges.
    EXPECT_LE(zoneLog->stays, 26);
    // Static against static never reports.
    auto* wall = Box("Wall", {0, 0, 0}, Vector3{0.5f});
    auto* wallLog = wall->AddComponent<NoticeLog>();
    Steps(2);
    EXPECT_TRUE(wallLog->log.empty());
}

TEST_F(PhysicsTest, DisablingAColliderInsideATriggerSendsExit) {
    auto* zone = Box("Zone", {0, 0, 0}, Vector3{2});
    zone->GetComponent<BoxCollider>()->SetIsTrigger(true);
    auto* log = zone->AddComponent<NoticeLog>();
    auto* ball = GameObject::Create("Ball");
    // Left at the origin, the ball begins inside the zone and enters it on the first step without
    // having moved.
    ball->AddComponent<SphereCollider>();
    ball->AddComponent<Rigidbody>()->SetIsKinematic(true);
    Steps(1);
    // Disabling sends nothing by itself here: the following step finds the pair gone and reports
    // the exit.
    ball->GetComponent<SphereCollider>()->SetEnabled(false);
    Steps(1);
    EXPECT_EQ(log->log, (std::vector<std::string>{"TriggerEnter:Ball", "TriggerExit:Ball"}));
    // A destroyed one simply leaves.
    ball->GetComponent<SphereCollider>()->SetEnabled(true);
    Steps(1);
    Object::Destroy(ball);
    Steps(1);
    // The third entry is the enter after re-enabling. Destroying the ball adds no exit, so the
    // zone's log stays at three.
    EXPECT_EQ(log->log.size(), 3u);
}

TEST_F(PhysicsTest, DroppedBoxComesToRestOnTheFloor) {
    Floor();
    auto* crate = Box("Crate", {0, 3, 0});
    auto* rb = crate->AddComponent<Rigidbody>();
    // Added before time runs, so the first landing is not missed.
    auto* log = crate->AddComponent<NoticeLog>();
    Frames(240);  // four seconds of 50 Hz steps
    // The crate is 1 m high, so its centre rests 0.5 above the floor.
    EXPECT_NEAR(crate->transform()->position().y, 0.5f, 0.03f);
    EXPECT_LT(Math::Magnitude(rb->velocity()), 0.05f);
    EXPECT_TRUE(rb->IsSleeping());
    ASSERT_FALSE(log->log.empty());
    // Just the first notice is checked, since a bounce while settling may add more.
    EXPECT_EQ(log->log.front(), "CollisionEnter:Floor");
    EXPECT_GT(log->lastContacts, 0);
    // Lifting it by its transform wakes it and it falls again.
    crate->transform()->SetPosition({0, 2, 0});
    Frames(10);
    EXPECT_LT(crate->transform()->position().y, 2.f);
    // It was asleep a moment ago, so being awake shows that the transform change itself roused the
    // body.
    EXPECT_FALSE(rb->IsSleeping());
}

TEST_F(PhysicsTest, IgnoredLayerPairsPassThroughEachOther) {
    const int ghost = 10;
    Floor()->SetLayer(ghost);
    auto* crate = Box("Crate", {0, 1, 0});
    crate->AddComponent<Rigidbody>();
    // Set before any frame runs, so the crate never gets to rest on the floor.
    Physics::IgnoreLayerCollision(0, ghost);
    // Asked with the layers swapped: the setting belongs to the pair, whatever the order.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(ghost, 0));
    Frames(60);
    // Had the floor stopped it, the crate would rest at y = 0.5.
    EXPECT_LT(crate->transform()->position().y, -1.f);
}

TEST_F(PhysicsTest, ForceModesChangeVelocityAsExpected) {
    // Without gravity the pushes are the sole source of speed.
    Physics::SetGravity(Vector3{0});
    struct Case {
        ForceMode mode;
        float mass;
        float expected;  // speed after one 0.02 s step from a push of 10
    };
    // With a mass of 2, Force gives 10 / 2 * 0.02 = 0.1 and Impulse 10 / 2 = 5. The other two
    // modes leave mass out: Acceleration gives 10 * 0.02 = 0.2 and VelocityChange the full 10.
    for (Case c : {Case{ForceMode::Force, 2.f, 10.f / 2.f * 0.02f}, Case{ForceMode::Acceleration, 2.f, 10.f * 0.02f},
                   Case{ForceMode::Impulse, 2.f, 5.f}, Case{ForceMode::VelocityChange, 2.f, 10.f}}) {
        auto* go = GameObject::Create("b");
        go->AddComponent<SphereCollider>();
        auto* rb = go->AddComponent<Rigidbody>();
        rb->SetMass(c.mass);
        rb->AddForce({10, 0, 0}, c.mode);
        Steps(1);
        EXPECT_NEAR(rb->velocity().x, c.expected, 1e-4f) << int(c.mode);
        // A continuous force acts for one step only.
        Steps(1);
        EXPECT_NEAR(rb->velocity().x, c.expected, 1e-4f) << int(c.mode);
        // The next case puts its ball at the same origin, so this one must go first or the two
        // would collide.
        Object::Destroy(go);
    }
}

TEST_F(PhysicsTest, DragCapsAndConstraintsShapeTheMotion) {
    auto* go = GameObject::Create("b");
    go->transform()->SetPosition({0, 100, 0});
    go->AddComponent<SphereCollider>();
    auto* rb = go->AddComponent<Rigidbody>();
    rb->SetDrag(2.f);
    // Eight seconds is many times the 1 / 2 s over which a drag of 2 takes hold, so the speed has
    // levelled off at about 4.9 m/s.
    Steps(400);
    EXPECT_NEAR(rb->velocity().y, -9.81f / 2.f, 0.25f);  // settles near gravity / drag

    rb->SetDrag(0);
    // The ball already falls at about 4.9 m/s with its drag now off, so the cap has to cut the
    // speed down as well as hold it.
    rb->SetMaxLinearVelocity(1.f);
    Steps(20);
    EXPECT_NEAR(Math::Magnitude(rb->velocity()), 1.f, 1e-3f);

    // The cap is lifted first, or the 3 m/s set below would be cut to 1 and ten steps would cover
    // 0.2 m instead of 0.6.
    rb->SetMaxLinearVelocity(Physics::kInfinity);
    rb->SetConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
    rb->SetVelocity({3, 0, 0});
    float y = go->transform()->position().y;
    // The torque is there to give the frozen rotation something to resist.
    rb->AddTorque({0, 50, 0});
    Steps(10);
    EXPECT_NEAR(go->transform()->position().y, y, 1e-4f);
    EXPECT_GT(go->transform()->position().x, 0.5f);
    EXPECT_NEAR(Math::Magnitude(rb->angularVelocity()), 0.f, 1e-5f);

    // Gravity goes off before the Y freeze is released, so zero vertical speed now has to come
    // from the missing gravity and not from the constraint.
    rb->SetUseGravity(false);
    rb->SetConstraints(RigidbodyConstraints::None);
    rb->SetVelocity({0, 0, 0});
    Steps(10);
    EXPECT_NEAR(rb->velocity().y, 0.f, 1e-5f);
}

TEST_F(PhysicsTest, KinematicBodyFollowsItsTransformAndIgnoresForces) {
    auto* go = GameObject::Create("k");
    go->AddComponent<BoxCollider>();
    auto* rb = go->AddComponent<Rigidbody>();
    rb->SetIsKinematic(true);
    // Applied while kinematic, so it must neither move the body now nor be saved up for when it
    // turns dynamic.
    rb->AddForce({0, 100, 0}, ForceMode::Impulse);
    go->transform()->SetPosition({1, 2, 3});
    Steps(5);
    // Compared exactly: the simulation must not write back even a small drift to a kinematic
    // transform.
    EXPECT_EQ(go->transform()->position(), (Vector3{1, 2, 3}));
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3{1, 2, 0}, Vector3{0, 0, 1}, hit));
    EXPECT_EQ(hit.rigidbody(), rb);
    // Made dynamic, it falls.
    rb->SetIsKinematic(false);
    Steps(10);
    EXPECT_LT(go->transform()->position().y, 2.f);
}

TEST_F(PhysicsTest, AMovedKinematicBodyIsFoundAtOnceAndStillPushesWhatItMeets) {
    auto* go = GameObject::Create("k");
    go->AddComponent<BoxCollider>();
    go->AddComponent<Rigidbody>()->SetIsKinematic(true);
    Steps(1);
    go->transform()->SetPosition({5, 0, 0});
    // No step runs between the move and the rays, so the sync alone must make the new place
    // visible and clear the old one.
    Physics::SyncTransforms();
    EXPECT_TRUE(Physics::Raycast(Vector3{5, 0, -3}, Vector3{0, 0, 1}, 6.f));
    EXPECT_FALSE(Physics::Raycast(Vector3{0, 0, -3}, Vector3{0, 0, 1}, 6.f));

    // Swept into a resting ball, the kinematic box still carries its velocity into the contact.
    auto* ball = GameObject::Create("ball");
    // The ball's edge is at 6.2 - 0.5 = 5.7 and the box's face at 5.5, so the sweep of 0.5 m
    // closes the 0.2 m gap and goes on pushing.
    ball->transform()->SetPosition({6.2f, 0, 0});
    ball->AddComponent<SphereCollider>()->SetRadius(0.5f);
    auto* ballBody = ball->AddComponent<Rigidbody>();
    ballBody->SetUseGravity(false);
    Steps(1);
    for (int i = 0; i < 10; ++i) {
        go->transform()->SetPosition({5.f + 0.05f * float(i + 1), 0, 0});
        // The sync has already put the box at its new place when the step begins, yet the step
        // must still see it moving at 0.05 / 0.02 = 2.5 m/s. Treated as a plain jump, it would
        // pass no speed to the ball.
        Physics::SyncTransforms();
        Steps(1);
    }
    EXPECT_GT(ballBody->velocity().x, 0.5f);
}

TEST_F(PhysicsTest, CharacterControllerSlidesAlongAWall) {
    Floor();
    Box("Wall", {0, 1, 2}, Vector3{10, 2, 1});  // its near face at z = 1.5
    auto* player = GameObject::Create("Player");
    player->transform()->SetPosition({0, 1.01f, 0});
    auto* cc = player->AddComponent<CharacterController>();
    // Diagonally into the wall: stops at it, keeps the sideways part.
    for (int i = 0; i < 20; ++i) cc->Move({0.1f, 0, 0.1f});
    Vector3 p = player->transform()->position();
    // The capsule's centre stops short of the face by its radius of 0.5 plus the skin.
    EXPECT_NEAR(p.z, 1.5f - 0.5f - cc->skinWidth(), 0.02f);
    // Twenty moves of 0.1 sideways, none of it lost to the wall.
    EXPECT_NEAR(p.x, 2.f, 0.05f);
    EXPECT_TRUE(HasFlag(cc->collisionFlags(), CollisionFlags::Sides));
    // Down onto the floor: grounded, not through it.
    CollisionFlags f = cc->Move({0, -1, 0});
    EXPECT_TRUE(HasFlag(f, CollisionFlags::Below));
    EXPECT_TRUE(cc->isGrounded());
    EXPECT_NEAR(player->transform()->position().y, 1.f + cc->skinWidth(), 0.02f);
    // Triggers do not block it.
    auto* zone = Box("Zone", {3, 1, 0});
    zone->GetComponent<BoxCollider>()->SetIsTrigger(true);
    player->transform()->SetPosition({1, 1.01f, 0});
    Physics::SyncTransforms();
    // A single move from x = 1 to 5 crosses the whole zone, which spans 2.5 to 3.5; any blocking
    // would leave the player short of 5.
    cc->Move({4, 0, 0});
    EXPECT_NEAR(player->transform()->position().x, 5.f, 1e-3f);
}

TEST_F(PhysicsTest, ContextResetStartsAnEmptyWorld) {
    Box("Box", {0, 0, 5});
    EXPECT_TRUE(Physics::Raycast(Vector3{0}, Vector3{0, 0, 1}));
    // A setting besides the objects, so the test can tell that the reset clears configuration too.
    Physics::IgnoreLayerCollision(3, 4);
    Engine::Reset();
    EXPECT_FALSE(Physics::Raycast(Vector3{0}, Vector3{0, 0, 1}));
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(3, 4));
    // The fresh world must also work: a new body has to fall from y = 1 as usual.
    auto* crate = Box("Crate", {0, 1, 0});
    crate->AddComponent<Rigidbody>();
    Frames(5);
    EXPECT_LT(crate->transform()->position().y, 1.f);
}

}  // namespace
}  // namespace eng::test
