/*
 * Checks that a button click from the hub's audio manager reaches a real SDL_mixer channel, using
 * SDL's dummy driver so that no sound hardware is needed.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL_mixer.h>

#include "ScopedEnv.h"
#include "TempDir.h"
#include "TestHub.h"
#include "content/effects/audio/HubAudioContent.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/windowed/SdlMixerBackend.h"
#include "engine/core/GameObject.h"
#include "game/data/archive/framework/ArchivePaths.h"
#include "support/EngineFixture.h"

namespace cafe::test {
namespace {

using HubAudioMixerTest = eng::test::EngineTest;

TEST_F(HubAudioMixerTest, UnderTheSilentDriverAClickStartsAMixerChannel) {
    ScopedEnv env;
    // SDL reads this variable when audio is initialised, so it must be set before the backend is
    // opened.
    env.Set("SDL_AUDIODRIVER", "dummy");
    auto mixer = eng::SdlMixerBackend::Open();
    if (!mixer) GTEST_SKIP() << "no audio device";
    eng::AudioSystem::SetBackend(std::move(mixer));
    TempDir dir;
    ArchivePaths::SetRoot(dir.Path().string());
    Managers* hub = BuildTestHub();
    hub->Archive()->Option().SetMusic(false);
    hub->gameObject()->AddComponent<eng::AudioListener>();
    AudioManager* audio = hub->Audio();
    content::AssignHubAudio(*audio, eng::GameObject::Create("SoundSource", hub->transform())->transform());
    audio->Initialize();
    Frame();
    // Channel -1 asks for the number of channels playing, so 0 here makes the later 1 the click's
    // own.
    EXPECT_EQ(Mix_Playing(-1), 0);
    audio->PlaySfxButtonClick();
    EXPECT_EQ(Mix_Playing(-1), 1);
    // The backend is set statically and would otherwise outlive this test.
    eng::AudioSystem::SetBackend(nullptr);
}

}  // namespace
}  // namespace cafe::test
