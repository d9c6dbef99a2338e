#pragma once
// Typed shared-variable field of a task: `SharedFloat waitTime{1.f};` starts as a local constant
// 1, `SharedTransform TargetDestination;` starts unset. Game types alias it, e.g.
// `using VQSharedPlate = eng::bt::Shared<VQPfPlateBase*>;`.
#include "engine/bt/SharedField.h"
#include "engine/bt/VariableTraits.h"
#include "engine/core/Transform.h"

namespace eng::bt {

template <class T>
class Shared : public SharedField {
public:
    static_assert(VariableTraits<T>::kSupported, "no shared-variable storage for this type");
    using ValueType = T;
    using Traits = VariableTraits<T>;

    Shared() = default;
    // The designer default: a local variable holding `v`.
    Shared(T v) { MakeLocal(std::move(v)); }  // NOLINT(google-explicit-constructor)

    // An unset field or a variable of another payload reads as the type's empty value (false,
    // 0, null); an object of another class reads as null.
    T GetValue() const { return _var ? Traits::FromValue(_var->Get()) : EmptyValue(); }
    // Writes through the referenced variable (and its binding); an unset field ignores it.
    void SetValue(const T& v) {
        if (_var) _var->Set(Traits::ToValue(v));
    }
    // The conversion from a plain value: a new local variable holding `v`.
    void MakeLocal(T v) { SetLocal(Traits::ToValue(v)); }
    // A new local variable holding the type's fresh default (a new empty list, say).
    void MakeNew() { MakeLocal(Traits::Default()); }

private:
    static T EmptyValue() {
        if constexpr (Traits::kKind == ValueKind::Boxed) {
            return T{};
        } else {
            return Traits::Default();
        }
    }
};

using SharedBool = Shared<bool>;
using SharedInt = Shared<int>;
using SharedFloat = Shared<float>;
using SharedVector3 = Shared<Vector3>;
using SharedTransform = Shared<Transform*>;
using SharedObject = Shared<Object*>;

}  // namespace eng::bt
