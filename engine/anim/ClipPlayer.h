#pragma once
// Plays one keyframed clip on its object on game time, looped or once, at a speed.
#include <memory>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"
#include "engine/core/Signal.h"

namespace eng {

class ClipPlayer : public Component {
public:
    ClipPlayer() = default;
    ClipPlayer(const ClipPlayer& o) : Component(o), _clip(o._clip), _speed(o._speed), _playOnEnable(o._playOnEnable) {}

    void SetClip(std::shared_ptr<const AnimationClip> clip) { _clip = std::move(clip); }
    const std::shared_ptr<const AnimationClip>& clip() const { return _clip; }
    void Play();
    void Stop();
    bool isPlaying() const { return _playing; }
    float time() const { return _time; }
    void SetTime(float t);
    float speed() const { return _speed; }
    void SetSpeed(float s) { _speed = s; }
    bool playOnEnable() const { return _playOnEnable; }
    void SetPlayOnEnable(bool v) { _playOnEnable = v; }
    // Heard when a clip played once reaches its end.
    Signal<>& finished() { return _finished; }

    void Advance(float dt);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    ENG_DESIGNER_ACCESS;
    std::shared_ptr<const AnimationClip> _clip;
    float _speed = 1;
    bool _playOnEnable = true;
    bool _playing = false;
    float _time = 0;
    // Listeners belong to this object; a clone starts with none.
    struct Listeners : Signal<> {
        Listeners() = default;
        Listeners(const Listeners&) {}
        Listeners& operator=(const Listeners&) { return *this; }
    };
    Listeners _finished;
};

}  // namespace eng
