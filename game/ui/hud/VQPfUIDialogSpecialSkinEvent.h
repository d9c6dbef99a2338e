#pragma once
// The pooled special-skin-event dialog (item 40301): the skin, the progress toward the goal, the
// time left, and Claim, Browse skins and close. An event that ran out darkens and gets a stamp
// unless it was completed. It only shows the event and reports the player's choice.
#include <functional>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/pool/VQObjectPoolItemBase.h"
#include "game/core/util/VQPfUIProgressBarEx.h"
#include "game/data/vocabulary/DescriptorElement.h"
#include "game/director/links/IVQPfUIDialogSpecialSkinEvent.h"
#include "game/ui/widgets/VQPfUISimpleButton.h"

namespace cafe {

class VQSpecialSkinEventInfo;

class VQPfUIDialogSpecialSkinEvent : public VQObjectPoolItemBase, public IVQPfUIDialogSpecialSkinEvent {
    ENG_DESIGNER_ACCESS;

public:
    static constexpr float _duration = 0.5f;
    static constexpr float _durationExpireEffect = 1.f;
    static constexpr float kRefreshDelay = 1.f;

    VQPfUIDialogSpecialSkinEvent();

    // Set by the opener after ShowDialog; raised before the exit callback when the player browses.
    eng::Callback<> OnBrowserSkin;

    // `fadeOutPoint` may be null: the dialog then leaves at once.
    void ShowDialog(DescriptorElement::VQSkinType skinType, eng::Transform* fadeOutPoint,
                    std::function<void()> onClaim, std::function<void()> onComplete) override;
    void RefreshUI() override;
    void SetOnBrowserSkin(std::function<void()> onBrowse) override { OnBrowserSkin.Set(std::move(onBrowse)); }
    void SetDescription(const std::string& text);

    DescriptorElement::VQSkinType SkinType() const { return _skinType; }
    bool IsEventExpired() const { return _isEventExpired; }
    bool IsExpiredEffectArmed() const { return _flagShowFireExpired; }
    VQPfUISimpleButton* ButtonClaim() const { return _btnClaim.Get(); }
    VQPfUISimpleButton* ButtonExit() const { return _btnExit.Get(); }
    VQPfUISimpleButton* ButtonBrowserSkins() const { return _btnBrowserSkins.Get(); }

    void InitializeObjectPool() override {}
    void CleanupObjectPool() override { _Cleanup(); }
    void DestroySelf(float delay, float durationEffect) override;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    static VQSpecialSkinEventInfo* _CurrentEvent();
    void _Cleanup();
    void _UpdateSkinInfo();
    void _UpdateProgress();
    void _UpdateRemainedTime();
    void _TryToShowExpiredEffect();
    void _KillPivotTweens();
    void _KillExpiredTweens();
    void _SetButtons(bool exit, bool browse, bool claim);
    void _OnButtonExit();
    void _OnButtonBrowserSkins();
    void _OnButtonClaim();
    void _Exit();

    eng::Ref<eng::Transform> _pivot;
    eng::Ref<eng::Text> _textDescription, _textRemainedTime, _textSkinName;
    eng::Ref<eng::Image> _iconSkin;
    eng::Ref<VQPfUISimpleButton> _btnExit, _btnBrowserSkins, _btnClaim;
    eng::Ref<VQPfUIProgressBarEx> _progressBar;
    eng::Ref<eng::Image> _imageExpiredBackground;
    eng::Ref<eng::RectTransform> _expiredText;
    eng::Color _colExpiredBegin{0, 0, 0, 0};
    eng::Color _colExpiredEnd{0, 0, 0, 0.97f};

    eng::Callback<> _onExit;
    eng::Callback<> _onButtonClaim;
    bool _awakeVerified = false;
    eng::DateTime _expireTime;
    DescriptorElement::VQSkinType _skinType = DescriptorElement::VQSkinType::None;
    eng::Ref<eng::Transform> _fadeOutPoint;
    bool _flagUpdateTime = false;
    float _elapsed = 0;
    bool _isEventExpired = false;
    bool _flagShowFireExpired = false;
    float _remainedToShowEventExpired = 0;
};

}  // namespace cafe
