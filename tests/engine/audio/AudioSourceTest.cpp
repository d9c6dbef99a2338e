/*
 * Plays sources and a source pool against a backend that only records, so the tests can read which
 * voices were started, updated and stopped without any sound device. A source hands its clip,
 * position and computed gain and pan to AudioSystem, which passes them to the backend under a
 * voice number. Frames move game time on, and that is what ends a one-shot voice and returns a
 * pooled source to idle.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSourcePool.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Transform.h"
#include "support/EngineFixture.h"

namespace eng {
namespace {

using Kind = RecordingAudioBackend::Kind;

class AudioTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // With no backend given the system falls back to the recorder, which the next lines fetch
        // and require.
        AudioSystem::SetBackend(nullptr);
        rec = AudioSystem::Recorder();
        ASSERT_NE(rec, nullptr);
        // 0.5 s at 1 kHz.
        clip = AudioClip::Create("beep", 500, 1, 1000);
        ASSERT_NE(clip, nullptr);
    }
    void TearDown() override {
        Object::Destroy(clip);
        EngineTest::TearDown();
    }
    // Fully 3D unless told otherwise, at a given place and with the half-second clip already set.
    AudioSource* MakeSource(Vector3 at, float blend = 1.f) {
        auto* go = GameObject::Create("src");
        go->transform()->SetPosition(at);
        auto* s = go->AddComponent<AudioSource>();
        s->SetClip(clip);
        s->SetSpatialBlend(blend);
        return s;
    }
    size_t Count(Kind k) const {
        size_t n = 0;
        // Adds the comparison itself, true counting as 1.
        for (auto& e : rec->entries())
            n += e.kind == k;
        return n;
    }
    RecordingAudioBackend* rec = nullptr;
    AudioClip* clip = nullptr;
};

TEST_F(AudioTest, PlayRecordsSourceClipPositionAndAttenuatedGain) {
    auto* lgo = GameObject::Create("ears");
    lgo->AddComponent<AudioListener>();
    AudioSource* s = MakeSource({14, 0, 0});
    s->SetVolume(0.8f);
    s->Play();
    ASSERT_EQ(rec->PlayCount(), 1u);
    // A reference into the recorder's list, so nothing may be played between taking it and the
    // checks.
    const auto& e = rec->entries().back();
    EXPECT_EQ(e.sourceId, s->GetInstanceID());
    EXPECT_EQ(e.clipId, clip->GetInstanceID());
    EXPECT_EQ(e.clipName, "beep");
    EXPECT_EQ(e.position, Vector3(14, 0, 0));
    EXPECT_NEAR(e.params.gain, 0.4f, 1e-5f);  // 0.8 x 7 / 14
    EXPECT_NEAR(e.params.pan, 1.f, 1e-5f);
    EXPECT_TRUE(s->isPlaying());
}

TEST_F(AudioTest, TwoDimensionalSourceIgnoresDistance) {
    AudioSource* s = MakeSource({400, 0, 0}, 0.f);
    s->Play();
    // At 400 units a 3D source would be down to 7 / 400; with blend 0 neither gain nor pan depends
    // on place.
    EXPECT_NEAR(rec->entries().back().params.gain, 1.f, 1e-6f);
    EXPECT_EQ(rec->entries().back().params.pan, 0.f);
}

TEST_F(AudioTest, OneShotEndsAfterClipLengthWhileLoopKeepsGoing) {
    AudioSource* once = MakeSource({0, 0, 0});
    AudioSource* loop = MakeSource({0, 0, 0});
    loop->SetLoop(true);
    once->Play();
    loop->Play();
    Frames(25);  // 0.42 s
    EXPECT_TRUE(once->isPlaying());
    Frames(10);  // 0.58 s
    EXPECT_FALSE(once->isPlaying());
    // Voice 0 means that the source holds none.
    EXPECT_EQ(once->voice(), 0u);
    EXPECT_TRUE(loop->isPlaying());
    // 35 frames are 0.58 s, so the loop's time has wrapped to about 0.08 s instead of running past
    // the clip.
    EXPECT_LT(loop->time(), 0.5f);
    EXPECT_EQ(Count(Kind::Stop), 1u);
}

TEST_F(AudioTest, MovingListenerUpdatesTheVoiceGain) {
    auto* lgo = GameObject::Create("ears");
    lgo->AddComponent<AudioListener>();
    AudioSource* s = MakeSource({0, 0, 7});
    // Looped, so that the voice is certain to be alive when the frame updates it.
    s->SetLoop(true);
    s->Play();
    const uint64_t v = s->voice();
    EXPECT_NEAR(rec->LastParams(v)->gain, 1.f, 1e-5f);
    // The distance grows from 7 to 28, so the gain falls to 7 / 28 = 0.25 on the next frame.
    lgo->transform()->SetPosition({0, 0, -21});
    Frame();
    EXPECT_NEAR(rec->LastParams(v)->gain, 0.25f, 1e-5f);
}

TEST_F(AudioTest, DeactivatingOrDestroyingTheObjectStopsTheSource) {
    AudioSource* a = MakeSource({0, 0, 0});
    AudioSource* b = MakeSource({0, 0, 0});
    a->SetLoop(true);
    b->SetLoop(true);
    a->Play();
    b->Play();
    a->gameObject()->SetActive(false);
    // No frame has run: switching off stops the voice at once, and destroying does the same for
    // the other source.
    EXPECT_FALSE(a->isPlaying());
    Object::Destroy(b->gameObject());
    EXPECT_EQ(Count(Kind::Stop), 2u);
    // An inactive source refuses to play.
    a->Play();
    EXPECT_FALSE(a->isPlaying());
    // The refused call never reached the backend, so only the first two plays are on record.
    EXPECT_EQ(rec->PlayCount(), 2u);
}

TEST_F(AudioTest, PlayWithoutClipDoesNothing) {
    AudioSource* s = MakeSource({0, 0, 0});
    s->SetClip(nullptr);
    s->Play();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(rec->PlayCount(), 0u);
}

// Gives owner and holder separate objects, so a test can tell the ten prepared sources, which sit
// under the holder, from those added later under the owner.
class AudioPoolTest : public AudioTest {
protected:
    void SetUp() override {
        AudioTest::SetUp();
        owner = GameObject::Create("Manager");
        holder = GameObject::Create("Sources");
        pool = owner->AddComponent<AudioSourcePool>();
        pool->CreateSources(10, holder->transform());
    }
    GameObject* owner = nullptr;
    GameObject* holder = nullptr;
    AudioSourcePool* pool = nullptr;
};

TEST_F(AudioPoolTest, EleventhOverlappingSoundGrowsThePoolUnderTheOwner) {
    // No frame passes between the calls, so each source is still busy when the next sound asks for
    // one and they are handed out in index order.
    for (int i = 0; i < 10; ++i)
        ASSERT_EQ(pool->PlayOneShot(clip, {1, 2, 3}), pool->At(i));
    EXPECT_EQ(pool->BusyCount(), 10);
    AudioSource* extra = pool->PlayOneShot(clip, {1, 2, 3});
    ASSERT_NE(extra, nullptr);
    EXPECT_EQ(pool->size(), 11);
    EXPECT_EQ(extra->transform()->parent(), owner->transform());
    EXPECT_EQ(extra->name(), "Sound Effect");
    EXPECT_EQ(extra->spatialBlend(), 1.f);
    EXPECT_EQ(extra->minDistance(), 7.f);
    EXPECT_EQ(pool->At(0)->transform()->parent(), holder->transform());
    EXPECT_EQ(extra->transform()->position(), Vector3(1, 2, 3));
}

TEST_F(AudioPoolTest, SourcesGoIdleAfterClipLengthAndTheLowestIdleIsReused) {
    pool->PlayOneShot(clip, {0, 0, 0});
    Frames(10);
    pool->PlayOneShot(clip, {0, 0, 0});
    // The first sound has had 35 frames, 0.58 s, and the second 25 frames, 0.42 s, of a 0.5 s
    // clip.
    Frames(25);  // first clip over, second still running
    EXPECT_FALSE(pool->At(0)->gameObject()->activeSelf());
    EXPECT_TRUE(pool->At(1)->gameObject()->activeSelf());
    // Index 0 is taken before the eight sources that were never used, and the pool does not grow.
    EXPECT_EQ(pool->PlayOneShot(clip, {0, 0, 0}), pool->At(0));
    EXPECT_EQ(pool->size(), 10);
}

TEST_F(AudioPoolTest, FrozenGameTimeKeepsSourcesBusySoThePoolGrows) {
    // Busy time is counted in game time. Each pass runs 60 frames, longer than the clip, yet
    // nothing is released, so sounds 11 and 12 each add a source.
    Time::SetTimeScale(0.f);
    for (int i = 0; i < 12; ++i) {
        pool->PlayOneShot(clip, {0, 0, 0});
        Frames(60);
    }
    EXPECT_EQ(pool->size(), 12);
    EXPECT_EQ(pool->BusyCount(), 12);
    Time::SetTimeScale(1.f);
    // 40 frames are 0.67 s, enough for all twelve to run out once time moves again.
    Frames(40);
    EXPECT_EQ(pool->BusyCount(), 0);
}

TEST_F(AudioPoolTest, NoClipPlaysNothing) {
    // No source is taken for a null clip, so the busy count stays 0.
    EXPECT_EQ(pool->PlayOneShot(nullptr, {0, 0, 0}), nullptr);
    EXPECT_EQ(pool->BusyCount(), 0);
}

}  // namespace
}  // namespace eng
