/*
 * Answers a task's questions about its node, owner, tree and clock by forwarding to the
 * TreeInstance that holds it. Until an instance has attached itself, names come back empty,
 * pointers null and deltas from the global clock.
 */
#include "engine/bt/Task.h"

#include "engine/bt/BehaviorTree.h"
#include "engine/bt/TreeInstance.h"
#include "engine/core/Time.h"

namespace eng::bt {

const std::string& Task::TypeName() const {
    static const std::string kNone;
    return _instance ? _instance->NodeOf(*this).type->name : kNone;
}

const std::string& Task::Label() const {
    static const std::string kNone;
    return _instance ? _instance->NodeOf(*this).label : kNone;
}

GameObject* Task::gameObject() const {
    return _instance ? _instance->owner() : nullptr;
}

Transform* Task::transform() const {
    GameObject* go = gameObject();
    return go ? go->transform() : nullptr;
}

BehaviorTree* Task::tree() const {
    return _instance ? _instance->tree() : nullptr;
}

float Task::Now() const {
    return Time::time();
}
float Task::UnscaledNow() const {
    return Time::unscaledTime();
}
// Inside a tick this is the dt given to Tick; elsewhere the instance itself falls back to Time.
float Task::DeltaTime() const {
    return _instance ? _instance->deltaTime() : Time::deltaTime();
}
float Task::UnscaledDeltaTime() const {
    return _instance ? _instance->unscaledDeltaTime() : Time::unscaledDeltaTime();
}

}  // namespace eng::bt
