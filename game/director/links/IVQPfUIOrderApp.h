#pragma once
// The pooled order app (item 40109) that the director opens and listens to.
#include <functional>

#include "engine/core/Signal.h"
#include "game/data/vocabulary/DescriptorElement.h"
#include "game/data/vocabulary/VQCityChangeParam.h"
#include "game/director/links/IVQPfUIOrderAppPageBase.h"

namespace cafe {

class IVQPfUIOrderApp {
public:
    using VQTabMenuItemType = IVQPfUIOrderAppPageBase::VQTabMenuItemType;
    using CityChangedCallback =
        eng::Callback<IVQPfUIOrderAppPageBase*, DescriptorElement::VQCityChangeEventType, const VQCityChangeParam&,
                      const VQCityChangeParam&, const VQCityChangeParam&>;

    virtual ~IVQPfUIOrderApp() = default;

    // Set by the opener before ShowDialog; a new assignment replaces the old one.
    virtual eng::Callback<>& OnEventAppClosing() = 0;
    virtual CityChangedCallback& OnEventCityChanged() = 0;
    // Selects the main tab and shows its page; the page now shown, or null.
    virtual IVQPfUIOrderAppPageBase* SetActiveTabMenu(VQTabMenuItemType mainTab) = 0;
    // The main tab, then the sub tab when it is not None.
    virtual void SetActiveTabMenu(VQTabMenuItemType mainTab, VQTabMenuItemType subTab) = 0;
    // Slides the app in unless it is already showing; onExit runs with the app when it closes.
    virtual void ShowDialog(std::function<void(IVQPfUIOrderApp*)> onExit) = 0;
    virtual bool IsShowing() const = 0;
    virtual void DestroySelf(float delay, float durationEffect) = 0;
};

}  // namespace cafe
