/*
 * Relays each physics notice to the components of the receiver object. The four handlers differ
 * only in the call they wrap in a lambda; _Forward picks the receiver and SendToComponents
 * delivers.
 */
#include "game/core/util/UtilCollisionDetector.h"

#include <vector>

namespace cafe {

void UtilCollisionDetector::SendToComponents(eng::GameObject* receiver,
                                             const std::function<void(eng::Component&)>& notice) {
    if (!eng::IsAlive(receiver) || !receiver->activeInHierarchy()) return;
    // A handler may add or destroy components; take the list first.
    std::vector<eng::Ref<eng::Component>> targets;
    targets.reserve(receiver->componentCount());
    for (size_t i = 0; i < receiver->componentCount(); ++i)
        targets.emplace_back(receiver->componentAt(i));
    // A component destroyed by an earlier handler reads null here and is skipped; one added
    // meanwhile is not in the list.
    for (auto& t : targets)
        if (eng::Component* c = t.Get()) notice(*c);
}

void UtilCollisionDetector::_Forward(const std::function<void(eng::Component&)>& notice) {
    eng::GameObject* r = _receiver.Get();
    // Sending to its own object would reach this detector again and recurse without end.
    if (!r || r == gameObject()) return;
    SendToComponents(r, notice);
}

void UtilCollisionDetector::OnTriggerEnter(eng::Collider* other) {
    _Forward([other](eng::Component& c) { c.OnTriggerEnter(other); });
}

void UtilCollisionDetector::OnTriggerExit(eng::Collider* other) {
    _Forward([other](eng::Component& c) { c.OnTriggerExit(other); });
}

void UtilCollisionDetector::OnCollisionEnter(const eng::Collision& collision) {
    // Capturing by reference works because the notice is delivered before this handler returns.
    _Forward([&collision](eng::Component& c) { c.OnCollisionEnter(collision); });
}

void UtilCollisionDetector::OnCollisionExit(const eng::Collision& collision) {
    _Forward([&collision](eng::Component& c) { c.OnCollisionExit(collision); });
}

}  // namespace cafe
