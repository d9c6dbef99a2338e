#pragma once
// The what-to-do banner: the next step with the object aimed at or the order in hand.
#include "game/ui/banners/VQPfUIBannerBase.h"
#include "game/world/links/IVQPfUIWhatToDo.h"

namespace cafe {

class VQPfUIWhatToDo : public VQPfUIBannerBase<VQPfUIWhatToDo>, public IVQPfUIWhatToDo {
    ENG_DESIGNER_ACCESS;

public:
    using VQPfUIBannerBase<VQPfUIWhatToDo>::HasInstance;
    using VQPfUIBannerBase<VQPfUIWhatToDo>::Instance;

    void ShowWhatToDo(const std::string& text) override { _Show(text, false, true); }
    void HideWhatToDo(float duration) { _Hide(duration); }
    void _Initialize() { _Hide(0); }

protected:
    eng::Text* _Label() const override { return _textWhatToDo.Get(); }
    void _OnRegistered() override { IVQPfUIWhatToDo::SetInstance(this); }

private:
    eng::Ref<eng::Text> _textWhatToDo;
};

}  // namespace cafe
