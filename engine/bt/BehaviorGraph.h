#pragma once
// A loaded graph asset: the tree's variables with their defaults and bindings, and the nodes in
// pre-order (node 0 is the root). Immutable once loaded; every tree instance is built from it.
#include <string>
#include <string_view>
#include <vector>

#include "engine/bt/PropertyRegistry.h"
#include "engine/bt/TaskType.h"
#include "engine/bt/VariableType.h"

namespace eng::bt {

class BehaviorGraph {
public:
    struct Variable {
        std::string name;
        const VariableType* type = nullptr;
        Value initial;
        const PropertyRegistry::Property* binding = nullptr;
        int line = 0;
    };

    enum class Source { Variable = 0, Literal = 1, Unset = 2 };

    struct FieldValue {
        const TaskType::Field* field = nullptr;
        Source source = Source::Literal;
        int variable = -1;
        Value literal;
    };

    struct Node {
        const TaskType* type = nullptr;
        std::string label;
        std::vector<FieldValue> fields;
        std::vector<int> children;
        int parent = -1;
        int depth = 0;
        int line = 0;
    };

    std::string name;
    std::string file;
    std::vector<Variable> variables;
    std::vector<Node> nodes;

    int FindVariable(std::string_view variableName) const {
        for (size_t i = 0; i < variables.size(); ++i)
            if (variables[i].name == variableName) return int(i);
        return -1;
    }
};

}  // namespace eng::bt
