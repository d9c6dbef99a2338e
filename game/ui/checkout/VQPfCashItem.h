#pragma once
// A coin or bill lying on the counter's change tray (pool 12011): a world sprite on a pivot
// that flies from the drawer onto the tray.
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Sprite.h"
#include "game/core/pool/VQObjectPoolItemBase.h"
#include "game/data/vocabulary/DescriptorElement.h"

namespace cafe {

class VQPfCashItem : public VQObjectPoolItemBase {
    ENG_DESIGNER_ACCESS;

public:
    using VQCashType = DescriptorElement::VQCashType;

    VQCashType CashType() const { return _cashType; }
    // A new type redraws the sprite; a reused piece of the same type keeps it.
    void SetCashType(VQCashType type);
    // Flies to the world point with the default ease.
    void DoMoveCash(eng::Vector3 worldPosition, float duration);
    void Cleanup() { _KillTween(); }

    void InitializeObjectPool() override {}
    void CleanupObjectPool() override { _KillTween(); }
    void DestroySelf(float delay, float durationEffect) override;

protected:
    void Start() override { _Redraw(); }
    void OnDestroy() override { _KillTween(); }

private:
    void _KillTween();
    void _Redraw();

    eng::Ref<eng::Transform> _pivot;
    eng::Ref<eng::SpriteRenderer> _spriteRenderer;
    VQCashType _cashType = VQCashType::None;
};

}  // namespace cafe
