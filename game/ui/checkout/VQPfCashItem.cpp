/*
 * Draws a piece of cash by its type and moves it by tweens on its own transform. A type set before
 * the renderer or managers are there is still stored, and Start draws again.
 */
#include "game/ui/checkout/VQPfCashItem.h"

#include "engine/tween/Tween.h"
#include "game/core/hub/Managers.h"
#include "game/core/hub/SpriteManager.h"

namespace cafe {

void VQPfCashItem::SetCashType(VQCashType type) {
    if (type == _cashType) return;
    _cashType = type;
    _Redraw();
}

void VQPfCashItem::DoMoveCash(eng::Vector3 worldPosition, float duration) {
    // Ends an earlier flight first, so two tweens do not pull the piece to different points.
    _KillTween();
    eng::Tweens::Move(transform(), worldPosition, duration).SetEase(eng::kDefaultEase);
}

void VQPfCashItem::DestroySelf(float /*delay*/, float /*durationEffect*/) {
    _ReturnToPoolOrDestroy();
}

void VQPfCashItem::_KillTween() {
    eng::Tweens::Kill(transform());
}

void VQPfCashItem::_Redraw() {
    eng::SpriteRenderer* renderer = _spriteRenderer.Get();
    if (!renderer || !Managers::HasInstance()) return;
    if (SpriteManager* sprites = Managers::Instance()->Sprites())
        renderer->SetSprite(sprites->IconOfCashType(_cashType));
}

}  // namespace cafe
