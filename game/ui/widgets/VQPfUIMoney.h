#pragma once
// One currency value (money, energy or gems) with its icon, which the owner pulses on a change,
// and an optional add button.
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/util/SceneBehaviourProperty.h"
#include "game/ui/widgets/VQPfUISimpleButton.h"

namespace cafe {

class VQPfUIMoney : public SceneBehaviourProperty {
    ENG_DESIGNER_ACCESS;

public:
    static constexpr float kPulseScale = 1.3f;
    static constexpr float kPulseTime = 0.15f;

    eng::Callback<> OnButtonAdd;

    float Money() const { return _money; }
    // Rewrites the label only when the value changes.
    void SetMoney(float money);
    eng::Image* ImageMoneyIcon() const { return _imgMoneyIcon.Get(); }

    void ShowMoneyEarningEffect();
    void ShowAddButton(bool show);
    void SetMoneyText(const std::string& text);
    void SetCustomText(const std::string& text);
    eng::Vector3 GetMoneyIconPosition() const;
    eng::Vector3 GetMoneyTextPosition() const;
    eng::Vector3 GetMoneyIcon3DPosition(const eng::Transform* base) const;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void _WriteLabel();
    void _OnAdd();
    eng::Routine _WriteAtEndOfFrame();

    eng::Ref<eng::Text> _textMoney;
    eng::Ref<eng::RectTransform> _centerTextMoney;
    eng::Ref<eng::Text> _textCustom;
    eng::Ref<eng::Image> _imgMoneyIcon;
    eng::Ref<VQPfUISimpleButton> _btnAdd;
    bool _updateMoneyManually = false;
    float _money = 0;
    eng::Vector3 _originalMoneyIconScale{1, 1, 1};
    bool _alive = false;
};

}  // namespace cafe
