#pragma once
// Base of the components that let a lookup on their object go to another object, their
// delegator: a child collider then stands for its main object.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace cafe {

template <class Self>
class UtilDelegatingFinder : public eng::Component {
    ENG_DESIGNER_ACCESS;

public:
    eng::GameObject* Delegator() const { return _delegator.Get(); }
    void SetDelegator(eng::GameObject* d) { _delegator = d; }

    // The T on `o`, or on its delegator when `o` carries a Self with one.
    template <class T>
    static T* FindComponent(eng::GameObject* o) {
        if (!eng::IsAlive(o)) return nullptr;
        if (auto* self = o->GetComponent<Self>())
            if (eng::GameObject* d = self->Delegator()) o = d;
        return o->GetComponent<T>();
    }

protected:
    eng::Ref<eng::GameObject> _delegator;
};

}  // namespace cafe
