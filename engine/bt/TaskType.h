#pragma once
// A registered task type: its name as graphs spell it, its kind, how to make one, and the
// descriptors of the fields a graph may set (name, type, default).
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/bt/SharedField.h"
#include "engine/bt/Task.h"

namespace eng::bt {

class TaskType {
public:
    struct Field {
        std::string name;
        // Shared fields take a variable reference or a literal; plain designer fields a literal.
        bool shared = false;
        ValueKind kind = ValueKind::None;
        std::type_index valueType = typeid(void);
        std::function<SharedField*(Task&)> access;        // shared fields
        std::function<void(Task&, const Value&)> assign;  // plain fields
        std::string typeName;                             // registered name, or the kind's
        std::string defaultText;                          // "unset" for fields without default
    };

    std::string name;
    TaskKind kind = TaskKind::Action;
    int minChildren = 0;
    int maxChildren = 0;  // -1: any number
    const std::type_info* cppType = nullptr;
    std::function<std::unique_ptr<Task>()> create;
    std::vector<Field> fields;

    const Field* FindField(std::string_view fieldName) const {
        for (const Field& f : fields)
            if (f.name == fieldName) return &f;
        return nullptr;
    }
};

}  // namespace eng::bt
