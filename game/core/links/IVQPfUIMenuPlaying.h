#pragma once
// What the play-scene controller, the level and the game director need of the play HUD. The HUD
// itself sits higher up; callers find it on the UI controller's Playing menu and skip their step
// while it is missing. Widgets handed out are opaque components: positions, hands and handles.
#include <optional>

#include "engine/core/DateTime.h"
#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "game/data/vocabulary/DescriptorElement.h"
#include "game/data/vocabulary/VQGameTipType.h"

namespace eng {
class Component;
}

namespace cafe {

class IVQPfUIMenuPlaying {
public:
    // Single-slot callbacks: a new assignment replaces the old one; each is raised only when set.
    using ButtonCallback = eng::Callback<>;
    using EnergyGuideCallback = eng::Callback<DescriptorElement::VQReasonNotEnoughEnergy>;
    // Receives the skin-event button that was tapped or whose time ran out.
    using SkinEventCallback = eng::Callback<eng::Component*>;

    virtual ~IVQPfUIMenuPlaying() = default;

    virtual ButtonCallback& OnButtonLaunchOrderApp() = 0;
    virtual EnergyGuideCallback& OnShowGuideForNotEnoughEnergy() = 0;
    virtual SkinEventCallback& OnButtonSpecialSkinEvent() = 0;
    virtual SkinEventCallback& OnButtonSpecialSkinEventTimeComplete() = 0;
    virtual ButtonCallback& OnButtonAddMoney() = 0;
    virtual ButtonCallback& OnButtonAddEnergy() = 0;

    // The four groups; the HUD hides them each time it is enabled, the day start shows them.
    virtual void ShowAllUI(bool show) = 0;

    virtual void GameTip_SetCurrentTip(VQGameTipType::VQTipType tip) = 0;
    virtual void GameTip_RemoveTip(VQGameTipType::VQTipType tip) = 0;
    virtual void GameTip_RemoveAllTips() = 0;

    // The counters (money widgets) and the buttons, null when the scene lacks them.
    virtual eng::Component* UIMoney() const = 0;
    virtual eng::Component* UIGem() const = 0;
    virtual eng::Component* UIEnergy() const = 0;
    virtual eng::Component* ButtonPhoneForOrder() const = 0;
    virtual eng::Component* ButtonSpecialSkinEvent() const = 0;
    // Where the money counter's icon is on the screen, for money that flies to it; the origin
    // when the scene has no counter.
    virtual eng::Vector3 MoneyIconPosition() const = 0;

    // Next-task panel. Shown and hidden without effect; the position is in screen pixels.
    virtual bool HasNextTask() const = 0;
    virtual void NextTask_Show(bool show) = 0;
    virtual void NextTask_SetCurrentTaskIndex(int taskIndex) = 0;
    virtual void NextTask_RefreshUI() = 0;
    virtual std::optional<eng::Vector3> NextTask_GetPosition() const = 0;

    // Phone button (opens the order app). Zero vector without the button.
    virtual void OrderApp_ShowButton(bool show) = 0;
    virtual eng::Vector3 OrderApp_GetButtonPos() const = 0;

    // Current-order panel: the one-time tap hint on its speed-up button.
    virtual void CurrentOrder_TryToShowTutorialHandClick() = 0;

    // Special-skin-event button.
    virtual void SpecialSkinEvent_ShowButton(bool show) = 0;
    virtual void SpecialSkinEvent_SetEventStartTime(eng::DateTime startUtc, double durationSeconds) = 0;
    virtual bool SpecialSkinEvent_IsVisible() const = 0;
    virtual void SpecialSkinEvent_SetProgress(float value, bool progressively, bool showScaleEffect) = 0;
    virtual void SpecialSkinEvent_ShowBadge(bool show) = 0;

    // Day-and-time panel's cafe-level bar.
    virtual void DayAndTime_CafeLevel_Refresh(bool showEffect, float additionalExp) = 0;
    virtual void DayAndTime_CafeLevel_SetFull(bool showEffect, float additionalExp) = 0;
};

}  // namespace cafe
