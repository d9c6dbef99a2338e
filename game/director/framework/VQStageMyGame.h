#pragma once
// The cafe level's one stage; its one task is the game director.
#include "game/core/flow/VQStageBase.h"

namespace cafe {

class VQStageMyGame : public VQStageBase {};

}  // namespace cafe
