#pragma once
// A vehicle's exhaust puffs, placed on the vehicle (not pooled): plays on request, optionally
// clearing what the last play left.
#include "game/effects/particles/PlacedParticleEffect.h"

namespace cafe {

class VQPfEffectVehicleExhaust : public PlacedParticleEffect {
    ENG_DESIGNER_ACCESS;
};

}  // namespace cafe
