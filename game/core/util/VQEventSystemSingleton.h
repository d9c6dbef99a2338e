#pragma once
// Keeps one UI event system alive: a copy created while an earlier one lives removes its own
// object (the event system with it).
#include "engine/core/Component.h"

namespace cafe {

class VQEventSystemSingleton : public eng::Component {
public:
    static VQEventSystemSingleton* Instance() { return _instance.Get(); }

protected:
    void Awake() override;

private:
    static inline eng::Ref<VQEventSystemSingleton> _instance;
};

}  // namespace cafe
