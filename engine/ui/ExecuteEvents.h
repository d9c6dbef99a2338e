#pragma once
// Delivers an event to the handler components of an object, or of the nearest parent that has
// one. Handlers may destroy objects while they run; delivery stops at dead ones.
#include "engine/core/GameObject.h"
#include "engine/ui/EventHandlers.h"

namespace eng {

class ExecuteEvents {
public:
    // Calls `fn` on every active handler component of `go`; true when there was one.
    template <class H>
    static bool Execute(GameObject* go, PointerEventData& e, void (H::*fn)(PointerEventData&)) {
        if (!IsAlive(go)) return false;
        bool any = false;
        const size_t n = go->componentCount();
        for (size_t i = 0; i < n && i < go->componentCount(); ++i) {
            Component* c = go->componentAt(i);
            if (!c || c->IsDestroyed() || !c->isActiveAndEnabled()) continue;
            if (H* h = dynamic_cast<H*>(c)) {
                (h->*fn)(e);
                any = true;
                if (!IsAlive(go)) break;
            }
        }
        return any;
    }

    template <class H>
    static bool CanHandle(const GameObject* go) {
        if (!IsAlive(go)) return false;
        for (size_t i = 0; i < go->componentCount(); ++i) {
            Component* c = go->componentAt(i);
            if (c && !c->IsDestroyed() && c->isActiveAndEnabled() && dynamic_cast<H*>(c)) return true;
        }
        return false;
    }

    // The object itself or its nearest parent with a handler of kind H.
    template <class H>
    static GameObject* GetEventHandler(GameObject* go) {
        for (Transform* t = IsAlive(go) ? go->transform() : nullptr; t; t = t->parent())
            if (CanHandle<H>(t->gameObject())) return t->gameObject();
        return nullptr;
    }

    // Executes on the first object up the hierarchy that handles H; returns it.
    template <class H>
    static GameObject* ExecuteHierarchy(GameObject* go, PointerEventData& e,
                                        void (H::*fn)(PointerEventData&)) {
        GameObject* target = GetEventHandler<H>(go);
        if (target) Execute<H>(target, e, fn);
        return target;
    }
};

}  // namespace eng
