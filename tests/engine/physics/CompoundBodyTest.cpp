/*
 * Exercises a rigidbody whose shape is made of several colliders spread over a parent and its
 * child objects. The fixture builds a kinematic tray with a cup on a child, and the tests then
 * query, move, drop, disable or re-parent the cup's membership. Ray and overlap queries are the
 * main probe: a hit must name the child collider that was struck while its rigidbody is the one on
 * the parent. Transform and layer changes are followed by a sync or a step before the next query,
 * whereas enabling, disabling and destroying are expected to show at once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "support/EngineFixture.h"

namespace eng::test {
namespace {

// Records which part of a compound touched what. The notice arrives on the object holding the
// body, so the part's own name has to come from the first contact's thisCollider; a collision
// without contacts is logged as "?".
class ContactNames : public Component {
public:
    std::vector<std::string> entered;  // "mine>other" collider object names
    void OnCollisionEnter(const Collision& c) override {
        std::string mine = c.contacts.empty() ? "?" : c.contacts[0].thisCollider->gameObject()->name();
        entered.push_back(mine + ">" + c.gameObject()->name());
    }
};

// A tray 2 m wide: a thin box body with a cup (a box on a child object) standing 0.6 m right of centre.
class CompoundBodyTest : public EngineTest {
protected:
    // The body is added after both colliders, so it has to gather shapes that already exist. It
    // starts kinematic so that gravity leaves the tray at y = 3 during the query tests.
    void SetUp() override {
        EngineTest::SetUp();
        tray = GameObject::Create("Tray");
        tray->transform()->SetPosition({0, 3, 0});
        tray->AddComponent<BoxCollider>()->SetSize({2, 0.2f, 1});
        cup = GameObject::Create("Cup", tray->transform());
        cup->transform()->SetLocalPosition({0.6f, 0.5f, 0});
        cupCollider = cup->AddComponent<BoxCollider>();
        cupCollider->SetSize({0.2f, 0.8f, 0.2f});
        body = tray->AddComponent<Rigidbody>();
        body->SetIsKinematic(true);
    }
    static GameObject* Floor() {
        auto* go = GameObject::Create("Floor");
        go->AddComponent<MeshCollider>()->SetMesh({{-10, 0, -10}, {10, 0, -10}, {10, 0, 10}, {-10, 0, 10}},
                                                  {0, 2, 1, 0, 3, 2});
        return go;
    }
    static void Steps(int n) {
        for (int i = 0; i < n; ++i)
            Physics::Simulate(0.02f);
    }
    GameObject* tray = nullptr;
    GameObject* cup = nullptr;
    BoxCollider* cupCollider = nullptr;
    Rigidbody* body = nullptr;
};

TEST_F(CompoundBodyTest, RaysNameTheChildColliderAndItsBody) {
    Physics::SyncTransforms();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0.6f, 10, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider(), cupCollider);
    EXPECT_EQ(hit.rigidbody(), body);
    // The cup's top is 3 + 0.5 + 0.4 = 3.9, while the tray's own top is only 3.1.
    EXPECT_NEAR(hit.point.y, 3.9f, 0.01f);

    // At z = 0.4 the ray misses the cup, which ends at z = 0.1, but still meets the tray, which
    // ends at z = 0.5.
    auto all = Physics::RaycastAll({0.6f, 10, 0.4f}, {0, -1, -0.0f}, 20);
    ASSERT_EQ(all.size(), 1u);  // the cup is thin: only the tray under it at z 0.4
    EXPECT_EQ(all[0].gameObject(), tray);
    EXPECT_EQ(cupCollider->attachedRigidbody(), body);
    EXPECT_NEAR(cupCollider->bounds().center.x, 0.6f, 1e-3f);

    // Layers are the child's own.
    cup->SetLayer(9);
    Physics::SyncTransforms();
    ASSERT_TRUE(Physics::Raycast({0.6f, 10, 0}, {0, -1, 0}, hit, 20, ~(1 << 9)));
    EXPECT_EQ(hit.gameObject(), tray);
    // The sphere spans y 3.45 to 3.55, inside the cup and clear of the tray's top at 3.1, so the
    // mask alone decides both answers.
    EXPECT_EQ(Physics::OverlapSphere({0.6f, 3.5f, 0}, 0.05f, 1 << 9), std::vector<Collider*>{cupCollider});
    EXPECT_TRUE(Physics::OverlapSphere({0.6f, 3.5f, 0}, 0.05f, ~(1 << 9)).empty());
}

TEST_F(CompoundBodyTest, ChildShapesFollowTheBodyAndTheirOwnLocalMoves) {
    tray->transform()->SetPosition({5, 3, 0});
    // The step carries the parent's move to the child shape: 5 + 0.6 puts the cup at x = 5.6.
    Steps(1);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({5.6f, 10, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider(), cupCollider);
    cup->transform()->SetLocalPosition({-0.3f, 0.5f, 0});
    // Only the child moved this time, so the step must refresh its place within the body: 5 - 0.3
    // = 4.7.
    Steps(1);
    ASSERT_TRUE(Physics::Raycast({4.7f, 10, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider(), cupCollider);
    // The tray spans x 4 to 6, so there is still something to hit where the cup used to stand.
    ASSERT_TRUE(Physics::Raycast({5.6f, 10, 0}, {0, -1, 0}, hit));
    EXPECT_NE(hit.collider(), cupCollider);
}

TEST_F(CompoundBodyTest, DroppedCompoundRestsOnItsLowestChildAndReportsWhichPartTouched) {
    Floor();
    // Hang the cup below the tray: it is the part that lands.
    cup->transform()->SetLocalPosition({0.4f, -0.5f, 0});
    auto* legs = GameObject::Create("Leg", tray->transform());
    legs->transform()->SetLocalPosition({-0.4f, -0.5f, 0});
    // The leg reaches 0.5 + 0.1 = 0.6 below the tray and the cup 0.5 + 0.4 = 0.9, so the leg hangs
    // 0.3 m clear when the cup lands.
    legs->AddComponent<SphereCollider>()->SetRadius(0.1f);
    auto* names = tray->AddComponent<ContactNames>();
    // Made dynamic last, once the parts and the listener are in place. With rotation frozen the
    // off-centre landing cannot tip the tray, which keeps the resting height at 0.9.
    body->SetIsKinematic(false);
    body->SetFreezeRotation(true);
    Frames(240);
    // The cup's bottom (0.4 below its centre) sits on the floor.
    EXPECT_NEAR(tray->transform()->position().y, 0.9f, 0.04f) << names->entered.size();
    ASSERT_FALSE(names->entered.empty());
    EXPECT_EQ(names->entered.front(), "Cup>Floor");
}

TEST_F(CompoundBodyTest, MembershipFollowsEnablingAndTheBodyComingAndGoing) {
    Physics::SyncTransforms();
    RaycastHit hit;
    // No sync or step follows the toggles, so the rays show that membership changes take effect
    // immediately.
    cupCollider->SetEnabled(false);
    ASSERT_TRUE(Physics::Raycast({0.6f, 10, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.gameObject(), tray);
    cupCollider->SetEnabled(true);
    ASSERT_TRUE(Physics::Raycast({0.6f, 10, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider(), cupCollider);

    // Without the body the cup is a static collider of its own.
    Object::Destroy(body);
    EXPECT_EQ(cupCollider->attachedRigidbody(), nullptr);
    ASSERT_TRUE(Physics::Raycast({0.6f, 10, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider(), cupCollider);
    EXPECT_EQ(hit.rigidbody(), nullptr);

    // A child with a body of its own is not part of the parent's.
    body = tray->AddComponent<Rigidbody>();
    body->SetIsKinematic(true);
    auto* own = cup->AddComponent<Rigidbody>();
    own->SetIsKinematic(true);
    // The cup's own body takes precedence over the one on the tray above it.
    EXPECT_EQ(cupCollider->attachedRigidbody(), own);
    ASSERT_TRUE(Physics::Raycast({0.6f, 10, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.rigidbody(), own);
}

}  // namespace
}  // namespace eng::test
