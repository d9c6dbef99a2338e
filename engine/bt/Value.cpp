/*
 * Implements the tagged value that tree variables and graph literals carry: makers that fill one
 * alternative of the variant, readers that return zero or null when another one is stored, a copy
 * that clones boxed payloads, and a text form for debugging.
 */
#include "engine/bt/Value.h"

#include <cstdio>

namespace eng::bt {

std::string_view ValueKindName(ValueKind kind) {
    switch (kind) {
        case ValueKind::None:
            return "none";
        case ValueKind::Bool:
            return "bool";
        case ValueKind::Int:
            return "int";
        case ValueKind::Float:
            return "float";
        case ValueKind::Vector3:
            return "Vector3";
        case ValueKind::Object:
            return "object";
        case ValueKind::Boxed:
            return "boxed";
    }
    return "?";
}

Value Value::FromBool(bool v) {
    Value r;
    r._v = v;
    return r;
}
Value Value::FromInt(int v) {
    Value r;
    r._v = v;
    return r;
}
Value Value::FromFloat(float v) {
    Value r;
    r._v = v;
    return r;
}
Value Value::FromVector3(Vector3 v) {
    Value r;
    r._v = v;
    return r;
}
Value Value::FromObject(Object* o) {
    Value r;
    r._v = Ref<Object>(o);
    return r;
}
Value Value::FromBoxed(BoxedValue b) {
    Value r;
    r._v = std::move(b);
    return r;
}

// The readers don't convert: an Int 3 read with AsFloat gives 0, since get_if matches the stored
// type exactly.
bool Value::AsBool() const {
    const bool* p = std::get_if<bool>(&_v);
    return p ? *p : false;
}
int Value::AsInt() const {
    const int* p = std::get_if<int>(&_v);
    return p ? *p : 0;
}
float Value::AsFloat() const {
    const float* p = std::get_if<float>(&_v);
    return p ? *p : 0.f;
}
Vector3 Value::AsVector3() const {
    const Vector3* p = std::get_if<Vector3>(&_v);
    return p ? *p : Vector3{0};
}
Object* Value::AsObject() const {
    const Ref<Object>* p = std::get_if<Ref<Object>>(&_v);
    return p ? p->Get() : nullptr;
}
// Points into this Value, so it is valid only until the Value is changed or destroyed.
const BoxedValue* Value::AsBoxed() const {
    return std::get_if<BoxedValue>(&_v);
}

Value Value::DeepCopy() const {
    const BoxedValue* b = AsBoxed();
    // Without a payload or a clone function the result is a plain copy; an object value keeps
    // referring to the same object.
    if (!b || !b->ptr || !b->clone) return *this;
    BoxedValue copy = *b;
    copy.ptr = b->clone(b->ptr.get());
    return FromBoxed(std::move(copy));
}

std::string Value::ToString() const {
    // Large enough for three floats: %g needs at most 12 characters each, as in -1.17549e-38, so
    // 42 with brackets and separators.
    char buf[96];
    switch (kind()) {
        case ValueKind::None:
            return "unset";
        case ValueKind::Bool:
            return AsBool() ? "true" : "false";
        case ValueKind::Int:
            return std::to_string(AsInt());
        case ValueKind::Float:
            std::snprintf(buf, sizeof buf, "%g", double(AsFloat()));
            return buf;
        case ValueKind::Vector3: {
            const Vector3 v = AsVector3();
            std::snprintf(buf, sizeof buf, "(%g, %g, %g)", double(v.x), double(v.y), double(v.z));
            return buf;
        }
        case ValueKind::Object:
            return AsObject() ? "object#" + std::to_string(AsObject()->GetInstanceID()) : "null";
        case ValueKind::Boxed: {
            const BoxedValue* b = AsBoxed();
            // A Boxed kind means b itself is not null, but the payload inside it can be.
            if (!b->ptr) return "null";
            return b->format ? b->format(b->ptr.get()) : "<boxed>";
        }
    }
    return "?";
}

}  // namespace eng::bt
