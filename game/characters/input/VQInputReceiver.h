#pragma once
// A receiving scene object and its id.
#include "engine/core/GameObject.h"

namespace cafe {

struct VQInputReceiver {
    eng::Ref<eng::GameObject> objectReceiver;
    int receiverID = 0;
};

}  // namespace cafe
