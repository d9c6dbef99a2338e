#include "game/core/hub/AudioManager.h"

namespace cafe {

void AudioManager::Initialize() {
    if (!_soundSouceObject) return;
    _OnStarted();
    _status = ManagerStatus::Started;
}

}  // namespace cafe
