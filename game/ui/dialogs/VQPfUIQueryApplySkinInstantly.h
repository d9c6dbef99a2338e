#pragma once
// Asks whether a skin just won in the special event is applied now (40302, created and
// destroyed, never pooled; it never freezes game time).
#include <functional>

#include "engine/ui/Image.h"
#include "game/director/links/IVQPfUIQueryApplySkinInstantly.h"
#include "game/ui/dialogs/VQPfUIDialogBase.h"
#include "game/ui/widgets/VQPfUISimpleButton.h"

namespace cafe {

class VQPfUIQueryApplySkinInstantly : public VQPfUIDialogBase, public IVQPfUIQueryApplySkinInstantly {
    ENG_DESIGNER_ACCESS;

public:
    using VQSkinType = DescriptorElement::VQSkinType;

    // Without onExit the dialog destroys itself at once.
    void ShowDialogBox(VQSkinType skin, bool withEffect, std::function<void(bool)> onExit) override;
    void CleanupObjectPool() override {}
    // Destroys the dialog's object.
    void DestroySelf(float delay, float durationEffect) override;
    VQSkinType SkinType() const { return _skinType; }
    VQPfUISimpleButton* ButtonOK() const { return _btnOK.Get(); }
    VQPfUISimpleButton* ButtonCancel() const { return _btnCancel.Get(); }

protected:
    void Awake() override;
    void _Cleanup() override;

private:
    void _UpdateUI();
    void _ProcessExit(bool applyNow);

    eng::Ref<eng::Image> _iconSkin;
    eng::Ref<VQPfUISimpleButton> _btnOK;
    eng::Ref<VQPfUISimpleButton> _btnCancel;
    std::function<void(bool)> _OnExit;
    VQSkinType _skinType = VQSkinType::None;
    bool _exited = false;
};

}  // namespace cafe
