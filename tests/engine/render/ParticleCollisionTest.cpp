#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "support/EngineFixture.h"

namespace eng {
namespace {

// Writes down every particle collision notice its object gets.
class CollisionLog : public Component {
public:
    void OnParticleCollision(GameObject* other) override {
        heard.push_back(other ? other->name() : "null");
        // The name is written down first, then the target is destroyed from inside the notice,
        // while the system is still in its step.
        if (destroyOnHit) Object::Destroy(destroyOnHit);
    }
    std::vector<std::string> heard;
    Object* destroyOnHit = nullptr;
};

// A floor at y = 0 owned by `floor`, seen only on layer mask bit 0.
class ParticleCollisionTest : public test::EngineTest {
protected:
    void SetUp() override {
        test::EngineTest::SetUp();
        floor = GameObject::Create("Floor");
        ParticleSystem::SetCollisionQuery([this](Vector3 from, Vector3 to, int mask, ParticleHit& hit) {
            lastMask = mask;
            // Only a downward crossing counts: the path must start on or above the floor and end
            // on or below it. A particle already rising is left alone.
            if (!(mask & 1) || !floor || from.y < 0.f || to.y > 0.f) return false;
            // Fraction of the path at which it meets y = 0. From 0.5 to -0.1 it is 0.5 / 0.6,
            // about 0.83.
            const float t = from.y / (from.y - to.y);
            hit.point = from + (to - from) * t;
            hit.normal = {0, 1, 0};
            hit.object = floor;
            return true;
        });
    }
    void TearDown() override {
        // The query holds a pointer to this fixture and outlives it as static state, so it has to
        // be removed before the fixture goes.
        ParticleSystem::SetCollisionQuery({});
        test::EngineTest::TearDown();
    }
    // One particle at height 0.5 falling at 6 m/s, with collision on.
    ParticleSystem* Drop(float bounce = 1.f, float lifetimeLoss = 0.f) {
        auto* go = GameObject::Create("Drip");
        go->transform()->SetPosition({0, 0.5f, 0});
        auto* ps = go->AddComponent<ParticleSystem>();
        ps->main().playOnAwake = false;
        ps->main().startSize = 0.f;
        ps->main().startLifetime = 10.f;
        ps->main().simulationSpace = ParticleSimulationSpace::World;
        ps->shape().shape = ParticleShape::Point;
        ps->emission().rateOverTime = 0;
        ps->collision().enabled = true;
        ps->collision().bounce = bounce;
        ps->collision().lifetimeLoss = lifetimeLoss;
        // Particles leave along the object's forward direction, so aiming the object straight down
        // makes them fall. Position, aim and speed are all set before Emit, because the particle
        // takes them at birth.
        go->transform()->LookAt(Vector3{0, -1, 0});
        ps->main().startSpeed = 6.f;
        ps->Emit(1);
        return ps;
    }
    GameObject* floor = nullptr;
    int lastMask = 0;
};

TEST_F(ParticleCollisionTest, AParticleBouncesOffTheFloorAndBothSidesHearOfIt) {
    ParticleSystem* ps = Drop(0.5f);
    auto* mine = ps->gameObject()->AddComponent<CollisionLog>();
    auto* theirs = floor->AddComponent<CollisionLog>();
    ps->Simulate(0.1f);  // 0.6 m down: through the floor without collision
    ASSERT_EQ(ps->particleCount(), 1);
    const Particle& p = ps->particles()[0];
    EXPECT_GE(p.position.y, 0.f);
    EXPECT_NEAR(p.velocity.y, 3.f, 1e-4f) << "half the speed into the floor comes back";
    EXPECT_EQ(mine->heard, std::vector<std::string>{"Floor"});
    EXPECT_EQ(theirs->heard, std::vector<std::string>{"Drip"});
    ps->Simulate(0.1f);  // moving up now: no new hit
    EXPECT_EQ(mine->heard.size(), 1u);
}

TEST_F(ParticleCollisionTest, ManyParticlesHittingOneObjectMakeOneNoticePerStep) {
    ParticleSystem* ps = Drop();
    // With the one from Drop that makes five particles, all reaching the floor in the same step.
    ps->Emit(4);
    auto* mine = ps->gameObject()->AddComponent<CollisionLog>();
    ps->Simulate(0.1f);
    EXPECT_EQ(mine->heard.size(), 1u);
}

TEST_F(ParticleCollisionTest, FullLifetimeLossKillsTheParticleOnImpact) {
    ParticleSystem* ps = Drop(1.f, 1.f);
    ps->Simulate(0.1f);
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticleCollisionTest, NothingHappensWithCollisionOffOrOutsideTheLayerMask) {
    ParticleSystem* off = Drop();
    off->collision().enabled = false;
    auto* log = floor->AddComponent<CollisionLog>();
    off->Simulate(0.1f);
    EXPECT_LT(off->particles()[0].position.y, 0.f);

    ParticleSystem* masked = Drop();
    // All layers except bit 0, the only one the floor answers to. The particle goes on to 0.5 -
    // 0.6 = -0.1.
    masked->collision().collidesWith = ~1;
    masked->Simulate(0.1f);
    EXPECT_EQ(lastMask, ~1);
    EXPECT_LT(masked->particles()[0].position.y, 0.f);
    EXPECT_TRUE(log->heard.empty());

    ParticleSystem::SetCollisionQuery({});
    ParticleSystem* noQuery = Drop();
    noQuery->Simulate(0.1f);
    EXPECT_LT(noQuery->particles()[0].position.y, 0.f);
}

TEST_F(ParticleCollisionTest, ALocalSpaceSystemCollidesInWorldSpace) {
    ParticleSystem* ps = Drop();
    ps->main().simulationSpace = ParticleSimulationSpace::Local;
    // Drop already emitted a particle in world space; it is removed so that the only one left was
    // born under the local setting.
    ps->Clear();
    ps->Emit(1);  // forward in local space is straight down in the world
    ps->Simulate(0.1f);
    ASSERT_EQ(ps->particleCount(), 1);
    // The stored position is local to the system, so it is converted before being compared with
    // the floor.
    EXPECT_GE(ps->WorldPosition(ps->particles()[0]).y, -1e-4f);
}

TEST_F(ParticleCollisionTest, AListenerMayDestroyTheSystemInItsNotice) {
    ParticleSystem* ps = Drop();
    auto* log = floor->AddComponent<CollisionLog>();
    log->destroyOnHit = ps->gameObject();
    // Ref tells whether the object still exists, which the raw pointer cannot once the system has
    // been destroyed.
    Ref<ParticleSystem> ref(ps);
    ps->Simulate(0.1f);
    Frame();
    EXPECT_FALSE(ref);
}

}  // namespace
}  // namespace eng
