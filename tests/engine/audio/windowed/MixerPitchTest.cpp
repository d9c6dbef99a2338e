/*
 * Checks how the SDL_mixer backend changes pitch during playback: first the arithmetic that finds
 * where in the clip to resume, then a real mixer whose busy channels are counted.
 */
#include <SDL2/SDL_mixer.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/windowed/SdlMixerBackend.h"
#include "support/EngineFixture.h"

namespace eng {
namespace {

TEST(MixerPitch, ResumePointAdvancesAtThePitchAndWrapsOnlyLoops) {
    struct Case {
        // Start and expected are in clip frames, elapsed in seconds; -1 means the clip is over.
        double start, elapsed;
        float pitch;
        bool loop;
        double expected;
    };
    // A one-second clip at 1000 frames a second.
    const Case cases[] = {
        {0, 0.25, 1.f, false, 250},   {0, 0.25, 2.f, false, 500}, {100, 0.1, 0.5f, false, 150},
        {0, 0.99, 1.f, false, 990},   {0, 1.0, 1.f, false, -1},   {0, 1.5, 1.f, false, -1},
        {0, 1.5, 1.f, true, 500},     {900, 0.3, 1.f, true, 200}, {0, 0.25, -2.f, false, 500},
        {300, -1.0, 1.f, false, 300},
    };
    // Looped, 900 + 0.3 x 1000 = 1200 wraps to 200. A negative pitch counts by its size, and
    // negative elapsed time as none.
    for (const Case& c : cases)
        EXPECT_NEAR(SdlMixerBackend::SourceFrameAt(c.start, c.elapsed, 1000, c.pitch, 1000, c.loop),
                    c.expected, 1e-6)
            << "start " << c.start << " elapsed " << c.elapsed << " pitch " << c.pitch << " loop " << c.loop;
    // An empty clip has no place to resume, even when looped.
    EXPECT_EQ(SdlMixerBackend::SourceFrameAt(0, 0.1, 1000, 1.f, 0, true), -1);
}

using MixerTest = test::EngineTest;

TEST_F(MixerTest, RepitchingAPlayingLoopKeepsItPlayingAndZeroPitchHoldsIt) {
    // Set before Open, and the last 0 keeps a driver that is already chosen.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    auto mixer = SdlMixerBackend::Open();
    if (!mixer) GTEST_SKIP() << "no audio device";
    AudioClip* clip = AudioClip::Create("tone", 22050, 1, 22050);
    std::vector<float> tone(22050);
    for (size_t i = 0; i < tone.size(); ++i)
        tone[i] = 0.5f * std::sin(float(i) * 0.06f);
    ASSERT_TRUE(clip->SetData(tone));
    VoiceParams p;
    p.loop = true;
    mixer->Play(1, 7, *clip, p, {});
    EXPECT_EQ(Mix_Playing(-1), 1);
    p.pitch = 1.7f;
    mixer->Update(1, p);
    EXPECT_EQ(Mix_Playing(-1), 1);
    p.pitch = 0.f;
    mixer->Update(1, p);
    // Mix_Playing counts paused channels too, so zero means the channel was halted and has to be
    // kept for its voice.
    EXPECT_EQ(Mix_Playing(-1), 0) << "held silent";
    // Another voice must not take the held channel.
    VoiceParams q;
    mixer->Play(2, 8, *clip, q, {});
    EXPECT_EQ(Mix_Playing(-1), 1);
    p.pitch = 0.8f;
    mixer->Update(1, p);
    // Had voice 2 been given the held channel, both could not sound now.
    EXPECT_EQ(Mix_Playing(-1), 2) << "back at its place";
    mixer->Stop(1);
    mixer->StopAll();
    EXPECT_EQ(Mix_Playing(-1), 0);
}

}  // namespace
}  // namespace eng
