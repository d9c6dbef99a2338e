#pragma once
// What the play-scene controller needs of the pooled settings dialog; the dialog's own class
// implements it.
#include <functional>

namespace cafe {

class IVQUISettingDialog {
public:
    virtual ~IVQUISettingDialog() = default;
    // The action the dialog's Home button runs.
    virtual void SetOnButtonClickHome(std::function<void()> action) = 0;
    virtual void SetModeMain() = 0;
    virtual void ShowUI(bool bShow, bool withEffect, std::function<void()> onExit) = 0;
};

}  // namespace cafe
