/*
 * Checks the life cycle of a particle system: starting, emitting by burst or by rate, looping,
 * stopping and ageing. Most tests start it with Play and advance the engine by frames of 1/60 s,
 * counting live particles at chosen moments; the one on colour and gravity emits a particle by
 * hand and steps the system directly.
 */
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderLog.h"
#include "support/EngineFixture.h"

namespace eng {
namespace {

class ParticleTest : public test::EngineTest {
protected:
    // Builds a system that does nothing by itself. Automatic play is switched off before any frame
    // runs and the rate is zero, so only what a test adds can emit.
    ParticleSystem* Make(bool loop, float duration, float lifetime) {
        auto* go = GameObject::Create("fx");
        auto* ps = go->AddComponent<ParticleSystem>();
        ps->main().loop = loop;
        ps->main().duration = duration;
        ps->main().startLifetime = lifetime;
        ps->main().playOnAwake = false;
        ps->emission().rateOverTime = 0;
        return ps;
    }
};

TEST_F(ParticleTest, BurstEmitsItsCountAndAOneShotEndsWhenTheLastParticleDies) {
    ParticleSystem* ps = Make(false, 1.f, 0.5f);
    ps->emission().bursts = {{0.f, 12}, {0.3f, 5}};
    ps->Play();
    EXPECT_TRUE(ps->isPlaying());
    Frame();
    EXPECT_EQ(ps->particleCount(), 12);
    Frames(20);  // 0.35 s
    // The second burst has fired at 0.3 s and the first, with a life of 0.5 s, is still alive: 12
    // + 5 = 17.
    EXPECT_EQ(ps->particleCount(), 17);
    Frames(60);  // past duration 1 s and lifetime 0.5 s of the second burst
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_TRUE(ps->isStopped());
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticleTest, LoopingSystemKeepsPlayingAndRepeatsBurstsEachCycle) {
    ParticleSystem* ps = Make(true, 0.5f, 0.2f);
    ps->emission().bursts = {{0.f, 3}};
    ps->main().maxParticles = 100;
    int spawned = 0, last = 0;
    ps->Play();
    for (int i = 0; i < 90; ++i) {  // 1.5 s: three cycles
        Frame();
        // Counts only rises. Particles live 0.2 s in a cycle of 0.5 s, so the count falls back to
        // zero before the next burst and each burst shows as a rise of 3; three cycles give 9.
        if (ps->particleCount() > last) spawned += ps->particleCount() - last;
        last = ps->particleCount();
    }
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_EQ(spawned, 9);
}

TEST_F(ParticleTest, RateEmitsOverTimeAndStopWithClearEmptiesAtOnce) {
    ParticleSystem* ps = Make(true, 5.f, 10.f);
    ps->emission().rateOverTime = 30.f;
    ps->Play();
    Frames(60);
    // 30 per second for 60 frames, one second, with one particle of slack for rounding at the
    // edge. The life of 10 s means none has died yet.
    EXPECT_NEAR(ps->particleCount(), 30, 1);
    ps->Stop();
    EXPECT_FALSE(ps->isPlaying());
    // A plain Stop ends emission only, so the system is neither playing nor stopped until its
    // particles are gone.
    EXPECT_FALSE(ps->isStopped());  // particles still alive
    Frames(10);
    EXPECT_NEAR(ps->particleCount(), 30, 1);  // no more emission
    ps->Stop(ParticleStopBehavior::StopEmittingAndClear);
    EXPECT_TRUE(ps->isStopped());
}

TEST_F(ParticleTest, PlayOnAwakeWaitsForTheFirstFrameSoAwakeCanSwitchItOff) {
    auto* go = GameObject::Create("fx");
    auto* ps = go->AddComponent<ParticleSystem>();
    EXPECT_FALSE(ps->isPlaying());
    ps->main().playOnAwake = false;
    Frame();
    EXPECT_FALSE(ps->isPlaying());
    auto* go2 = GameObject::Create("fx2");
    auto* auto2 = go2->AddComponent<ParticleSystem>();
    Frame();
    EXPECT_TRUE(auto2->isPlaying());
}

TEST_F(ParticleTest, ColourOverLifetimeAndGravityShapeTheParticles) {
    ParticleSystem* ps = Make(false, 1.f, 1.f);
    // Without a starting speed, gravity is the only thing that can move the particle.
    ps->main().startSpeed = 0.f;
    ps->main().gravityModifier = 1.f;
    ps->main().simulationSpace = ParticleSimulationSpace::World;
    ps->shape().shape = ParticleShape::Point;
    ps->colorOverLifetime().enabled = true;
    // Colour stays white while alpha runs from 1 at birth to 0 at the end of life. After 0.5 s of
    // a 1 s life it is 0.5.
    ps->colorOverLifetime().color.SetKeys({{Color::White(), 0.f}}, {{1.f, 0.f}, {0.f, 1.f}});
    ps->transform()->SetPosition({0, 10, 0});
    ps->Emit(1);
    ps->Simulate(0.5f);
    ASSERT_EQ(ps->particleCount(), 1);
    const Particle& p = ps->particles()[0];
    EXPECT_NEAR(p.color.a, 0.5f, 1e-4f);
    EXPECT_LT(ps->WorldPosition(p).y, 10.f);
}

TEST_F(ParticleTest, PlayAndStopAreRecorded) {
    RenderLog::SetRecording(true);
    RenderLog::Clear();
    ParticleSystem* ps = Make(true, 1.f, 1.f);
    ps->Play();
    ps->Play();  // already playing: nothing new
    ps->Stop();
    EXPECT_EQ(RenderLog::Count(RenderLog::Kind::ParticlePlay), 1u);
    EXPECT_EQ(RenderLog::Count(RenderLog::Kind::ParticleStop), 1u);
    RenderLog::SetRecording(false);
    RenderLog::Clear();
}

}  // namespace
}  // namespace eng
