/*
 * Declares a dialog that wraps a card component and gives back one VQType through a callback.
 * ShowDialogBox opens a showing, the card's confirm or an exit button ends it, and both routes
 * meet in _ProcessExit. The callback and the chosen desk are reset in _Cleanup.
 */
#pragma once
// Chooses the cashier desk a hired barista works at (40120), around the order app's barista
// card.
#include <functional>

#include "game/characters/links/IVQPfUIQueryBaristaWorkstation.h"
#include "game/ui/dialogs/VQPfUIDialogBase.h"
#include "game/ui/links/IVQPfUIOrderAppPageStaffQueryBaristaWorkstationItem.h"
#include "game/ui/widgets/VQPfUISimpleButton.h"

namespace cafe {

class VQPfUIQueryBaristaWorkstation : public VQPfUIDialogBase, public IVQPfUIQueryBaristaWorkstation {
    ENG_DESIGNER_ACCESS;

public:
    using VQType = VQInteractableType::VQType;

    void ShowDialogBox(DescriptorElement::VQStaffType staff, bool pauseTimer, bool withEffect,
                       std::function<void(VQType)> onExit) override;
    void DestroySelf(float delay, float durationEffect) override {
        VQPfUIDialogBase::DestroySelf(delay, durationEffect);
    }
    IVQPfUIOrderAppPageStaffQueryBaristaWorkstationItem* BaristaItem() const;
    VQPfUISimpleButton* ButtonExit() const { return _btnExit.Get(); }
    VQPfUISimpleButton* ButtonExitForBorder() const { return _btnExitForBorder.Get(); }

protected:
    void Awake() override;
    void _Cleanup() override;

private:
    void _OnButtonConfirm(VQType desk);
    void _OnButtonExit(VQPfUISimpleButton* button);
    void _ProcessExit(VQType desk);

    eng::Ref<VQPfUISimpleButton> _btnExit;
    eng::Ref<VQPfUISimpleButton> _btnExitForBorder;
    // Held as a plain component because the card is an interface; BaristaItem() casts it on each
    // call.
    eng::Ref<eng::Component> _baristaItem;
    std::function<void(VQType)> _OnExit;
    // None until a cashier desk is confirmed, and again after _Cleanup.
    VQType _cashierDeskToWork = VQType::None;
};

}  // namespace cafe
