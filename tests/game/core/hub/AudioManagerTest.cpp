/*
 * Checks the audio service by the sources it creates and by the plays a recording backend logs.
 * The fixture builds a hub, wires generated clips into the manager and leaves Initialize to each
 * test, because wiring and options must be in place before the service starts. One-shot sounds
 * borrow sources from a pool and give them back after the clip's length in game time. Loops and
 * music use sources of their own and are started and stopped by name. The sound and music options
 * decide whether a play happens at all.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestHub.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/data/archive/framework/ArchivePaths.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

namespace cafe {

// The protected plays, reachable from the tests.
class ExposedAudioManager : public AudioManager {
public:
    using AudioManager::_PlaySound;
};

}  // namespace cafe

// Writes the manager's serialized fields directly, which the tests have to do before Initialize
// reads them. Music and wheel spin share one clip, so tests tell them apart by source and not by
// clip name.
template <>
struct eng::Designer<struct AudioManagerTestTag> {
    static void Wire(cafe::AudioManager& a, eng::Transform* source, eng::AudioClip* click, eng::AudioClip* music,
                     std::vector<eng::AudioClip*> stars) {
        a._soundSouceObject = source;
        a._sfxButtonClick = click;
        a._sfxBGMMain = music;
        a._sfxLoopWheelSpin = music;
        a._sfxStarRating.clear();
        for (auto* c : stars)
            a._sfxStarRating.emplace_back(c);
    }
    // Kept apart from Wire because the run loop's source is assigned later, by the one test that
    // needs it.
    static void SetRun(cafe::AudioManager& a, eng::AudioSource* run) { a._audioLoopRun = run; }
};

namespace cafe {
namespace {

using Wire = eng::Designer<AudioManagerTestTag>;

// A clip of `seconds` at 1 kHz with a tone in it, named `name`.
eng::AudioClip* MakeClip(const std::string& name, float seconds) {
    // One channel at 1000 frames per second, so 0.5 s becomes 500 frames. Tests that wait for a
    // sound to end rely on this length.
    const int frames = int(seconds * 1000);
    eng::AudioClip* c = eng::AudioClip::Create(name, frames, 1, 1000);
    std::vector<float> data(size_t(frames), 0.f);
    // Four samples up and four down make a square wave of 1000 / 8 = 125 Hz.
    for (size_t i = 0; i < data.size(); ++i)
        data[i] = (i % 8 < 4) ? 0.5f : -0.5f;
    c->SetData(data);
    return c;
}

// Holds a wired manager that has not been started. The raw pointers belong to the engine and the
// hub, and SetUp replaces all of them when a test calls it again.
class AudioManagerTest : public eng::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        eng::AudioSystem::SetBackend(nullptr);
        rec = eng::AudioSystem::Recorder();
        // Set before the hub is built, so that its archive works in the temporary folder from the
        // start.
        ArchivePaths::SetRoot(dir.Path().string());
        hub = test::BuildTestHub<ExposedAudioManager>();
        // The cast is valid because the hub was built with ExposedAudioManager as its audio type.
        audio = static_cast<ExposedAudioManager*>(hub->Audio());
        source = eng::GameObject::Create("SoundSource", hub->transform())->transform();
        click = MakeClip("click", 0.5f);
        music = MakeClip("music", 4.f);
        std::vector<eng::AudioClip*> stars;
        for (int i = 1; i <= 5; ++i)
            stars.push_back(MakeClip("star" + std::to_string(i), 0.2f));
        Wire::Wire(*audio, source, click, music, stars);
    }
    ArchiveOption& Option() { return hub->Archive()->Option(); }
    // The clip names of the plays recorded so far, in order.
    std::vector<std::string> Played() const {
        std::vector<std::string> out;
        for (const auto& e : rec->entries())
            if (e.kind == eng::RecordingAudioBackend::Kind::Play) out.push_back(e.clipName);
        return out;
    }
    // A one-shot source is in use exactly while its object is active, so counting active objects
    // counts the sounds still holding a source.
    int ActiveOneShots() const {
        int n = 0;
        for (int i = 0; i < audio->OneShotCount(); ++i)
            n += audio->OneShotAt(i)->gameObject()->activeSelf() ? 1 : 0;
        return n;
    }

    test::TempDir dir;
    eng::RecordingAudioBackend* rec = nullptr;
    Managers* hub = nullptr;
    ExposedAudioManager* audio = nullptr;
    eng::Transform* source = nullptr;
    eng::AudioClip* click = nullptr;
    eng::AudioClip* music = nullptr;
};

TEST_F(AudioManagerTest, StartBuildsTwoLoopsAndTenIdleOneShotsAndPlaysMusicOnlyWithItsOption) {
    for (bool musicOn : {true, false}) {
        SCOPED_TRACE(musicOn ? "music on" : "music off");
        // Start-up reads the music option once, so each case needs an unstarted manager. Running
        // the fixture steps by hand gives a fresh hub for both values.
        TearDown();
        SetUp();
        Option().SetMusic(musicOn);
        audio->Initialize();
        EXPECT_EQ(audio->status(), ManagerStatus::Started);
        eng::AudioSource* bgm = audio->MusicSource();
        eng::AudioSource* wheel = audio->WheelSpinSource();
        ASSERT_NE(bgm, nullptr);
        ASSERT_NE(wheel, nullptr);
        EXPECT_EQ(bgm->gameObject()->name(), "BGM(Main)");
        EXPECT_EQ(wheel->gameObject()->name(), "LoopSound(WheelSpin)");
        EXPECT_EQ(bgm->transform()->parent(), source);
        EXPECT_TRUE(bgm->loop());
        EXPECT_TRUE(wheel->loop());
        // The music source is created in both cases, and the option only decides whether it starts
        // playing.
        EXPECT_EQ(bgm->isPlaying(), musicOn);
        EXPECT_FALSE(wheel->isPlaying());
        // A blend of 1 makes the music fully positional, and the minimum distance is the range
        // within which it is not attenuated.
        EXPECT_FLOAT_EQ(bgm->spatialBlend(), 1.f);
        EXPECT_FLOAT_EQ(bgm->minDistance(), 7.f);
        ASSERT_EQ(audio->OneShotCount(), 10);
        for (int i = 0; i < 10; ++i) {
            eng::AudioSource* s = audio->OneShotAt(i);
            EXPECT_EQ(s->gameObject()->name(), "Sound Effect");
            EXPECT_EQ(s->transform()->parent(), source);
            EXPECT_FALSE(s->gameObject()->activeSelf());
            EXPECT_FALSE(s->loop());
            EXPECT_EQ(s->clip(), nullptr);
        }
        // Nothing has assigned the run loop, and starting the service does not create a source for
        // it.
        EXPECT_EQ(audio->RunSource(), nullptr);
    }
}

// Without a parent for its sources the manager creates none of them, and its status tells callers
// that it never started.
TEST_F(AudioManagerTest, WithoutItsSoundSourceObjectTheServiceStaysShutdown) {
    Wire::Wire(*audio, nullptr, click, music, {});
    audio->Initialize();
    EXPECT_EQ(audio->status(), ManagerStatus::Shutdown);
    EXPECT_EQ(audio->OneShotCount(), 0);
}

TEST_F(AudioManagerTest, AnEleventhOverlappingSoundGrowsThePoolUnderTheManagerThenTheLowestIdleIsReused) {
    audio->Initialize();
    // Eleven clicks in one frame use up the ten prepared sources and need one more. Button clicks
    // are not rate limited, otherwise most of these calls would be dropped.
    for (int i = 0; i < 11; ++i)
        audio->PlaySfxButtonClick();
    ASSERT_EQ(audio->OneShotCount(), 11);
    // The first ten sources sit under the sound source object, while sources added later are
    // children of the manager itself.
    EXPECT_EQ(audio->OneShotAt(10)->transform()->parent(), audio->transform());
    EXPECT_TRUE(audio->OneShotAt(10)->isPlaying());
    EXPECT_EQ(ActiveOneShots(), 11);
    // Idle again once the clip's length (0.5 s) has passed in game time.
    Frames(40);
    EXPECT_EQ(ActiveOneShots(), 0);
    audio->PlaySfxButtonClick();
    EXPECT_EQ(audio->OneShotCount(), 11);
    // All eleven are idle, and the search from the front picks index 0, so the pool does not grow
    // again.
    EXPECT_TRUE(audio->OneShotAt(0)->gameObject()->activeSelf());
    EXPECT_EQ(audio->OneShotAt(0)->clip(), click);
    EXPECT_EQ(ActiveOneShots(), 1);
}

// Sources are released by game time. At time scale 0 the frames pass but no clip ever counts as
// finished, so fourteen clicks need fourteen sources.
TEST_F(AudioManagerTest, WhileTimeIsFrozenEverySoundKeepsItsSourceAndThePoolGrowsUntilTimeRuns) {
    audio->Initialize();
    eng::Time::SetTimeScale(0);
    for (int i = 0; i < 14; ++i) {
        audio->PlaySfxButtonClick();
        Frames(10);
    }
    EXPECT_EQ(audio->OneShotCount(), 14);
    EXPECT_EQ(ActiveOneShots(), 14);
    eng::Time::SetTimeScale(1);
    // Once time runs again, the 0.5 s of all fourteen clips pass within these frames and every
    // source is released.
    Frames(40);
    EXPECT_EQ(ActiveOneShots(), 0);
    EXPECT_EQ(audio->OneShotCount(), 14);  // never trimmed
}

// The third argument of _PlaySound is the least game time between two plays of the same clip. A
// play at exactly that distance is allowed, and a refused play must not start the interval.
TEST_F(AudioManagerTest, TheOptionsAndTheRateLimitGateEachPlay) {
    audio->Initialize();
    // Exact binary steps, so "exactly the interval" is exact in game time.
    const double step = 0.125;
    struct Case {
        const char* name;
        bool sfx;
        float waitBeforeSecond;  // game seconds between the two rate-limited plays
        bool firstPlays;
        bool secondPlays;
    } cases[] = {
        {"sound off: refused, no time recorded", false, 0.f, false, false},
        {"inside the interval: the second is dropped", true, 0.125f, true, false},
        {"exactly the interval: the second plays", true, 0.25f, true, true},
        {"past the interval", true, 0.375f, true, true},
    };
    int clipNo = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new clip for each case keeps the time recorded by one case from blocking the first
        // play of the next.
        eng::AudioClip* clip = MakeClip("limited" + std::to_string(clipNo++), 0.1f);
        Option().SetSfx(c.sfx);
        EXPECT_EQ(audio->_PlaySound(clip, {0, 0, 0}, 0.25f), c.firstPlays);
        if (!c.sfx) {
            // Nothing recorded: with sound back on the same clip plays at once.
            Option().SetSfx(true);
            EXPECT_TRUE(audio->_PlaySound(clip, {0, 0, 0}, 0.25f));
            continue;
        }
        // Converts the wait into frames, with 0.5 added to round to the nearest. 0.25 / 0.125 = 2
        // frames reach the interval exactly, while 1 frame stays inside it.
        Frames(int(c.waitBeforeSecond / step + 0.5), step);
        EXPECT_EQ(audio->_PlaySound(clip, {0, 0, 0}, 0.25f), c.secondPlays);
    }
    // The option also gates plays that have no interval.
    Option().SetSfx(false);
    EXPECT_FALSE(audio->_PlaySound(click, {0, 0, 0}));
    Option().SetSfx(true);
    // The cast selects the overload for a single clip. A null clip is refused even with sound on.
    EXPECT_FALSE(audio->_PlaySound(static_cast<eng::AudioClip*>(nullptr), {0, 0, 0}));
}

TEST_F(AudioManagerTest, StarIndexesAreClampedIntoTheFiveBells) {
    audio->Initialize();
    // Music has already started at this point, and its play would otherwise be the first name in
    // the list.
    rec->Clear();
    // Indexes start at 0, so -1 becomes 0 and plays star1, and 7 becomes 4 and plays star5.
    // Repeated bells in the same frame are all recorded, so no interval applies to them.
    for (int index : {-1, 0, 4, 7})
        audio->PlaySfxStarRating(index);
    EXPECT_EQ(Played(), (std::vector<std::string>{"star1", "star1", "star5", "star5"}));
}

TEST_F(AudioManagerTest, MusicStopsAtOnceAndRestartsOnlyWhenStopped) {
    audio->Initialize();
    eng::AudioSource* bgm = audio->MusicSource();
    ASSERT_TRUE(bgm->isPlaying());
    audio->StopBackgroundMusic();
    // Checked without a frame in between, so the music has to stop immediately and not fade out.
    EXPECT_FALSE(bgm->isPlaying());
    Option().SetMusic(false);
    audio->PlayBackgroundMusicMain();
    EXPECT_FALSE(bgm->isPlaying());
    Option().SetMusic(true);
    audio->PlayBackgroundMusicMain();
    EXPECT_TRUE(bgm->isPlaying());
    // A restart would leave isPlaying true and go unnoticed there, but it would add a play to the
    // recorder.
    const size_t plays = rec->PlayCount();
    audio->PlayBackgroundMusicMain();  // already playing: not restarted
    EXPECT_EQ(rec->PlayCount(), plays);
}

// Each started loop is remembered so that one call can stop them all. Stopping a loop singly has
// to remove its record as well.
TEST_F(AudioManagerTest, LoopsAreRecordedUntilStoppedAndStopAllStopsEveryOne) {
    audio->Initialize();
    auto* runGo = eng::GameObject::Create("Run", source);
    auto* run = runGo->AddComponent<eng::AudioSource>();
    run->SetClip(music);
    run->SetLoop(true);
    audio->PlayLoopSfxRun();  // not assigned: nothing
    EXPECT_FALSE(run->isPlaying());
    Wire::SetRun(*audio, run);
    // The sound option gates loops in the same way as one-shots.
    Option().SetSfx(false);
    audio->PlayLoopSfxWheelSpin();
    EXPECT_FALSE(audio->WheelSpinSource()->isPlaying());
    Option().SetSfx(true);
    audio->PlayLoopSfxWheelSpin();
    audio->PlayLoopSfxRun();
    EXPECT_TRUE(audio->IsLoopRecorded(run));
    EXPECT_TRUE(audio->WheelSpinSource()->isPlaying());
    audio->StopLoopSfxRun();
    EXPECT_FALSE(run->isPlaying());
    EXPECT_FALSE(audio->IsLoopRecorded(run));
    audio->PlayLoopSfxRun();
    // The run loop is destroyed while it is still recorded. The frame lets the destruction finish,
    // so StopLoopSfxAll meets a dead entry and still has to reach the wheel loop.
    eng::Object::Destroy(runGo);
    Frame();
    audio->StopLoopSfxAll();  // a destroyed source is skipped
    EXPECT_FALSE(audio->WheelSpinSource()->isPlaying());
    EXPECT_FALSE(audio->IsLoopRecorded(audio->WheelSpinSource()));
    EXPECT_TRUE(audio->MusicSource()->isPlaying());  // music is no effect loop
}

// The listener sits on the hub and the sound source is a child at the hub's position, so the
// distance between them is zero. The camera has no listener and must not affect volume or balance.
TEST_F(AudioManagerTest, HeardFromTheHubASoundIsFullAndCentredWhereverThePlayerStands) {
    hub->gameObject()->AddComponent<eng::AudioListener>();
    hub->transform()->SetPosition({4, 1, -3});
    audio->Initialize();
    // The player's camera: 30 m off and turned, with no listener of its own.
    auto* camera = eng::GameObject::Create("PlayerCamera");
    camera->transform()->SetPosition({30, 1.6f, 0});
    camera->transform()->SetRotation(eng::Math::Euler(0, 90, 0));
    // Drops the music's play, so that the click is the only entry and front() returns it.
    rec->Clear();
    audio->PlaySfxButtonClick();
    // Lets the audio system work out gain and pan for the new voice before they are read.
    Frame();
    ASSERT_EQ(rec->PlayCount(), 1u);
    const auto& play = rec->entries().front();
    EXPECT_EQ(play.position, hub->transform()->position());
    const eng::VoiceParams* p = rec->LastParams(play.voice);
    ASSERT_NE(p, nullptr);
    EXPECT_FLOAT_EQ(p->gain, 1.f);
    EXPECT_FLOAT_EQ(p->pan, 0.f);
}

}  // namespace
}  // namespace cafe
