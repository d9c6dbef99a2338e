/*
 * Extends the order app fixture with staff, service and skin tables, a recording audio manager and
 * an ad service chosen before set-up. Open launches the app on a sub tab, swaps in a fuller event
 * handler and waits for the slides. From then on each event goes to the director's list, and all
 * but the page shows also go to full with two parameters. Tests reach a page with SubPage and
 * compare energy, sounds, guides and events after their taps.
 */
#pragma once
// The order app's staff and service tabs over tables of the fixture's own: one barista row with a
// four-step training ladder, three order-app services and a handful of skins. The ad service is
// the hub's stand-in (no ad loaded) unless a test asks for the scripted one before SetUp.
#include <string>
#include <vector>

#include "OrderAppFixture.h"
#include "RecordingAudioManager.h"
#include "game/data/archive/cafe/ArchiveCityDataWrapper.h"
#include "game/data/static/VQStaticDataOrderAppService.h"
#include "game/data/static/VQStaticDataSkin.h"
#include "game/data/static/VQStaticDataStaffInfo.h"
#include "game/ui/dialogs/VQPfUIGuideNotEnoughEnergy.h"
#include "ui/ScriptedAD.h"

namespace cafe::test {

using Staff = DescriptorElement::VQStaffType;
using Service = DescriptorElement::VQOrderAppServiceType;
using Skin = DescriptorElement::VQSkinType;
using Kind = DescriptorElement::VQSkinKind;

// One staff row. UpgradeInfo starts at {0, 1.0}, the untrained state, and is followed by the four
// training steps; the second number grows by 0.2 with each, from 1.2 to 1.8.
inline VQStaticDataStaffInfo::Row StaffRow(Staff type, int unlockLevel, int permanent, int temporary, int freeTrials) {
    VQStaticDataStaffInfo::Row r;
    r.StaffType = type;
    r.SpriteStaffIcon = "Sprites/Icons/Staff/Barista1";
    r.UnlockCafeLevel = unlockLevel;
    r.PermanantHireEnergyPrice = permanent;
    r.TemporaryHireEnergyPrice = temporary;
    r.MaxFreeTrialCount = freeTrials;
    r.UpgradeInfo = {{0, 1.0f}, {100, 1.2f}, {250, 1.4f}, {500, 1.6f}, {1000, 1.8f}};
    return r;
}

// The usual terms for rows where only the unlock level matters: 150 energy for a permanent hire,
// 15 for a temporary one and one free trial.
inline VQStaticDataStaffInfo::Row StaffRow(Staff type, int unlockLevel) {
    return StaffRow(type, unlockLevel, 150, 15, 1);
}

// EnergyPerOne is charged per unit. A pack is bought once for that amount, while the clean-up
// multiplies it by the boxes it removes, so 200 with two boxes comes to 400.
inline VQStaticDataOrderAppService::Row ServiceRow(Service type, int energy, int unlockLevel) {
    VQStaticDataOrderAppService::Row r;
    r.ServiceType = type;
    r.SpriteServiceIcon = "Sprites/Icons/Service/StaffPack";
    r.EnergyPerOne = energy;
    r.UnlockCafeLevel = unlockLevel;
    return r;
}

// The ads argument fills AcquireByRVCount and stays 0 for skins that are not earned that way.
inline VQStaticDataSkin::VQStaticDataSkinItem SkinRow(Skin type, float price, int unlockLevel, int ads = 0) {
    VQStaticDataSkin::VQStaticDataSkinItem r;
    r.SkinType = type;
    r.SkinTypeIcon = "Sprites/Icons/Skin/Cafe1";
    r.SkinPurchasingPrice = price;
    r.UnlockCafeLevel = unlockLevel;
    r.AcquireByRVCount = ads;
    return r;
}

class PageAudio : public RecordingAudioManager {};

class OrderAppPagesTest : public OrderAppTest {
protected:
    void AdjustTables(VQStaticDataAssets& assets) override {
        // The base call comes first and supplies the inventory, recipe and task tables, which the
        // staff and service pages work on too.
        OrderAppTest::AdjustTables(assets);
        // Barista2 is the one row with prices of its own, 200 and 20, so a mix-up of rows shows in
        // the numbers. Unlock levels run from 2 to 5.
        assets.StaffInfo->SetRows({StaffRow(Staff::Barista1, 3), StaffRow(Staff::Barista2, 5, 200, 20, 1),
                                   StaffRow(Staff::StockClerk1, 4), StaffRow(Staff::Busser1, 2)});
        assets.OrderAppService->SetRows({ServiceRow(Service::CleanupEmptyBox, 200, 2),
                                         ServiceRow(Service::StaffPack, 80, 2),
                                         ServiceRow(Service::CafeGrowthPack, 150, 5)});
        // Cafe6 is the main skin of a special event that opens at cafe level 6 and lasts 3600
        // seconds. It also needs its ordinary row below, where price and unlock level are 0.
        VQStaticDataSkin::VQStaticDataSpecialEventSkinItem event;
        event.MainSkinType = Skin::Cafe6;
        event.CafeLevelToOpen = 6;
        event.EventDurationInSeconds = 3600;
        // Event rows go first, ordinary skins second. CafeFloor3 is the only skin with an ad
        // count, 3.
        assets.Skin->SetRows({event},
                             {SkinRow(Skin::Cafe1, 0, 0), SkinRow(Skin::Cafe2, 250, 2), SkinRow(Skin::Cafe3, 400, 4),
                              SkinRow(Skin::Cafe6, 0, 0), SkinRow(Skin::CafeFloor1, 0, 0),
                              SkinRow(Skin::CafeFloor3, 0, 0, 3)});
    }
    // Both hubs use PageAudio, which is what makes the static_cast in Audio() valid. A hub built
    // with another audio type would break it.
    Managers* BuildServices() override {
        return scriptedAD ? BuildTestHub<PageAudio, ScriptedAD>() : BuildTestHub<PageAudio>();
    }
    void SetUp() override {
        OrderAppTest::SetUp();
        // Starts without energy, so nothing can be bought until a test grants some. It must follow
        // the base SetUp, which creates the services that Items() goes through.
        Items().SetEnergy(0);
    }

    ArchiveItems& Items() const { return services->Archive()->Items(); }
    int Energy() const { return Items().Energy(); }
    // Null unless scriptedAD was set before SetUp, as the hub's own ad service is of another type.
    ScriptedAD* AD() const { return dynamic_cast<ScriptedAD*>(services->AD()); }
    PageAudio* Audio() const { return static_cast<PageAudio*>(services->Audio()); }
    std::string Term(const char* key) const { return VQLocaleHandler::Instance()->GetLocalizedString(key); }

    // Keeps the second parameter, which CityEvent drops, but not the page that raised the event.
    struct FullEvent {
        Event type = Event::None;
        VQCityChangeParam param1, param2;
    };
    // Opens the app on a sub tab and lets the slides finish; every event is also kept whole.
    void Open(Tab main, Tab sub) {
        // Events raised inside Launch reach the director's first handler only. They are in
        // director.events but not in full, so full holds what happens from here on.
        director.Launch(main, sub);
        ASSERT_NE(director.app, nullptr);
        // Assigning replaces the director's handler instead of adding to it, so the new one has to
        // fill director.events itself, or Of and Heard would miss everything after opening.
        director.app->OnEventCityChanged() = [this](IVQPfUIOrderAppPageBase* page, Event type,
                                                    const VQCityChangeParam& p1, const VQCityChangeParam& p2,
                                                    const VQCityChangeParam&) {
            director.events.push_back({page ? page->TabPageType() : Tab::None, type, p1,
                                       page ? page->IsPageVisibleInHierarchy() : false});
            if (type != Event::OrderApp_OnShowPage) full.push_back({type, p1, p2});
        };
        Frames(30);
    }
    // Walks two levels, from the main tab's page to the sub tab's page. Gives null if the app is
    // closed, the main page is absent or the sub page is not a T.
    template <class T>
    T* SubPage(Tab main, Tab sub) const {
        VQPfUIOrderAppPageBase* router = director.app ? director.app->SubPageOf(main) : nullptr;
        return router ? dynamic_cast<T*>(router->SubPageOf(sub)) : nullptr;
    }
    // The open guides and their reason texts.
    static std::vector<VQPfUIGuideNotEnoughEnergy*> Guides() {
        // Skips guides that exist but are not shown, so one that has been closed does not count as
        // open.
        std::vector<VQPfUIGuideNotEnoughEnergy*> out;
        for (auto* g : eng::FindObjectsOfType<VQPfUIGuideNotEnoughEnergy>())
            if (g->IsShown()) out.push_back(g);
        return out;
    }
    // The event types the director heard, in order, leaving out page shows.
    std::vector<Event> Heard() const {
        // Draws on director.events, so it includes events raised during the launch, which full
        // does not have.
        std::vector<Event> out;
        for (const auto& e : director.events)
            if (e.type != Event::OrderApp_OnShowPage) out.push_back(e.type);
        return out;
    }

    std::vector<FullEvent> full;
    bool scriptedAD = false;
};

}  // namespace cafe::test
