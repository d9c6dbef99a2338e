#pragma once
// An audio service that notes the button sounds it was asked for, in order, beside any other
// event a test logs into the same list.
#include <string>
#include <vector>

#include "game/core/hub/AudioManager.h"

namespace cafe::test {

class RecordingAudioManager : public AudioManager {
public:
    void PlaySfxButtonClick() override { log.push_back("click-sound"); }
    void PlaySfxUpgraded() override { log.push_back("upgraded-sound"); }
    std::vector<std::string> log;
};

}  // namespace cafe::test
