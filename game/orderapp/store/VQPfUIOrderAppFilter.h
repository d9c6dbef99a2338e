#pragma once
// The store's plate filter (item 40118): a small popup at the filter button whose entries choose
// one plate type for the product list; it stays open on a choice and closes on a tap outside.
#include <functional>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/Signal.h"
#include "engine/tween/Tween.h"
#include "game/core/pool/VQObjectPoolItemBase.h"
#include "game/orderapp/store/VQPfUIOrderAppFilterItem.h"

namespace cafe {

class VQPfUIOrderAppFilter : public VQObjectPoolItemBase {
    ENG_DESIGNER_ACCESS;

public:
    using VQType = VQInteractableType::VQType;
    static constexpr float kScaleDuration = 0.25f;

    eng::Callback<VQType> OnButtonOrderAppFilterItemClicked;

    void ShowDialogBox(eng::Vector3 position, std::function<void(VQPfUIOrderAppFilter*)> onExit);
    void HideDialogBox(std::function<void(VQPfUIOrderAppFilter*)> onExit);
    void UpdateCheck(VQType plateType);
    const std::vector<eng::Ref<VQPfUIOrderAppFilterItem>>& Filters() const { return _filters; }
    eng::Transform* Pivot() const { return _pivot.Get(); }
    eng::Transform* RootScale() const { return _rootScale.Get(); }
    VQPfUISimpleButton* EmptyExitButton() const { return _btnEmptyExit.Get(); }

    void InitializeObjectPool() override {}
    void CleanupObjectPool() override;
    void DestroySelf(float delay, float durationEffect) override;

protected:
    void Awake() override;

private:
    eng::Routine _ShowNextFrame(eng::Vector3 position);
    void _ShowWithEffect(bool withEffect);
    void _HideWithEffect(bool withEffect, bool endAfter);
    void _End();
    void _OnButtonEmptyExit();

    eng::Ref<eng::Transform> _pivot;
    eng::Ref<eng::Transform> _rootScale;
    eng::Ref<VQPfUISimpleButton> _btnEmptyExit;
    std::vector<eng::Ref<VQPfUIOrderAppFilterItem>> _filters;
    std::function<void(VQPfUIOrderAppFilter*)> _onExit;
    eng::TweenHandle _tweenScale;
};

}  // namespace cafe
