#pragma once
// One skin's card: icon and name, locked below its cafe level, else bought for money or by a
// number of rewarded ads ("1/3"), or owned and applied ("In use" for the current skin).
#include "engine/core/Signal.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/vocabulary/DescriptorElement.h"
#include "game/ui/widgets/VQPfUISimpleButton.h"

namespace cafe {

class VQPfUIOrderAppPageServiceSkinItem : public eng::Component {
    ENG_DESIGNER_ACCESS;

public:
    using VQSkinType = DescriptorElement::VQSkinType;
    using Tapped = eng::Callback<VQPfUIOrderAppPageServiceSkinItem*, VQPfUISimpleButton*>;

    Tapped OnButtonBuyByMoney;
    Tapped OnButtonBuyByRV;
    Tapped OnButtonApplySkin;

    VQSkinType SkinType() const { return _skinType; }
    void SetSkinType(VQSkinType skin);
    void SetSkinIconSize(float width, float height);
    void RefreshUI() { _UpdateUI(); }
    void InitializeOnce() {}
    void ShowItem(bool show);
    eng::Vector3 GetCenterPosition() const;
    bool IsBound() const { return _bound; }

protected:
    void Awake() override;
    void Start() override { _UpdateUI(); }
    void OnDisable() override;

private:
    void _UpdateUI();

    eng::Ref<eng::Transform> _pivot;
    eng::Ref<eng::RectTransform> _posCenter;
    eng::Ref<eng::Image> _iconSkin;
    eng::Ref<eng::Text> _textSkinName;
    eng::Ref<eng::Transform> _rootLocked;
    eng::Ref<eng::Text> _textUnlockCondition;
    eng::Ref<eng::Transform> _rootUnlocked;
    eng::Ref<eng::Transform> _rootBuyByMoney;
    eng::Ref<VQPfUISimpleButton> _btnBuyByMoney;
    eng::Ref<eng::Text> _textSkinPrice;
    eng::Ref<eng::Transform> _rootBuyByRV;
    eng::Ref<VQPfUISimpleButton> _btnBuyByRV;
    eng::Ref<eng::Text> _textRVCount;
    eng::Ref<eng::Transform> _rootOwned;
    eng::Ref<VQPfUISimpleButton> _btnApplySkin;

    VQSkinType _skinType = VQSkinType::None;
    // A tap hint some later step may hang here; the card only clears it.
    eng::Ref<eng::GameObject> _tutorialTap;
    bool _bound = false;
};

}  // namespace cafe
