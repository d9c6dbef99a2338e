#pragma once
// Task types by name. The runtime's built-in nodes are registered on first use; the game
// registers its own classes under their class names.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/bt/Action.h"
#include "engine/bt/Composite.h"
#include "engine/bt/Conditional.h"
#include "engine/bt/Decorator.h"
#include "engine/bt/FieldBinder.h"
#include "engine/bt/TaskType.h"

namespace eng::bt {

class TaskFactory {
public:
    // A name registered twice keeps its first type.
    template <class T>
    static const TaskType& Register(std::string name) {
        static_assert(std::is_base_of_v<Task, T> && std::is_default_constructible_v<T>);
        auto type = std::make_unique<TaskType>();
        type->name = std::move(name);
        type->cppType = &typeid(T);
        type->create = [] { return std::unique_ptr<Task>(new T()); };
        const T prototype{};
        type->kind = prototype.Kind();
        if constexpr (std::is_base_of_v<ParentTask, T>) {
            type->minChildren = prototype.MinChildren();
            type->maxChildren = prototype.MaxChildren();
        }
        if constexpr (requires(FieldBinder<T> & b) { T::DescribeFields(b); }) {
            FieldBinder<T> binder(*type, prototype);
            T::DescribeFields(binder);
        }
        return Add(std::move(type));
    }

    static const TaskType* Find(std::string_view name);
    static std::vector<std::string> Names();

private:
    static const TaskType& Add(std::unique_ptr<TaskType> type);
};

}  // namespace eng::bt
