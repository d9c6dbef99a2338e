#pragma once
// One denomination button of the cash drawer: its icon and value, and a copy of the icon that
// flies up on each press (copies are recycled through the button's own spare list).
#include <vector>

#include "engine/core/Signal.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/util/SceneBehaviourProperty.h"
#include "game/data/vocabulary/DescriptorElement.h"
#include "game/ui/widgets/VQPfUISimpleButton.h"

namespace cafe {

class VQPfUICheckoutCashItem : public SceneBehaviourProperty {
    ENG_DESIGNER_ACCESS;

public:
    using VQCashType = DescriptorElement::VQCashType;

    eng::Callback<VQPfUICheckoutCashItem*> OnCashItemButtonClicked;

    VQCashType CashType() const { return _cashType; }
    VQPfUISimpleButton* Button() const { return _button.Get(); }
    virtual void Cleanup();
    virtual void ShowClickMoneyEffect();

    size_t SpareCopyCount() const { return _pool.size(); }
    size_t CopiesInFlight() const { return _pendingImages.size(); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void _OnClicked(VQPfUISimpleButton* button);
    void _Recycle(eng::Image* copy);

    VQCashType _cashType = VQCashType::None;
    eng::Ref<eng::Text> _textMoneyAmount;
    eng::Ref<eng::Image> _iconMoney;
    eng::Vector3 _clickEffectMoveOffset{0, 512, 0};
    float _clickEffectMoveDuration = 0.35f;
    eng::Ref<VQPfUISimpleButton> _button;
    std::vector<eng::Ref<eng::Image>> _pool;
    // Copies in flight; a copy is put back only while it is still listed here.
    std::vector<eng::Ref<eng::Image>> _pendingImages;
};

}  // namespace cafe
