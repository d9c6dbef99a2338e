#pragma once
// Holder of the tracking-permission event; nothing raises it or listens to it.
#include "engine/core/Component.h"
#include "engine/core/Signal.h"

namespace cafe {

class VQPfTrackingPermission : public eng::Component {
public:
    eng::Signal<> OnSentTrackingAuthorizationRequest;

protected:
    void Start() override {}
};

}  // namespace cafe
