#pragma once
// The generic pooled question popup (40105): a title, a message and OK, OK and Cancel, or Yes and
// No, the choice handed to one callback; it can hold game time still while it is open. Each
// button carries its answer in its CustomDataInt.
#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/pool/VQObjectPoolItemBase.h"
#include "game/ui/widgets/VQPfUISimpleButton.h"

namespace cafe {

class VQPfUIConfirmDialogBox : public VQObjectPoolItemBase {
    ENG_DESIGNER_ACCESS;

public:
    enum class VQButtonStyle : int32_t { Button_OK = 0, Button_OKCancel = 1, Button_YesNo = 2 };
    enum class VQButtonValue : int32_t { IDOK = 0, IDCancel = 1, IDYes = 2, IDNo = 3 };
    using ExitCallback = std::function<void(VQButtonValue)>;

    static constexpr float kPopInDuration = 0.5f;

    void ShowDialogBox(VQButtonStyle buttonStyle, bool pauseTimer, bool withEffect, ExitCallback onExit);
    void ShowDialogBox(const std::string& title, const std::string& message, VQButtonStyle buttonStyle,
                       bool pauseTimer, bool withEffect, ExitCallback onExit);
    void SetTitle(const std::string& text);
    void SetDescription(const std::string& text);

    void InitializeObjectPool() override {}
    void CleanupObjectPool() override;
    // Straight back to the pool; both arguments are ignored.
    void DestroySelf(float delay, float durationEffect) override;

    // For owners and tests: the parts as wired.
    bool IsWired() const { return _wired; }
    bool IsShown() const;
    VQPfUISimpleButton* ButtonOK() const { return _btnOK.Get(); }
    VQPfUISimpleButton* ButtonCancel() const { return _btnCancel.Get(); }
    eng::Text* TextTitle() const { return _textTitle.Get(); }
    eng::Text* TextDescription() const { return _textDescription.Get(); }
    eng::RectTransform* RootScale() const { return _rootScale.Get(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void _ApplyButtonStyle(VQButtonStyle style);
    void _ShowUI(bool show, bool withEffect);
    void _OnButtonClicked(VQPfUISimpleButton* button);
    void _KillTweens();

    eng::Ref<eng::Transform> _pivot;
    eng::Ref<eng::RectTransform> _rootScale;
    eng::Ref<eng::Text> _textTitle, _textDescription;
    eng::Ref<VQPfUISimpleButton> _btnOK, _btnCancel;
    ExitCallback _OnExit;
    bool _pauseTimer = false;
    float _previousTimeScale = 1;
    bool _wired = false;
};

}  // namespace cafe
