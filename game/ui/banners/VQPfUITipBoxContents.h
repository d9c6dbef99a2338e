#pragma once
// The tip label (40116): the money in the tip box aimed at.
#include "engine/ui/Text.h"
#include "game/characters/links/IVQPfUITipBoxContents.h"
#include "game/ui/banners/VQPfUIInfoLabelBase.h"

namespace cafe {

class VQPfUITipBoxContents : public VQPfUIInfoLabelBase, public IVQPfUITipBoxContents {
    ENG_DESIGNER_ACCESS;

public:
    void ShowDialog(float currentTip) override;
    float CurrentTipAmount() const { return _currentTipAmount; }
    void CleanupObjectPool() override { ShowDialog(0); }

protected:
    void Start() override { _UpdateUI(); }

private:
    void _UpdateUI();
    eng::Ref<eng::Text> _textTipAmount;
    float _currentTipAmount = 0;
};

}  // namespace cafe
