#pragma once
// An indoor trash can; it has no lid.
#include "game/world/trash/VQPfTrashCanBase.h"

namespace cafe {

class VQPfTrashCanIndoor : public VQPfTrashCanBase {
    ENG_DESIGNER_ACCESS;

public:
    void OpenTrashCan(bool /*withEffect*/) override {}
    void CloseTrashCan(bool /*withEffect*/) override {}
};

}  // namespace cafe
