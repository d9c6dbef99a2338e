#pragma once
// The social network's scene holder: one per run, kept across scene loads; no other behaviour.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace cafe {

class VQPfSocial : public eng::Component {
public:
    static VQPfSocial* Instance();
    static bool HasInstance() { return _instance.Get() != nullptr; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static inline eng::Ref<VQPfSocial> _instance;
};

}  // namespace cafe
