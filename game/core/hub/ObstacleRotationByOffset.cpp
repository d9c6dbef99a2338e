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

void ObstacleRotationByOffset::SetSpeed(float speed) {
    _speed = speed > 0 ? speed : 0;
    eng::ClipPlayer* p = _player.Get();
    if (!p) return;
    p->SetSpeed(_speed);
    if (_speed <= 0) {
        p->Stop();
    } else if (!p->isPlaying()) {
        // Resumes from the angle it stopped at rather than jumping back to the first key.
        const float at = p->time();
        p->Play();
        p->SetTime(at);
    }
}

bool ObstacleRotationByOffset::IsRotating() const {
    eng::ClipPlayer* p = _player.Get();
    return p && p->isPlaying();
}

}  // namespace cafe
