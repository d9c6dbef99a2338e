/*
 * Runs a state machine whose parameters, states and transitions are found by name hash. The first
 * state added is entered at once; after that, setters only store values, and states change when
 * Advance is called. Advance tries ordinary transitions, then moves time and tries the exit-timed
 * ones, and finally starts the clip if one is pending. Enter makes every state change, and a
 * ClipPlayer on the same object does the playing.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/GameObject.h"

namespace eng {

// The arithmetic is unsigned, so overflow wraps in a defined way, and the uint8_t cast makes
// non-ASCII names hash alike whether char is signed or not. The result may be negative.
int Animator::StringToHash(std::string_view name) {
    uint32_t h = 2166136261u;
    for (char c : name) {
        h ^= uint8_t(c);
        h *= 16777619u;
    }
    return int(h);
}

void Animator::OnEnable() {
    AnimationSystem::Add(this);
    // A player stops with its object; coming back, the state's clip starts again.
    if (_current >= 0 && _states[size_t(_current)].clip) _clipPending = true;
}
void Animator::OnDisable() { AnimationSystem::Remove(this); }

// Adding a known name again changes nothing: the first type and value stay.
void Animator::AddParameter(std::string_view name, AnimatorControllerParameterType type, float defaultValue) {
    int id = StringToHash(name);
    if (Find(id)) return;
    _parameters.push_back(Parameter{id, std::string(name), type, defaultValue});
}

// A length that is zero, negative or NaN becomes 1, because Advance divides by it. Entering the
// first state here keeps _current valid whenever there are states.
int Animator::AddState(std::string_view name, float length, bool loop) {
    int hash = StringToHash(name);
    _states.push_back(State{hash, std::string(name), length > 0.f ? length : 1.f, loop, nullptr});
    if (_current < 0) Enter(0);
    return hash;
}

int Animator::AddState(std::string_view name, std::shared_ptr<const AnimationClip> clip) {
    const float length = clip ? clip->length() : 0.f;
    const bool loop = clip && clip->loop;
    const int hash = AddState(name, length, loop);
    _states.back().clip = std::move(clip);
    // The first state was entered inside the call above, before its clip was stored, so Enter saw
    // no clip to play. This makes up for it; for later states the test is false.
    if (_current == int(_states.size()) - 1) _clipPending = true;
    return hash;
}

void Animator::AddTransition(int from, int to, std::vector<AnimatorCondition> conditions, bool canTransitionToSelf) {
    _transitions.push_back(Transition{from, to, std::move(conditions), canTransitionToSelf});
}

void Animator::AddExitTransition(int from, int to, float exitTime,
                                 std::vector<AnimatorCondition> conditions) {
    if (from == kAnyState || !std::isfinite(exitTime)) return;  // exit time belongs to one state
    // The sign of exitTime tells the two kinds of transition apart in TakeTransition, so a
    // negative value is raised to 0 and stays exit-timed.
    _transitions.push_back(Transition{from, to, std::move(conditions), true, std::max(0.f, exitTime)});
}

const Animator::Parameter* Animator::Find(int id) const {
    for (const auto& p : _parameters) {
        if (p.id == id) return &p;
    }
    return nullptr;
}

Animator::Parameter* Animator::Find(int id) {
    return const_cast<Parameter*>(static_cast<const Animator*>(this)->Find(id));
}

void Animator::Set(int id, float v, bool isTriggerCall) {
    Parameter* p = Find(id);
    if (!p) return;
    // A trigger is set and reset only through its own calls.
    if ((p->type == AnimatorControllerParameterType::Trigger) != isTriggerCall) return;
    if (p->type == AnimatorControllerParameterType::Int) v = std::trunc(v);
    p->value = v;
}

void Animator::SetInteger(int id, int v) {
    Parameter* p = Find(id);
    if (p && p->type == AnimatorControllerParameterType::Int) p->value = float(v);
}
int Animator::GetInteger(int id) const {
    const Parameter* p = Find(id);
    return p && p->type == AnimatorControllerParameterType::Int ? int(p->value) : 0;
}
void Animator::SetFloat(int id, float v) {
    Parameter* p = Find(id);
    // NaN and infinity are ignored, and the previous value stays, which keeps the comparisons in
    // Holds meaningful.
    if (p && p->type == AnimatorControllerParameterType::Float && std::isfinite(v)) p->value = v;
}
float Animator::GetFloat(int id) const {
    const Parameter* p = Find(id);
    return p && p->type == AnimatorControllerParameterType::Float ? p->value : 0.f;
}
void Animator::SetBool(int id, bool v) {
    Parameter* p = Find(id);
    if (p && p->type == AnimatorControllerParameterType::Bool) p->value = v ? 1.f : 0.f;
}
bool Animator::GetBool(int id) const {
    const Parameter* p = Find(id);
    if (!p) return false;
    return (p->type == AnimatorControllerParameterType::Bool || p->type == AnimatorControllerParameterType::Trigger) &&
           p->value != 0.f;
}
void Animator::SetTrigger(int id) { Set(id, 1.f, true); }
void Animator::ResetTrigger(int id) { Set(id, 0.f, true); }

int Animator::currentStateHash() const { return _current >= 0 ? _states[size_t(_current)].hash : 0; }

const std::string& Animator::currentStateName() const {
    static const std::string kNone;
    return _current >= 0 ? _states[size_t(_current)].name : kNone;
}

// All conditions must hold, so an empty list passes at once and an unknown parameter blocks the
// transition. Equals and NotEqual compare floats exactly.
bool Animator::Holds(const Transition& t) const {
    for (const auto& c : t.conditions) {
        const Parameter* p = Find(c.parameter);
        if (!p) return false;
        const float v = p->value;
        switch (c.mode) {
            case AnimatorConditionMode::If: if (v == 0.f) return false; break;
            case AnimatorConditionMode::IfNot: if (v != 0.f) return false; break;
            case AnimatorConditionMode::Greater: if (!(v > c.threshold)) return false; break;
            case AnimatorConditionMode::Less: if (!(v < c.threshold)) return false; break;
            case AnimatorConditionMode::Equals: if (v != c.threshold) return false; break;
            case AnimatorConditionMode::NotEqual: if (v == c.threshold) return false; break;
        }
    }
    return true;
}

// The new state is fully set before the handlers are told, so they read the state just entered.
// The clip is only marked: if one Advance passes through two states, just the last one's clip is
// started.
void Animator::Enter(int index) {
    _current = index;
    _normalizedTime = 0;
    _clipPending = _states[size_t(index)].clip != nullptr;
    int hash = _states[size_t(index)].hash;
    _stateEntered(hash);
}

void Animator::PlayStateClip() {
    _clipPending = false;
    GameObject* go = gameObject();
    if (!go || _current < 0) return;
    auto* player = go->GetComponent<ClipPlayer>();
    if (!player) {
        player = go->AddComponent<ClipPlayer>();
        // Keeps a player created here from starting by itself later; it is started by the Play
        // call below.
        player->SetPlayOnEnable(false);
    }
    player->SetClip(_states[size_t(_current)].clip);
    player->Play();
}

bool Animator::TakeTransition(bool exitTimed) {
    const int here = currentStateHash();
    // Any-state transitions first, then the current state's, in the order they were added.
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto& t : _transitions) {
            if ((t.exitTime >= 0.f) != exitTimed) continue;
            if ((pass == 0) != (t.from == kAnyState)) continue;
            if (pass == 1 && t.from != here) continue;
            if (t.to == here && !t.toSelf) continue;
            // The small tolerance lets a time that rounding left just short of the exit time still
            // count. A looping state's time is not wrapped, so an exit time of 1.5 means halfway
            // through its second round.
            if (exitTimed && _normalizedTime < t.exitTime - 1e-4f) continue;
            if (!Holds(t)) continue;
            // Only triggers named by this transition are used up; others stay set for later
            // passes. They are cleared before Enter, so its handlers see them already reset.
            for (const auto& c : t.conditions) {
                Parameter* p = Find(c.parameter);
                if (p && p->type == AnimatorControllerParameterType::Trigger) p->value = 0.f;
            }
            for (size_t i = 0; i < _states.size(); ++i) {
                if (_states[i].hash == t.to) {
                    Enter(int(i));
                    // Leaving at once matters, since handlers called by Enter may have changed the
                    // lists being walked.
                    return true;
                }
            }
        }
    }
    return false;
}

// When an ordinary transition is taken, the new state keeps time 0 for this pass. Otherwise time
// grows as a share of the length: a step of 0.5 at speed 1 in a state 2 long adds 0.25, so an exit
// time of 0.75 is reached on the third step.
void Animator::Advance(float dt) {
    if (_states.empty()) return;
    if (!TakeTransition(false)) {
        const State& s = _states[size_t(_current)];
        _normalizedTime += dt * _speed / s.length;
        if (!s.loop) _normalizedTime = std::min(_normalizedTime, 1.f);
        // A state that has played its share leaves in the same pass, with its clip's last frame.
        TakeTransition(true);
    }
    if (_clipPending) PlayStateClip();
}

}  // namespace eng
