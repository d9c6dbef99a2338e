#pragma once
// A named shared-variable type as graphs spell it ("int", "Transform", "VQSharedPlate"): its
// storage kind, the C++ value type behind it, how a new variable starts and how literals read.
#include <functional>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/bt/Value.h"

namespace eng::bt {

class VariableType {
public:
    std::string name;
    ValueKind kind = ValueKind::None;
    std::type_index valueType = typeid(void);
    std::function<Value()> makeDefault;
    // Int-stored types may name their values; literals then take a name or a number.
    std::vector<std::pair<std::string, int>> enumNames;
    // Boxed types with a literal form (lists: "a, b, c").
    std::function<bool(std::string_view, Value&)> parseBoxed;

    bool Parse(std::string_view text, Value& out) const;
    // Enum values by name where one is known, otherwise Value::ToString.
    std::string Format(const Value& v) const;
    Value NewValue() const { return makeDefault ? makeDefault() : Value{}; }

    // Literal forms of the plain kinds: "true"/"false", integers, finite floats, "x, y, z";
    // objects only as "null". Boxed values have none here.
    static bool ParseKind(ValueKind kind, std::string_view text, Value& out);
};

}  // namespace eng::bt
