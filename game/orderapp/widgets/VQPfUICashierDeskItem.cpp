/*
 * Draws one cashier desk choice and hands a tap on it to its owner. The item never ticks itself:
 * it only reports the tap, and the owner answers with SetCheck, which redraws it. The desk type is
 * fixed on the item and decides both icon and name.
 */
#include "game/orderapp/widgets/VQPfUICashierDeskItem.h"

#include "engine/core/GameObject.h"
#include "game/core/helpers/VQLocaleHandler.h"
#include "game/core/hub/Managers.h"
#include "game/core/hub/SpriteManager.h"

namespace cafe {

void VQPfUICashierDeskItem::Awake() {
    // The type must be a cashier desk and the listed parts must be set, or the button stays
    // unwired. The centre point is optional.
    if (!VQInteractableType::IsInteractableKindCashierDesk(_cashierDeskType) || !_pivot || !_iconCashierDesk ||
        !_imgCheckmark || !_textCashierDeskName || !_button)
        return;
    _bound = true;
    eng::Ref<VQPfUICashierDeskItem> self(this);
    _button->OnButtonClicked = [self](VQPfUISimpleButton*) {
        if (auto* item = self.Get()) item->OnButtonConfirm(item);
    };
}

void VQPfUICashierDeskItem::SetCheck(bool checked) {
    _isChecked = checked;
    RefreshUI();
}

void VQPfUICashierDeskItem::SetEnabled(bool enabled) {
    if (VQPfUISimpleButton* b = _button.Get()) b->SetEnabled(enabled);
    // A desk that cannot be chosen is drawn faded, since its button has no face of its own.
    const float alpha = enabled ? 1.f : kDisabledAlpha;
    if (eng::Image* icon = _iconCashierDesk.Get()) icon->SetAlpha(alpha);
    if (eng::Text* name = _textCashierDeskName.Get()) name->SetAlpha(alpha);
}

void VQPfUICashierDeskItem::RefreshUI() {
    if (eng::Image* icon = _iconCashierDesk.Get(); icon && Managers::HasInstance()) {
        // Icon and name are each skipped while their source is not there, so a later RefreshUI can
        // still fill them in.
        if (SpriteManager* sprites = Managers::Instance()->Sprites())
            icon->SetSprite(sprites->IconOfCashierDesk(_cashierDeskType));
    }
    if (eng::Text* name = _textCashierDeskName.Get(); name && VQLocaleHandler::HasInstance())
        name->SetText(VQLocaleHandler::Instance()->NameOfCashierDesk(_cashierDeskType));
    if (eng::Image* tick = _imgCheckmark.Get()) tick->gameObject()->SetActive(_isChecked);
}

eng::Vector3 VQPfUICashierDeskItem::GetCenterPosition() const {
    // Uses the marked centre if there is one, otherwise the item's own position.
    if (const eng::RectTransform* c = _posCenter.Get()) return c->position();
    return transform()->position();
}

}  // namespace cafe
