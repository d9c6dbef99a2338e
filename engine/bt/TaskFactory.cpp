/*
 * Keeps the process-wide list of task types and looks them up by name with a linear,
 * case-sensitive scan. Add, Find and Names each load the built-ins first, so those names are taken
 * before the game adds its own.
 */
#include "engine/bt/TaskFactory.h"

#include "engine/bt/tasks/BuiltinTasks.h"
#include "engine/core/Log.h"

namespace eng::bt {
namespace {

struct Registry {
    // Held by pointer so that references handed out by Add stay valid as the vector grows.
    std::vector<std::unique_ptr<TaskType>> types;
    bool builtinsDone = false;
};

Registry& R() {
    static Registry r;
    return r;
}

void EnsureBuiltins() {
    Registry& r = R();
    if (r.builtinsDone) return;
    // Set before the call, because an Add made inside RegisterAll comes back here and would
    // otherwise recurse.
    r.builtinsDone = true;
    BuiltinTasks::RegisterAll();
}

}  // namespace

const TaskType& TaskFactory::Add(std::unique_ptr<TaskType> type) {
    EnsureBuiltins();
    for (const auto& t : R().types) {
        if (t->name != type->name) continue;
        if (t->cppType != type->cppType && *t->cppType != *type->cppType)
            Log::Error("Behaviour-tree task type \"" + type->name +
                       "\" is already registered for another class");
        return *t;
    }
    R().types.push_back(std::move(type));
    return *R().types.back();
}

const TaskType* TaskFactory::Find(std::string_view name) {
    EnsureBuiltins();
    for (const auto& t : R().types)
        if (t->name == name) return t.get();
    return nullptr;
}

std::vector<std::string> TaskFactory::Names() {
    EnsureBuiltins();
    std::vector<std::string> out;
    for (const auto& t : R().types)
        out.push_back(t->name);
    return out;
}

}  // namespace eng::bt
