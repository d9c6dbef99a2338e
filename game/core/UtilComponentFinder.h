#pragma once
// Lets a child collider stand for its main object: component lookups on a hit object that
// carries a finder go to the finder's delegator instead.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace cafe {

class UtilComponentFinder : public eng::Component {
    ENG_DESIGNER_ACCESS;

public:
    eng::GameObject* Delegator() const { return _delegator.Get(); }
    void SetDelegator(eng::GameObject* d) { _delegator = d; }

    template <class T>
    static T* FindComponent(eng::GameObject* o) {
        if (!eng::IsAlive(o)) return nullptr;
        if (auto* finder = o->GetComponent<UtilComponentFinder>())
            if (eng::GameObject* d = finder->Delegator()) o = d;
        return o->GetComponent<T>();
    }

private:
    eng::Ref<eng::GameObject> _delegator;
};

}  // namespace cafe
