#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "support/EngineFixture.h"

namespace eng::test {
namespace {

// A capsule 2 m tall, radius 0.5, standing on a floor at y = 0 (resting its skin above it once moved) and
// walking towards +X with a little gravity of the caller's in every move.
class CharacterControllerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto* floor = GameObject::Create("Floor");
        floor->AddComponent<MeshCollider>()->SetMesh({{-20, 0, -20}, {20, 0, -20}, {20, 0, 20}, {-20, 0, 20}},
                                                     {0, 2, 1, 0, 3, 2});
        auto* go = GameObject::Create("Player");
        go->transform()->SetPosition({0, 1.01f, 0});
        cc = go->AddComponent<CharacterController>();
    }
    static void Block(Vector3 pos, Vector3 size, Vector3 euler = Vector3{0}) {
        auto* go = GameObject::Create("Block");
        go->transform()->SetPosition(pos);
        go->transform()->SetRotation(Math::Euler(euler));
        go->AddComponent<BoxCollider>()->SetSize(size);
        Physics::SyncTransforms();
    }
    Vector3 Walk(int moves, Vector3 step = {0.05f, -0.05f, 0}) {
        for (int i = 0; i < moves; ++i)
            cc->Move(step);
        return cc->transform()->position();
    }
    CharacterController* cc = nullptr;
};

TEST_F(CharacterControllerTest, StepsOntoLedgesUpToTheStepOffset) {
    struct Case {
        float ledge;
        float stepOffset;
        bool climbs;
    };
    for (Case c : {Case{0.2f, 0.3f, true}, Case{0.5f, 0.3f, false}, Case{0.2f, 0.f, false}}) {
        SCOPED_TRACE(testing::Message() << "ledge " << c.ledge << " offset " << c.stepOffset);
        SetUp();
        Block({3, c.ledge / 2, 0}, {2, c.ledge, 4});  // near face at x = 2
        cc->SetStepOffset(c.stepOffset);
        Vector3 p = Walk(80);  // 4 m of walking
        if (c.climbs) {
            EXPECT_NEAR(p.y, 1.f + c.ledge + cc->skinWidth(), 0.03f);
            EXPECT_NEAR(p.x, 4.f, 0.05f);
            EXPECT_TRUE(cc->isGrounded());
        } else {
            // The round bottom rests against the edge a little past the face.
            EXPECT_LT(p.x, 1.65f);
            EXPECT_NEAR(p.y, 1.f + cc->skinWidth(), 0.03f);
        }
        TearDown();
    }
}

TEST_F(CharacterControllerTest, SlopesSteeperThanTheLimitAreNotClimbed) {
    struct Case {
        float angle;
        bool climbs;
    };
    for (Case c : {Case{30.f, true}, Case{60.f, false}}) {
        SCOPED_TRACE(testing::Message() << "slope " << c.angle);
        SetUp();  // with the default step offset, which must not help it up a steep ramp
        // A ramp rising towards +X from x = 2, its top edge well above the capsule.
        const float len = 8.f, rad = c.angle * Math::Deg2Rad;
        Block({2 + std::cos(rad) * len / 2, std::sin(rad) * len / 2, 0}, {len, 0.1f, 6}, {0, 0, c.angle});
        Vector3 p = Walk(100, {0.05f, -0.01f, 0});
        if (c.climbs) {
            EXPECT_GT(p.y, 1.5f);
            EXPECT_GT(p.x, 3.f);
        } else {
            EXPECT_LT(p.y, 1.2f);
            EXPECT_LT(p.x, 2.2f);
            EXPECT_TRUE(HasFlag(cc->collisionFlags(), CollisionFlags::Sides));
        }
        TearDown();
    }
}

TEST_F(CharacterControllerTest, GravityStaysTheCallersAndSteepSlopesStillLetItSlideDown) {
    // No move, no fall.
    Walk(10, Vector3{0});
    cc->transform()->SetPosition({0, 3, 0});
    Physics::SyncTransforms();
    Walk(5, Vector3{0});
    EXPECT_FLOAT_EQ(cc->transform()->position().y, 3.f);
    // Dropped onto a steep roof it comes down rather than sticking to it.
    Block({0, 1, 0}, {3, 0.1f, 3}, {0, 0, 60});
    cc->transform()->SetPosition({0.3f, 4, 0});
    Physics::SyncTransforms();
    Vector3 p = Walk(60, Vector3{0, -0.1f, 0});
    EXPECT_LT(p.y, 3.f);
}

TEST_F(CharacterControllerTest, KeepsItsSkinWidthFromWhatItMeets) {
    EXPECT_FLOAT_EQ(cc->skinWidth(), 0.08f);
    for (float skin : {0.02f, 0.08f, 0.2f}) {
        SCOPED_TRACE(testing::Message() << "skin " << skin);
        SetUp();
        Block({3, 1, 0}, {1, 2, 6});  // near face at x = 2.5
        cc->SetSkinWidth(skin);
        Walk(60, {0.05f, 0, 0});
        EXPECT_NEAR(cc->transform()->position().x, 2.5f - 0.5f - skin, 0.01f);
        // Head first into the wall at a slant: the gap across the face is still the skin.
        cc->transform()->SetPosition({1, 1.01f, -2});
        Physics::SyncTransforms();
        Walk(60, {0.05f, 0, 0.02f});
        EXPECT_NEAR(cc->transform()->position().x, 2.5f - 0.5f - skin, 0.01f);
        // Falling onto the floor it comes to rest the skin above it.
        cc->transform()->SetPosition({0, 3, -2});
        Physics::SyncTransforms();
        Walk(60, {0, -0.1f, 0});
        EXPECT_NEAR(cc->transform()->position().y, 1.f + skin, 0.01f);
        TearDown();
    }
}

TEST_F(CharacterControllerTest, AimRayOfAPlayerPressedAgainstAShelfHitsTheShelf) {
    // A slim player whose first-person view ray starts at the default near plane, 0.3 m ahead of
    // the eye at the capsule's axis: about as far as the capsule's own radius.
    constexpr float kNearPlane = 0.3f;
    cc->SetRadius(0.3f);
    Block({2, 1, 0}, {1, 2, 4});  // the shelf, its face at x = 1.5
    Walk(60, {0.05f, -0.01f, 0});
    ASSERT_LT(cc->transform()->position().x, 1.5f - 0.3f);
    EXPECT_GT(cc->transform()->position().x, 1.5f - 0.3f - 0.1f);  // pressed flush against it
    const Vector3 eye = cc->transform()->position() + Vector3{0, 0.7f, 0};
    for (Vector3 look : {Vector3{1, 0, 0}, Math::Normalize(Vector3{1, -0.3f, 0.2f})}) {
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(eye + look * kNearPlane, look, hit, 5.f));
        EXPECT_EQ(hit.collider()->gameObject()->name(), "Block");
    }
}

}  // namespace
}  // namespace eng::test
