#pragma once
// The tip-box dialog (pool 40121): empties a tip box after a rewarded ad.
#include <functional>

namespace cafe {

class VQPfTipBox;

class IVQPfUIQueryCollectTipBox {
public:
    virtual ~IVQPfUIQueryCollectTipBox() = default;

    // onExit(collected, the tip box given here, or null once it is gone).
    virtual void ShowDialogBox(float currentTip, float maxTip, VQPfTipBox* tipBox, bool pauseTimer,
                               bool withEffect, std::function<void(bool, VQPfTipBox*)> onExit) = 0;
    virtual void DestroySelf(float delay, float durationEffect) = 0;
};

}  // namespace cafe
