#pragma once
// Tidies up whatever the visit left: the tray on the table becomes trash, the chair is freed, a
// carried tray goes back and the payment token is put away.
#include "engine/bt/Action.h"
#include "engine/bt/FieldBinder.h"
#include "game/characters/bt/common/VQSharedTypes.h"

namespace cafe {

class VQBTCustomerCleanupToGoHome : public eng::bt::Action {
public:
    eng::bt::TaskStatus OnUpdate() override;
};

}  // namespace cafe
