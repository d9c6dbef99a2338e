#pragma once
// The button whose normal face repeats its click while held (action menu, price plus and minus).
#include "game/ui/widgets/VQContinuousButton.h"
#include "game/ui/widgets/VQPfUISimpleButtonBase.h"

namespace cafe {

class VQPfUISimpleContinuousButton
    : public VQPfUISimpleButtonBase<VQPfUISimpleContinuousButton, VQContinuousButton> {
    ENG_DESIGNER_ACCESS;

public:
    bool EnableContinuousClick() const { return _enableContinuousClick; }
    void SetEnableContinuousClick(bool v);

protected:
    bool _EffectOnNormalClick() const override { return true; }
    void _OnCreated() override;

private:
    bool _enableContinuousClick = true;
    float _delayForStartingContinuousClick = 0.3f;
    float _continuousClickInterval = 0.1f;
};

}  // namespace cafe
