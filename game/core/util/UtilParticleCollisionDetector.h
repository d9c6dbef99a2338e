#pragma once
// Forwards the particle-collision notice of its object to a receiver object.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace cafe {

class UtilParticleCollisionDetector : public eng::Component {
    ENG_DESIGNER_ACCESS;

public:
    eng::GameObject* Receiver() const { return _receiver.Get(); }
    void SetReceiver(eng::GameObject* r) { _receiver = r; }

    void OnParticleCollision(eng::GameObject* other) override;

private:
    eng::Ref<eng::GameObject> _receiver;
};

}  // namespace cafe
