#pragma once
// Pooled stand-ins for the dialogs the player opens: each counts its showings, and the live ones
// are those shown and not yet back in the pool.
#include <initializer_list>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "game/core/pool/ObjectPoolItemType.h"
#include "game/core/pool/VQObjectPoolItemBase.h"

namespace cafe::test {

class PooledDialog : public VQObjectPoolItemBase {
public:
    void InitializeObjectPool() override {}
    void CleanupObjectPool() override { shown = 0; }
    void DestroySelf(float, float) override {
        ++destroyed;
        _ReturnToPoolOrDestroy();
    }
    int shown = 0;
    int destroyed = 0;
};

// Templates outlive a test: a dialog double left registered would pop up in the next suite's run.
inline void ForgetDialogTemplates(std::initializer_list<VQObjectPoolItemType> types) {
    for (VQObjectPoolItemType type : types)
        eng::Templates::Register(ObjectPoolItemTypes::PathOf(type), nullptr);
}

template <class T>
std::vector<T*> LiveDialogs() {
    std::vector<T*> live;
    for (T* t : eng::FindObjectsOfType<T>())
        if (t->gameObject()->activeSelf() && t->shown > 0) live.push_back(t);
    return live;
}

}  // namespace cafe::test
