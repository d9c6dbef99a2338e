/*
 * Passes a press on one money button to its owner, which decides whether to answer with
 * ShowClickMoneyEffect. That effect moves copies of the icon between two lists: _pendingImages
 * while they fly and _pool while they wait hidden. A tween's end takes a copy from the first to
 * the second, and Cleanup does the same for copies still flying.
 */
#include "game/ui/checkout/VQPfUICheckoutCashItem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/tween/Tween.h"
#include "game/core/hub/Managers.h"
#include "game/core/hub/SpriteManager.h"
#include "game/ui/widgets/VQPfUISimpleButton.h"
#include "game/ui/widgets/WidgetShow.h"

namespace cafe {

void VQPfUICheckoutCashItem::Awake() {
    // Without a type, label or icon the press handler is not attached, and Button() stays null.
    if (_cashType == VQCashType::None || !_textMoneyAmount || !_iconMoney) return;
    _button = gameObject()->GetComponent<VQPfUISimpleButton>();
    if (VQPfUISimpleButton* b = _button.Get())
        b->OnButtonClicked = [this](VQPfUISimpleButton* clicked) { _OnClicked(clicked); };
}

void VQPfUICheckoutCashItem::Start() {
    if (eng::Image* icon = _iconMoney.Get(); icon && Managers::HasInstance()) {
        if (SpriteManager* sprites = Managers::Instance()->Sprites())
            icon->SetSprite(sprites->IconOfCashType(_cashType));
    }
    if (eng::Text* label = _textMoneyAmount.Get()) label->SetText(DescriptorElement::CashStringOf(_cashType));
}

void VQPfUICheckoutCashItem::OnDestroy() {
    // Stops the flights still running, so no tween goes on moving a copy after its button is gone.
    for (auto& ref : _pendingImages)
        if (eng::Image* copy = ref.Get()) eng::Tweens::Kill(copy->transform());
}

void VQPfUICheckoutCashItem::_OnClicked(VQPfUISimpleButton* /*button*/) {
    OnCashItemButtonClicked(this);
}

void VQPfUICheckoutCashItem::ShowClickMoneyEffect() {
    eng::Image* icon = _iconMoney.Get();
    if (!icon) return;
    eng::Image* copy = nullptr;
    // Handles whose image no longer exists are discarded along the way; a new copy is made only
    // when no live spare is left.
    while (!_pool.empty() && !copy) {
        copy = _pool.front().Get();
        _pool.erase(_pool.begin());
    }
    if (!copy) {
        eng::GameObject* clone = eng::Instantiate(icon->gameObject(), icon->transform());
        if (!clone) return;
        // The icon's earlier copies are its children; the new copy must not carry them along.
        const std::vector<eng::Transform*> carried = clone->transform()->children();
        for (eng::Transform* child : carried)
            eng::Object::Destroy(child->gameObject());
        copy = clone->GetComponent<eng::Image>();
        if (!copy) return;
        // The copy lies over the button and must not catch the presses meant for it.
        copy->SetRaycastTarget(false);
    }
    eng::Transform* t = copy->transform();
    t->SetParent(icon->transform(), false);
    t->SetLocalPosition(icon->transform()->localPosition());
    WidgetShow::Set(copy, true);
    eng::Tweens::Kill(t);
    // Listed before the tween starts, because _Recycle ignores a copy that is not listed.
    _pendingImages.emplace_back(copy);
    // The completion holds handles instead of raw pointers, as the button or the copy may be gone
    // when it runs.
    eng::Ref<VQPfUICheckoutCashItem> self(this);
    eng::Ref<eng::Image> ref(copy);
    eng::Tweens::LocalMove(t, _clickEffectMoveOffset, _clickEffectMoveDuration).OnComplete([self, ref] {
        VQPfUICheckoutCashItem* item = self.Get();
        if (item && ref) item->_Recycle(ref.Get());
    });
}

void VQPfUICheckoutCashItem::_Recycle(eng::Image* copy) {
    auto it = std::find_if(_pendingImages.begin(), _pendingImages.end(),
                           [copy](const eng::Ref<eng::Image>& r) { return r.Get() == copy; });
    // Cleanup may already have put this copy back; adding it again would let two presses share one
    // image.
    if (it == _pendingImages.end()) return;
    _pendingImages.erase(it);
    WidgetShow::Set(copy, false);
    _pool.emplace_back(copy);
}

void VQPfUICheckoutCashItem::Cleanup() {
    for (auto& ref : _pendingImages) {
        if (eng::Image* copy = ref.Get()) {
            eng::Tweens::Kill(copy->transform());
            WidgetShow::Set(copy, false);
            // Copies are kept, not destroyed, so the next use of the button can take them.
            _pool.push_back(ref);
        }
    }
    _pendingImages.clear();
}

}  // namespace cafe
