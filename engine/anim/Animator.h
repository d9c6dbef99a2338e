#pragma once
// A parameter-driven state machine: int, float and bool parameters and triggers, addressed by
// ids hashed once from their names; transitions between states fire on parameter conditions,
// or once a state has played a share of its length (exit time), so one-shot states return on
// their own. A state may name a clip: entering it plays the clip on the object's ClipPlayer
// (added when missing). It advances on game time in the late-systems pass. Without states it
// simply keeps the parameter values (the headless case). Unknown parameters are ignored.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"
#include "engine/core/Signal.h"

namespace eng {

enum class AnimatorControllerParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };
enum class AnimatorConditionMode { If = 1, IfNot = 2, Greater = 3, Less = 4, Equals = 6, NotEqual = 7 };

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    int parameter = 0;  // hashed name
    float threshold = 0;
};

class Animator : public Component {
public:
    static constexpr int kAnyState = -1;

    Animator() = default;
    Animator(const Animator&) = default;

    // FNV-1a of the name; stable across runs.
    static int StringToHash(std::string_view name);

    // Building the machine (content code).
    void AddParameter(std::string_view name, AnimatorControllerParameterType type, float defaultValue = 0);
    // Returns the state's hash; the first state added is the default one.
    int AddState(std::string_view name, float length = 1.f, bool loop = true);
    // A state that plays `clip` when entered; its length and looping are the clip's.
    int AddState(std::string_view name, std::shared_ptr<const AnimationClip> clip);
    // From kAnyState or a state hash; all conditions must hold. Triggers used are consumed.
    void AddTransition(int from, int to, std::vector<AnimatorCondition> conditions, bool canTransitionToSelf = false);
    // Leaves `from` once it has played `exitTime` of its length (1: the whole clip; above 1 on
    // a looped state, several rounds) and every condition holds.
    void AddExitTransition(int from, int to, float exitTime = 1.f,
                           std::vector<AnimatorCondition> conditions = {});

    void SetInteger(std::string_view name, int v) { SetInteger(StringToHash(name), v); }
    void SetInteger(int id, int v);
    int GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }
    int GetInteger(int id) const;
    void SetFloat(std::string_view name, float v) { SetFloat(StringToHash(name), v); }
    void SetFloat(int id, float v);
    float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
    float GetFloat(int id) const;
    void SetBool(std::string_view name, bool v) { SetBool(StringToHash(name), v); }
    void SetBool(int id, bool v);
    // Also reads a trigger: true while it is set and not yet consumed.
    bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
    bool GetBool(int id) const;
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
    void SetTrigger(int id);
    void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
    void ResetTrigger(int id);
    bool HasParameter(int id) const { return Find(id) != nullptr; }

    // Hash of the current state (0 with no states), its name and its time in state lengths.
    int currentStateHash() const;
    const std::string& currentStateName() const;
    bool IsInState(std::string_view name) const { return currentStateHash() == StringToHash(name); }
    float normalizedTime() const { return _normalizedTime; }
    float speed() const { return _speed; }
    void SetSpeed(float s) { _speed = s; }
    // Heard with the state's hash each time a state is entered (the default one included).
    Signal<int>& stateEntered() { return _stateEntered; }

    // Evaluates transitions and advances time; the engine calls it each frame.
    void Advance(float dt);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    ENG_DESIGNER_ACCESS;
    struct Parameter {
        int id;
        std::string name;
        AnimatorControllerParameterType type;
        float value;
    };
    struct State {
        int hash;
        std::string name;
        float length;
        bool loop;
        std::shared_ptr<const AnimationClip> clip;
    };
    struct Transition {
        int from, to;
        std::vector<AnimatorCondition> conditions;
        bool toSelf;
        float exitTime = -1.f;  // below 0: none
    };
    const Parameter* Find(int id) const;
    Parameter* Find(int id);
    void Set(int id, float v, bool isTriggerCall);
    bool Holds(const Transition& t) const;
    // Takes the first transition that holds (exit-time ones or the others); true when taken.
    bool TakeTransition(bool exitTimed);
    void Enter(int stateIndex);
    void PlayStateClip();

    std::vector<Parameter> _parameters;
    std::vector<State> _states;
    std::vector<Transition> _transitions;
    int _current = -1;
    bool _clipPending = false;  // the state's clip starts in the next pass, with a player there
    float _normalizedTime = 0;
    float _speed = 1;
    // Listeners belong to this object; a clone starts with none.
    struct Listeners : Signal<int> {
        Listeners() = default;
        Listeners(const Listeners&) {}
        Listeners& operator=(const Listeners&) { return *this; }
    };
    Listeners _stateEntered;
};

}  // namespace eng
