/*
 * Forwards calls by tab type to one VQPfUITabMenuControl and passes its press event on to whoever
 * owns the page. Calls go down through _tabMenu, and presses come up through the handler that
 * Awake installs, so presses are relayed from Awake onwards. Without a bar, commands do nothing
 * and queries give neutral values.
 */
#pragma once
// The order-app pages' front door to their tab bar: tabs addressed by type, presses relayed.
#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "game/ui/tabs/VQPfUITabMenuControl.h"

namespace cafe {

class VQPfUIMyGameTabMenuHandler : public eng::Component {
    ENG_DESIGNER_ACCESS;

public:
    using VQTabMenuItemType = VQPfUITabMenuControl::VQTabMenuItemType;

    eng::Callback<VQPfUITabMenuItem*> OnTabMenuButtonClicked;

    // Selecting a tab this way does not raise OnTabMenuButtonClicked: the bar reports presses, not
    // changes made by code.
    void SetActiveTabMenuItem(VQTabMenuItemType type, bool withChangeEffect) {
        if (VQPfUITabMenuControl* c = _tabMenu.Get()) c->SetActiveMenuItem(type, withChangeEffect);
    }
    // -1 means that there is no bar or that no tab has been activated yet.
    int GetActiveTabMenuItemIndex() {
        VQPfUITabMenuControl* c = _tabMenu.Get();
        return c ? c->GetActiveMenuItemIndex() : -1;
    }
    VQPfUITabMenuItem* GetTabMenuItemOf(VQTabMenuItemType type) {
        VQPfUITabMenuControl* c = _tabMenu.Get();
        return c ? c->GetTabMenuItem(type) : nullptr;
    }
    VQPfUITabMenuItem* GetTabMenuItemAt(int index) {
        VQPfUITabMenuControl* c = _tabMenu.Get();
        return c ? c->GetTabMenuItem(index) : nullptr;
    }
    // A zero vector is also the answer for an unknown type, so it cannot be told from a tab that
    // really sits at the origin; test GetTabMenuItemOf for null when that matters.
    eng::Vector3 GetTabMenuItemPosition(VQTabMenuItemType type) {
        VQPfUITabMenuControl* c = _tabMenu.Get();
        return c ? c->GetTabMenuItemPosition(type) : eng::Vector3{0};
    }
    eng::Vector2 GetTabMenuItemSize(VQTabMenuItemType type) {
        VQPfUITabMenuControl* c = _tabMenu.Get();
        return c ? c->GetTabMenuItemSize(type) : eng::Vector2{0, 0};
    }
    void LockTabMenuItem(VQTabMenuItemType type, bool lock) {
        if (VQPfUITabMenuControl* c = _tabMenu.Get()) c->LockTabMenuItem(type, lock);
    }
    void RefreshBadge() {}
    void RefreshLockStatus() {}

protected:
    void Awake() override {
        VQPfUITabMenuControl* c = _tabMenu.Get();
        if (!c) return;
        // The bar keeps this handler, so it captures a Ref and checks it: a press after this
        // component is gone then finds null and stops.
        eng::Ref<VQPfUIMyGameTabMenuHandler> self(this);
        c->OnTabMenuClicked = [self](VQPfUITabMenuItem* tab) {
            VQPfUIMyGameTabMenuHandler* h = self.Get();
            if (h && tab) h->OnTabMenuButtonClicked(tab);
        };
    }

private:
    eng::Ref<VQPfUITabMenuControl> _tabMenu;
};

}  // namespace cafe
