#pragma once
// Forwards the trigger and collision notices of its object to a receiver object, so a child
// collider can report to the object that handles it.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace cafe {

class UtilCollisionDetector : public eng::Component {
    ENG_DESIGNER_ACCESS;

public:
    eng::GameObject* Receiver() const { return _receiver.Get(); }
    void SetReceiver(eng::GameObject* r) { _receiver = r; }

    void OnTriggerEnter(eng::Collider* other) override;
    void OnTriggerExit(eng::Collider* other) override;
    void OnCollisionEnter(const eng::Collision& collision) override;
    void OnCollisionExit(const eng::Collision& collision) override;

    // Calls `notice` on every component of `receiver`, skipping components destroyed meanwhile.
    // Inactive receivers hear nothing.
    static void SendToComponents(eng::GameObject* receiver,
                                 const std::function<void(eng::Component&)>& notice);

private:
    void _Forward(const std::function<void(eng::Component&)>& notice);

    eng::Ref<eng::GameObject> _receiver;
};

}  // namespace cafe
