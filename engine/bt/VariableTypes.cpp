/*
 * Keeps one program-wide list of variable types, searched in registration order by name or by C++
 * type. Adding and looking up both make sure the built-in types are there first, so those precede
 * the game's own. Entries are only appended, which keeps returned references and pointers valid.
 */
#include "engine/bt/VariableTypes.h"

#include <algorithm>
#include <deque>

#include "engine/core/Transform.h"

namespace eng::bt {
namespace {

// A deque keeps every registered type at one address; loaded graphs point at them.
struct Registry {
    std::deque<VariableType> types;
    bool builtinsDone = false;
};

Registry& R() {
    static Registry r;
    return r;
}

}  // namespace

void VariableTypes::EnsureBuiltins() {
    Registry& r = R();
    if (r.builtinsDone) return;
    // Set before registering, because each Register call comes back here through Add and would
    // otherwise recurse without end.
    r.builtinsDone = true;
    Register<bool>("bool");
    Register<int>("int");
    Register<float>("float");
    Register<Vector3>("Vector3");
    Register<Transform*>("Transform");
    Register<Object*>("Object");
}

const VariableType& VariableTypes::Add(VariableType type) {
    EnsureBuiltins();
    Registry& r = R();
    // On a duplicate name the new type is dropped, and the caller gets the earlier one even if its
    // kind differs.
    for (const VariableType& t : r.types)
        if (t.name == type.name) return t;
    r.types.push_back(std::move(type));
    return r.types.back();
}

const VariableType* VariableTypes::Find(std::string_view name) {
    EnsureBuiltins();
    for (const VariableType& t : R().types)
        if (t.name == name) return &t;
    return nullptr;
}

const VariableType* VariableTypes::FindByValueType(std::type_index type) {
    EnsureBuiltins();
    for (const VariableType& t : R().types)
        if (t.valueType == type) return &t;
    return nullptr;
}

std::vector<std::string> VariableTypes::Names() {
    EnsureBuiltins();
    std::vector<std::string> out;
    for (const VariableType& t : R().types)
        out.push_back(t.name);
    return out;
}

// Items before a bad one have already been pushed: "1, x" pushes 1, then returns false, so the
// caller must discard its partial list. A null element type means plain integers.
bool VariableTypes::ParseElements(const VariableType* element, std::string_view text,
                                  const std::function<void(const Value&)>& push) {
    auto blank = [](std::string_view s) {
        return std::all_of(s.begin(), s.end(),
                           [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; });
    };
    if (blank(text)) return true;
    while (true) {
        const size_t comma = text.find(',');
        const std::string_view item = text.substr(0, comma);
        Value v;
        const bool ok = element ? element->Parse(item, v) : VariableType::ParseKind(ValueKind::Int, item, v);
        if (!ok) return false;
        push(v);
        if (comma == std::string_view::npos) return true;
        text.remove_prefix(comma + 1);
    }
}

}  // namespace eng::bt
