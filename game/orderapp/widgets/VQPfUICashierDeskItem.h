/*
 * Holds the state and the parts of one desk choice, whose tick is set from outside through
 * SetCheck. Whether it can be chosen is not kept here: SetEnabled passes it straight to the button
 * and the fading.
 */
#pragma once
// One selectable cashier desk where a barista's work place is chosen: icon, name and a tick.
#include "engine/core/Signal.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/vocabulary/VQInteractableType.h"
#include "game/ui/widgets/VQPfUISimpleButton.h"

namespace cafe {

class VQPfUICashierDeskItem : public eng::Component {
    ENG_DESIGNER_ACCESS;

public:
    using VQType = VQInteractableType::VQType;
    static constexpr float kDisabledAlpha = 0.35f;

    // Passes the item itself, so one handler can serve several desks and read the type from it.
    eng::Callback<VQPfUICashierDeskItem*> OnButtonConfirm;

    VQType CashierDeskType() const { return _cashierDeskType; }
    bool IsChecked() const { return _isChecked; }
    // True once Awake has found the needed parts and wired the button.
    bool IsBound() const { return _bound; }
    void SetCheck(bool checked);
    void SetEnabled(bool enabled);
    void RefreshUI();
    eng::Vector3 GetCenterPosition() const;
    void InitializeOnce() {}

protected:
    void Awake() override;
    // Draws the first state here, after Awake, even if nobody has called SetCheck.
    void Start() override { RefreshUI(); }

private:
    eng::Ref<eng::Transform> _pivot;
    eng::Ref<eng::RectTransform> _posCenter;
    VQType _cashierDeskType = VQType::None;
    eng::Ref<eng::Image> _iconCashierDesk;
    eng::Ref<eng::Image> _imgCheckmark;
    eng::Ref<eng::Text> _textCashierDeskName;
    eng::Ref<VQPfUISimpleButton> _button;
    bool _isChecked = false;
    bool _bound = false;
};

}  // namespace cafe
