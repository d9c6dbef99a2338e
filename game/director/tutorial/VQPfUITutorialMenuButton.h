#pragma once
// The one-time explanation of the order-app button: the icon pops in with a line of text, and
// the next press sends it onto the real button before the overlay removes itself.
#include <functional>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/core/pool/VQObjectPoolItemBase.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace cafe {

class VQPfUITutorialMenuButton : public VQObjectPoolItemBase {
    ENG_DESIGNER_ACCESS;

public:
    static constexpr float kExtraWait = 0.1f;

    void SetDescription(std::string_view text);
    // `posTarget` is the order-app button's UI world position (screen pixels).
    void StartTutorial(eng::Vector3 posTarget, std::function<void()> onComplete);
    bool CanTapToExit() const { return _canTapToExit; }

    void InitializeObjectPool() override {}
    void CleanupObjectPool() override {}
    void DestroySelf(float delay, float durationEffect) override;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool _VerifyAwake();
    void _KillIconTweens();
    void _ShowTapToContinue(bool show);
    eng::Routine _CoroutineShowUp(eng::Vector3 posTarget, std::function<void()> onComplete);

    eng::Ref<eng::Text> _textDescription;
    eng::Ref<eng::Text> _textTapToContinue;
    eng::Ref<eng::Image> _icon;
    float _durationShowUp = 0.5f;
    float _durationMove = 0.5f;
    std::function<void()> _onExit;
    eng::Vector3 _posTarget{0};
    bool _canTapToExit = false;
    bool _awakeVerified = false;
    eng::Vector3 _originalIconScale{1};
};

}  // namespace cafe
