#pragma once
// The collision-side twin of UtilComponentFinder: a lookup on an object carrying one goes to
// its delegator.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace cafe {

class UtilCollisionDelegator : public eng::Component {
    ENG_DESIGNER_ACCESS;

public:
    eng::GameObject* Delegator() const { return _delegator.Get(); }
    void SetDelegator(eng::GameObject* d) { _delegator = d; }

    template <class T>
    static T* FindComponent(eng::GameObject* o) {
        if (!eng::IsAlive(o)) return nullptr;
        if (auto* del = o->GetComponent<UtilCollisionDelegator>())
            if (eng::GameObject* d = del->Delegator()) o = d;
        return o->GetComponent<T>();
    }

private:
    eng::Ref<eng::GameObject> _delegator;
};

}  // namespace cafe
