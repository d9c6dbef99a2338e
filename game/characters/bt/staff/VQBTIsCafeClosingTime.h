#pragma once
// Succeeds once the day clock has reached closing time.
#include "engine/bt/Conditional.h"
#include "engine/bt/FieldBinder.h"
#include "game/characters/bt/common/VQSharedTypes.h"

namespace cafe {

class VQBTIsCafeClosingTime : public eng::bt::Conditional {
public:
    eng::bt::TaskStatus OnUpdate() override;
};

}  // namespace cafe
