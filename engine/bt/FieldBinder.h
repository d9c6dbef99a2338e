#pragma once
// Lists a task class's graph-settable fields. A task class declares
//   static void DescribeFields(eng::bt::FieldBinder<MyTask>& f) { f.Field("waitTime", &MyTask::waitTime); }
// with the exact field names graphs use. Members of Shared<T> type are shared fields; members of
// a plain supported type (bool, int, float, Vector3, enum) are designer fields set by literals.
#include <string>
#include <type_traits>

#include "engine/bt/Shared.h"
#include "engine/bt/TaskType.h"
#include "engine/bt/VariableTypes.h"

namespace eng::bt {

template <class T>
class FieldBinder {
public:
    FieldBinder(TaskType& type, const T& prototype) : _type(type), _prototype(prototype) {}

    template <class M>
    FieldBinder& Field(std::string name, M T::*member) {
        TaskType::Field f;
        f.name = std::move(name);
        if constexpr (std::is_base_of_v<SharedField, M>) {
            using V = typename M::ValueType;
            f.shared = true;
            f.kind = VariableTraits<V>::kKind;
            f.valueType = typeid(V);
            f.access = [member](Task& t) -> SharedField* { return &(static_cast<T&>(t).*member); };
            const SharedField& proto = _prototype.*member;
            f.defaultText = proto.IsSet() ? Describe<V>(proto.RawValue()) : "unset";
        } else {
            static_assert(VariableTraits<M>::kSupported,
                          "designer fields need a shared-variable storage type");
            f.shared = false;
            f.kind = VariableTraits<M>::kKind;
            f.valueType = typeid(M);
            f.assign = [member](Task& t, const Value& v) {
                static_cast<T&>(t).*member = VariableTraits<M>::FromValue(v);
            };
            f.defaultText = Describe<M>(VariableTraits<M>::ToValue(_prototype.*member));
        }
        const VariableType* vt = VariableTypes::FindByValueType(f.valueType);
        f.typeName = vt ? vt->name : std::string(ValueKindName(f.kind));
        _type.fields.push_back(std::move(f));
        return *this;
    }

private:
    template <class V>
    static std::string Describe(const Value& v) {
        const VariableType* vt = VariableTypes::FindByValueType(typeid(V));
        return vt ? vt->Format(v) : v.ToString();
    }

    TaskType& _type;
    const T& _prototype;
};

}  // namespace eng::bt
