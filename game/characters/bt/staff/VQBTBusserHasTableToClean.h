#pragma once
// Succeeds when some table has trash a busser may take; reserves nothing.
#include "engine/bt/Conditional.h"
#include "engine/bt/FieldBinder.h"
#include "game/characters/bt/common/VQSharedTypes.h"

namespace cafe {

class VQBTBusserHasTableToClean : public eng::bt::Conditional {
public:
    eng::bt::TaskStatus OnUpdate() override;
};

}  // namespace cafe
