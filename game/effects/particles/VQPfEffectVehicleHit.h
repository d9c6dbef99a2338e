#pragma once
// A vehicle's hit burst, placed on the vehicle (not pooled): plays on request, optionally
// clearing what the last play left.
#include "game/effects/particles/PlacedParticleEffect.h"

namespace cafe {

class VQPfEffectVehicleHit : public PlacedParticleEffect {
    ENG_DESIGNER_ACCESS;
};

}  // namespace cafe
