#include "game/core/hub/ObstacleRotationByOffset.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/core/GameObject.h"

namespace cafe {

void ObstacleRotationByOffset::Awake() {
    _player = GetComponent<eng::ClipPlayer>();
    // The blade stands still until the blender asks for it.
    if (eng::ClipPlayer* p = _player.Get()) {
        p->SetPlayOnEnable(false);
        p->Stop();
    }
}

void ObstacleRotationByOffset::StartRotation() {
    if (eng::ClipPlayer* p = _player.Get()) p->Play();
}

void ObstacleRotationByOffset::StopRotation() {
    if (eng::ClipPlayer* p = _player.Get()) p->Stop();
}

bool ObstacleRotationByOffset::IsRotating() const {
    eng::ClipPlayer* p = _player.Get();
    return p && p->isPlaying();
}

}  // namespace cafe
