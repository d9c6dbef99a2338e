#pragma once
// An outdoor trash can whose hinged lid opens while the player aims at it.
#include "engine/core/Math.h"
#include "game/world/trash/VQPfTrashCanBase.h"

namespace cafe {

class VQRotatingDoor;

class VQPfTrashCan : public VQPfTrashCanBase {
    ENG_DESIGNER_ACCESS;

public:
    void OpenTrashCan(bool withEffect) override;
    void CloseTrashCan(bool withEffect) override;
    void _OnAwake() override;
    bool IsOpened() const { return _isOpened; }

private:
    eng::Ref<VQRotatingDoor> _lid;
    eng::Vector3 _offsetForOpenLid{0, 0.5f, 0};
    bool _isOpened = false;
};

}  // namespace cafe
