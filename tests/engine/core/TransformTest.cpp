#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"

namespace eng::test {
namespace {

using Transforms = EngineTest;

void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST(MathConventions, EulerOrderHandednessAndReadBackRange) {
    // A positive yaw turns +Z towards +X.
    ExpectNear(Math::Rotate(Math::Euler(0, 90, 0), Math::Forward), Math::Right);
    EXPECT_NEAR(Math::SignedAngle(Math::Forward, Math::Right, Math::Up), 90.f, 1e-4);
    struct Case {
        Vector3 in, out;
    };
    for (Case c : {Case{{0, -90, 0}, {0, 270, 0}}, Case{{30, 45, 60}, {30, 45, 60}}, Case{{-30, 0, 0}, {330, 0, 0}},
                   Case{{0, 0, 0}, {0, 0, 0}}, Case{{0, 720, 0}, {0, 0, 0}}}) {
        const Vector3 e = Math::ToEuler(Math::Euler(c.in));
        EXPECT_TRUE(Math::Angle(Math::Euler(e), Math::Euler(c.in)) < 0.01f);
        ExpectNear(e, c.out, 2e-3f);
        EXPECT_GE(e.y, 0.f);
        EXPECT_LT(e.y, 360.f);
    }
    // Roll, then pitch, then yaw about fixed axes.
    const Quaternion q = Math::Euler(10, 20, 30);
    const Quaternion expected = Math::AngleAxis(20, Math::Up) * Math::AngleAxis(10, Math::Right) *
                                Math::AngleAxis(30, Math::Forward);
    EXPECT_LT(Math::Angle(q, expected), 1e-3f);
    // A zero quaternion is the identity wherever it is used.
    ExpectNear(Math::ToEuler(Quaternion(0, 0, 0, 0)), {0, 0, 0});
    ExpectNear(Math::Rotate(Quaternion(0, 0, 0, 0), {1, 2, 3}), {1, 2, 3});
}

TEST_F(Transforms, SetParentKeepsWorldPoseOrLocalPoseAsAsked) {
    auto* parent = GameObject::Create("p")->transform();
    parent->SetPosition({10, 0, 0});
    parent->SetRotation(Math::Euler(0, 90, 0));
    parent->SetLocalScale({2, 2, 2});
    auto* a = GameObject::Create("a")->transform();
    a->SetPosition({10, 0, 4});
    a->SetParent(parent, true);
    ExpectNear(a->position(), {10, 0, 4});
    ExpectNear(a->localPosition(), {-2, 0, 0});
    auto* b = GameObject::Create("b")->transform();
    b->SetLocalPosition({1, 0, 0});
    b->SetParent(parent, false);
    ExpectNear(b->localPosition(), {1, 0, 0});
    ExpectNear(b->position(), {10, 0, -2});
    ExpectNear(parent->InverseTransformPoint(parent->TransformPoint({1, 2, 3})), {1, 2, 3});
    // A cycle is refused.
    parent->SetParent(b);
    EXPECT_EQ(parent->parent(), nullptr);
}

// A run of sets on an ancestor before anyone reads a pose walks the subtree once; every
// descendant still ends up where the last set puts it and still reads as changed, also when a
// consumer (reading the pose, then clearing the mark, as the physics sync does) took a
// descendant's mark in between.
TEST_F(Transforms, RepeatedSetsBeforeAReadReachEveryDescendant) {
    auto* root = GameObject::Create("Root")->transform();
    auto* child = GameObject::Create("Child", root)->transform();
    auto* leaf = GameObject::Create("Leaf", child)->transform();
    leaf->SetLocalPosition({0, 0, 1});
    ExpectNear(leaf->position(), {0, 0, 1});
    leaf->SetHasChanged(false);
    child->SetHasChanged(false);
    root->SetPosition({5, 0, 0});
    root->SetRotation(Math::Euler(0, 90, 0));
    EXPECT_TRUE(leaf->hasChanged());
    ExpectNear(leaf->position(), {6, 0, 0});

    // The leaf's mark consumed between two sets: the next set marks it again.
    root->SetPosition({1, 0, 0});
    ExpectNear(leaf->position(), {2, 0, 0});
    leaf->SetHasChanged(false);
    root->SetPosition({2, 0, 0});
    EXPECT_TRUE(leaf->hasChanged());
    EXPECT_TRUE(child->hasChanged());
    ExpectNear(leaf->position(), {3, 0, 0});

    // A child added under a marked parent is dirty itself and follows the parent's next set.
    root->SetPosition({0, 0, 0});
    auto* late = GameObject::Create("Late", root)->transform();
    late->SetLocalPosition({0, 1, 0});
    root->SetPosition({0, 0, 4});
    ExpectNear(late->position(), {0, 1, 4});
    ExpectNear(leaf->position(), {1, 0, 4});
}

TEST_F(Transforms, ChildOrderFindByPathAndWalkOrders) {
    auto* r = GameObject::Create("r")->transform();
    auto* a = GameObject::Create("a", r)->transform();
    auto* b = GameObject::Create("b", r)->transform();
    auto* a1 = GameObject::Create("a1", a)->transform();
    auto* b1 = GameObject::Create("b1", b)->transform();
    EXPECT_EQ(r->Find("a/a1"), a1);
    EXPECT_EQ(r->Find("b/zz"), nullptr);
    b->SetSiblingIndex(0);
    EXPECT_EQ(r->GetChild(0), b);
    EXPECT_TRUE(a1->IsChildOf(r));
    EXPECT_FALSE(r->IsChildOf(a1));
    auto names = [&](WalkOptions o) {
        std::string s;
        r->Walk(
            [&](Transform* t) {
                s += t->gameObject()->name() + " ";
                return WalkResult::Continue;
            },
            o);
        return s;
    };
    EXPECT_EQ(names({.order = WalkOrder::PreOrder}), "r b b1 a a1 ");
    EXPECT_EQ(names({.order = WalkOrder::PostOrder}), "b1 b a1 a r ");
    EXPECT_EQ(names({.order = WalkOrder::ChildrenFirst, .includeRoot = false}), "b a b1 a1 ");
    b->gameObject()->SetActive(false);
    EXPECT_EQ(names({.order = WalkOrder::PreOrder, .includeInactive = false}), "r a a1 ");
    (void)b1;
}

class Linker : public Component {
public:
    Ref<Transform> inside;
    Ref<Transform> outside;
    std::vector<Ref<Component>> list;
    int value = 0;
};

TEST_F(Transforms, CloneCopiesValuesAndRemapsHandlesInsideTheTree) {
    auto* outsider = GameObject::Create("outsider")->transform();
    auto* root = GameObject::Create("root");
    auto* child = GameObject::Create("child", root->transform());
    child->transform()->SetLocalPosition({1, 2, 3});
    child->SetTag("Player");
    auto* l = root->AddComponent<Linker>();
    l->inside = child->transform();
    l->outside = outsider;
    l->value = 7;
    l->list.push_back(Ref<Component>(l));
    auto* target = GameObject::Create("target")->transform();
    GameObject* copy = Instantiate(root, target);
    ASSERT_NE(copy, nullptr);
    auto* cl = copy->GetComponent<Linker>();
    ASSERT_NE(cl, nullptr);
    EXPECT_NE(cl, l);
    EXPECT_EQ(cl->value, 7);
    EXPECT_EQ(cl->inside.Get(), copy->transform()->Find("child"));
    EXPECT_EQ(cl->outside.Get(), outsider);
    EXPECT_EQ(cl->list[0].Get(), cl);
    EXPECT_EQ(copy->transform()->parent(), target);
    EXPECT_EQ(copy->transform()->Find("child")->localPosition(), Vector3(1, 2, 3));
    EXPECT_TRUE(copy->transform()->Find("child")->gameObject()->CompareTag("Player"));
    EXPECT_EQ(l->inside.Get(), child->transform());  // the original is untouched
}

}  // namespace
}  // namespace eng::test
