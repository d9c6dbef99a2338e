#pragma once
// The sign over a staff member waiting to be hired; its owner shows and hides it.
#include "game/core/util/SceneBehaviourProperty.h"

namespace cafe {

class VQPfNPCStaffJobSeekingSign : public SceneBehaviourProperty {};

}  // namespace cafe
