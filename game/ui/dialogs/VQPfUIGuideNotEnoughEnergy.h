#pragma once
// The pooled not-enough-energy guide (item 40123): a reason line and a way to the bank. The bank
// button closes it answering true, the exit buttons answering false; it then goes back to the pool.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/core/pool/VQObjectPoolItemBase.h"

namespace cafe {

class VQPfUISimpleButton;

class VQPfUIGuideNotEnoughEnergy : public VQObjectPoolItemBase {
    ENG_DESIGNER_ACCESS;

public:
    void SetReasonText(const std::string& text);
    void ShowDialogBox(bool pauseTime, bool withEffect, std::function<void(bool goToBank)> onExit);
    bool IsShowing() const { return _isShowing; }
    // What a tap on the bank button or an exit button does.
    void Close(bool goToBank);

    void InitializeObjectPool() override {}
    void CleanupObjectPool() override;
    void DestroySelf(float delay, float durationEffect) override;

protected:
    void Awake() override;

private:
    eng::Ref<eng::Transform> _pivot;
    eng::Ref<eng::Text> _textReason;
    eng::Ref<VQPfUISimpleButton> _btnBank;
    std::vector<eng::Ref<VQPfUISimpleButton>> _btnExits;
    std::function<void(bool)> _onExit;
    bool _isShowing = false;
};

}  // namespace cafe
