#pragma once
// The HUD button of a running special skin event: the time left (refreshed every second of game
// time against the UTC clock) and the progress. It notices once per event start when the time
// has run out.
#include "engine/core/DateTime.h"
#include "engine/core/Signal.h"
#include "engine/ui/Text.h"
#include "game/core/util/SceneBehaviourProperty.h"
#include "game/core/util/VQPfUIProgressBarEx.h"
#include "game/ui/widgets/VQPfUISimpleButton.h"

namespace cafe {

class VQPfUIButtonSpecialSkinEvent : public SceneBehaviourProperty {
    ENG_DESIGNER_ACCESS;

public:
    static constexpr float kRefreshInterval = 1.f;
    static constexpr float kPulseScale = 1.1f;
    static constexpr float kPulseLeg = 0.15f;
    static constexpr const char* kTextEnded = "ENDED";

    VQPfUIButtonSpecialSkinEvent();

    eng::Callback<VQPfUIButtonSpecialSkinEvent*> OnButtonClicked;
    eng::Callback<VQPfUIButtonSpecialSkinEvent*> OnRemainedTimeComplete;

    void SetEventStartTime(eng::DateTime startUtc, double durationSeconds);
    void SetProgressValue(float value, bool progressively);
    void ShowEffectScaling();
    void ShowBadge(bool show);
    using SceneBehaviourProperty::ShowObject;
    void ShowObject(bool bShow, bool withEffect) override;
    void Cleanup();

    eng::DateTime EventExpireTime() const { return _eventExpireTime; }
    VQPfUISimpleButton* Button() const { return _btnSkinEvent.Get(); }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void _RefreshRemainedTime();
    void _KillPulse();

    eng::Ref<eng::Transform> _pivot;
    eng::Ref<VQPfUISimpleButton> _btnSkinEvent;
    eng::Ref<VQPfUIProgressBarEx> _progressBar;
    eng::Ref<eng::Text> _textRemainedTime;
    eng::DateTime _eventExpireTime;
    bool _onRemainedTimeCompleteInvoked = false;
    float _elapsed = 0;
};

}  // namespace cafe
