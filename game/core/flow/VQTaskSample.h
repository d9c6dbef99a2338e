#pragma once
// A task with nothing of its own: the base steps only.
#include "game/core/flow/VQTaskBase.h"

namespace cafe {

class VQTaskSample : public VQTaskBase {};

}  // namespace cafe
