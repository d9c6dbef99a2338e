#pragma once
// The ordinary button of dialogs, the HUD, the checkout screens and the order-app pages.
#include "engine/ui/Button.h"
#include "game/ui/widgets/VQPfUISimpleButtonBase.h"

namespace cafe {

class VQPfUISimpleButton : public VQPfUISimpleButtonBase<VQPfUISimpleButton, eng::Button> {
    ENG_DESIGNER_ACCESS;

protected:
    bool _EffectOnNormalClick() const override { return _showEffectOnNormalClick; }

private:
    bool _showEffectOnNormalClick = true;
};

}  // namespace cafe
