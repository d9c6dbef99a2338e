#pragma once
// The what-to-do banner: the next step with the object aimed at or the order in hand.
#include "game/ui/banners/VQPfUIBannerBase.h"

namespace cafe {

class VQPfUIWhatToDo : public VQPfUIBannerBase<VQPfUIWhatToDo> {
    ENG_DESIGNER_ACCESS;

public:
    void ShowWhatToDo(const std::string& text) { _Show(text, false, true); }
    void HideWhatToDo(float duration) { _Hide(duration); }
    void _Initialize() { _Hide(0); }

protected:
    eng::Text* _Label() const override { return _textWhatToDo.Get(); }

private:
    eng::Ref<eng::Text> _textWhatToDo;
};

}  // namespace cafe
