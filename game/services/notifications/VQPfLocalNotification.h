#pragma once
// An empty reminder component kept for scenes that carry it.
#include "engine/core/Component.h"

namespace cafe {

class VQPfLocalNotification : public eng::Component {};

}  // namespace cafe
