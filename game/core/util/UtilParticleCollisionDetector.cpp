/*
 * Relays particle hits through UtilCollisionDetector's sender, so inactive receivers hear nothing
 * and components destroyed midway are skipped.
 */
#include "game/core/util/UtilParticleCollisionDetector.h"

#include "game/core/util/UtilCollisionDetector.h"

namespace cafe {

void UtilParticleCollisionDetector::OnParticleCollision(eng::GameObject* other) {
    eng::GameObject* r = _receiver.Get();
    if (!r || r == other) return;
    UtilCollisionDetector::SendToComponents(r, [other](eng::Component& c) { c.OnParticleCollision(other); });
}

}  // namespace cafe
