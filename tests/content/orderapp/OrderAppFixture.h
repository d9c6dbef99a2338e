/*
 * Builds the common ground for the order app tests: fixed data tables, a screen that takes
 * touches, and a director that opens the app and keeps what it reports. OrderAppTest fills the
 * tables through AdjustTables while the world is set up, then registers the templates and resets
 * level, money and recorded broadcasts. A test calls director.Launch, drives the app with Tap or
 * TapButton, and reads the outcome from the director's events and log, the toasts and the archive.
 * Store and Products look pages up afresh through director.app, so they give null while no app is
 * open.
 */
#pragma once
// The order app over a first-start cafe: the world fixture's hubs, small inventory, recipe and task
// tables of the fixture's own, a 1920 x 1080 screen with an event system, the real templates, and
// a stand-in director that opens the app the way the game director does and notes its events.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/orderapp/OrderAppContent.h"
#include "content/ui/UIContent.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/events/EventBus.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIFactory.h"
#include "game/core/flow/GameState.h"
#include "game/core/helpers/VQLocaleHandler.h"
#include "game/core/fx/VQPfUIEffectInformMessage.h"
#include "game/data/archive/player/ArchiveItems.h"
#include "game/data/archive/framework/ArchiveManager.h"
#include "game/orderapp/shell/VQPfUIOrderApp.h"
#include "game/orderapp/store/VQPfUIOrderAppPageStore.h"
#include "game/orderapp/store/VQPfUIOrderAppPageStoreInventoryItemBase.h"
#include "PointerInput.h"
#include "world/WorldFixture.h"

namespace cafe::test {

using VQType = VQInteractableType::VQType;
using Tab = VQPfUIOrderAppPageBase::VQTabMenuItemType;
using Event = DescriptorElement::VQCityChangeEventType;

// One event as the director heard it. The visible flag is sampled when the event arrives, so it
// tells whether the page was on screen then, not at the time a test reads it. Only the first of
// the three parameters is kept.
struct CityEvent {
    Tab page = Tab::None;
    Event type = Event::None;
    VQCityChangeParam param1;
    bool visible = false;
};

// Opens the app as the director does and keeps what it hears.
struct FakeDirector {
    // Null means no app is open. Launch sets it and the exit callback clears it, so a test that
    // needs the app after closing must copy the pointer first.
    VQPfUIOrderApp* app = nullptr;
    std::vector<CityEvent> events;
    // The steps of opening and closing in the order they happened: taken, shown, then exit and
    // closing.
    std::vector<std::string> log;

    void Launch(Tab main, Tab sub) {
        if (app) {
            // With an app already open only the main tab is switched; sub is dropped and nothing
            // is added to the log.
            app->SetActiveTabMenu(main);
            return;
        }
        if (!Managers::HasInstance()) return;
        app = Managers::Instance()->ObjectPool()->PopupObject<VQPfUIOrderApp>(VQObjectPoolItemType::VQPfUIOrderApp,
                                                                             nullptr);
        if (!app) return;
        log.push_back("taken");
        app->OnEventAppClosing() = [this] { log.push_back("closing"); };
        // Both handlers are hooked up before the first tab is chosen, so events raised while that
        // tab opens are heard as well. They capture this, so the director must stay at the same
        // address for as long as the app can call back.
        app->OnEventCityChanged() = [this](IVQPfUIOrderAppPageBase* page, Event type, const VQCityChangeParam& p1,
                                           const VQCityChangeParam&, const VQCityChangeParam&) {
            events.push_back({page ? page->TabPageType() : Tab::None, type, p1,
                              page ? page->IsPageVisibleInHierarchy() : false});
        };
        // The tab is chosen before ShowDialog, so pages may report themselves while the dialog is
        // not yet on screen; such events carry visible as false.
        app->SetActiveTabMenu(main, sub);
        log.push_back("shown");
        app->ShowDialog([this](IVQPfUIOrderApp*) {
            log.push_back("exit");
            // Forgetting the app here makes the next Launch take one from the pool instead of
            // switching tabs on a closed one.
            app = nullptr;
        });
    }
    // Copies the matching events in the order they were heard, so the result stays valid after
    // events is cleared.
    std::vector<CityEvent> Of(Event type) const {
        std::vector<CityEvent> out;
        for (const auto& e : events)
            if (e.type == type) out.push_back(e);
        return out;
    }
};

// One inventory row. Every row shares the same icon, and tip is the additional customer tip, which
// only the decoration row sets.
inline VQStaticDataInventoryItemInfo::Row Stock(VQType type, VQInteractableType::VQContainerSpaceType space,
                                                VQType plate, float unit, int unlock, float tip = 0) {
    VQStaticDataInventoryItemInfo::Row r;
    r.Inventory = type;
    r.InventoryIcon = "Sprites/Icons/Inventory/FoodIngredient_CoffeeBean";
    r.SpaceType = space;
    r.PlateTypes = plate;
    r.UnitPrice = unit;
    r.UnlockCafeLevel = unlock;
    r.CustomerAdditionalTip = tip;
    return r;
}

class OrderAppTest : public WorldTest {
protected:
    // Runs during set-up and reads taskIndicator, so a derived fixture must set that flag in its
    // constructor; a change made in the test body comes too late.
    void AdjustTables(VQStaticDataAssets& assets) override {
        using S = VQInteractableType::VQContainerSpaceType;
        const VQType bean = VQType::FoodIngredient_CoffeeBean, fridge = VQType::Plate_Fridge,
                     pastry = VQType::Plate_Pastry, shelf = VQType::Plate_BeanShelf;
        // Unlock levels run from 1 to 7, so the cafe level decides which rows are open. At the
        // starting level 1 only the coffee bean and the chocolate cake have been reached; level 2
        // adds milk and soda.
        assets.InventoryFood->SetRows({
            Stock(bean, S::Space4x3Narrow, shelf, 0.40f, 1),
            Stock(VQType::FoodIngredient_Milk, S::Space4x2Medium, fridge, 0.60f, 2),
            Stock(VQType::FoodBeverage_Soda, S::Space4x2Narrow, fridge, 0.50f, 2),
            Stock(VQType::FoodCake_Chocolate, S::Space3x3Wide, pastry, 1.20f, 1),
            Stock(VQType::FoodCake_Cheese, S::Space3x3Wide, pastry, 1.40f, 3),
            Stock(VQType::FoodPudding_Pudding1, S::Space3x3Medium, fridge, 1.00f, 5),
            Stock(VQType::FoodPudding_Pudding2, S::Space3x3Medium, fridge, 1.10f, 6),
            Stock(VQType::FoodSand_Choco, S::Space3x3Medium, fridge, 1.40f, 7),
        });
        assets.InventoryFuniture->SetRows({
            Stock(VQType::PlateContainerBeanShelf_BeanShelf, S::Space1x1, VQType::None, 60, 1),
            Stock(VQType::Table_TableAnd2Chair, S::Space1x1, VQType::None, 60, 1),
            Stock(VQType::CoffeeMachine_CoffeeMachine, S::Space1x1, VQType::None, 250, 2),
        });
        assets.InventoryDecorator->SetRows({
            Stock(VQType::DecorationPicture_Small1, S::Space1x1, VQType::None, 20, 1, 2),
        });
        using R = VQInteractableType::VQRecipeType;
        // Each ingredient is needed once. The row is wrapped in an optional because that is the
        // element type handed to RecipeInfo's SetRows.
        auto recipe = [](R type, std::vector<VQType> ingredients) {
            VQStaticDataRecipeInfo::Row r;
            r.RecipeType = type;
            for (VQType t : ingredients)
                r.Ingredients.push_back({t, 1});
            return std::optional<VQStaticDataRecipeInfo::Row>(r);
        };
        // Every ingredient here also has a food row above. Soda is the one food row that no recipe
        // uses.
        assets.RecipeInfo->SetRows({recipe(R::CoffeeEspresso, {bean}), recipe(R::CoffeeLatte, {bean, VQType::FoodIngredient_Milk}),
                                    recipe(R::CakeChocolate, {VQType::FoodCake_Chocolate}),
                                    recipe(R::CakeCheese, {VQType::FoodCake_Cheese}),
                                    recipe(R::PuddingPudding1, {VQType::FoodPudding_Pudding1}),
                                    recipe(R::PuddingPudding2, {VQType::FoodPudding_Pudding2}),
                                    recipe(R::SandChoco, {VQType::FoodSand_Choco})});
        // The only task asks for a chocolate cake order, an item open at level 1. Whether it shows
        // an indicator is left to taskIndicator, which is off by default.
        VQStaticTaskInfoData order;
        order.TaskType = VQTaskType::VQTask::Task_OrderInventory;
        order.TargetInteractableType = VQType::FoodCake_Chocolate;
        order.ShowIndicator = taskIndicator;
        assets.TaskInfo->SetRows({order});
    }

    void SetUp() override {
        // Must come first: the cafe and the services that SetCafeLevel and SetMoney reach through
        // exist only after it.
        WorldTest::SetUp();
        eng::Screen::SetSize(1920, 1080);
        eng::UIFactory::EnsureEventSystem();
        VQLocaleHandler::Instance();
        content::RegisterUIContent();
        content::RegisterOrderAppContent();
        eng::EventBus::SetRecording(true);
        // The recording is shared by all tests in the process, so it is emptied here; otherwise
        // BroadcastCount would include broadcasts of earlier tests and of the world's own set-up.
        eng::EventBus::ClearRecorded();
        // The cart reference is static and would otherwise carry over from the test before.
        GameState::TempOrderAppCartRef = nullptr;
        // Each test's first message shows whatever the last test showed just before.
        VQPfUIEffectInformMessage::LastShownRealTime = -1000.0;
        // Start values that tests may rely on: level 1 and 350 money. A derived fixture that needs
        // others sets them after this SetUp.
        SetCafeLevel(1);
        SetMoney(350);
    }

    void SetCafeLevel(int level) { Cafe()->GlobalData().CafeLevel_SetCurrentLevel(level, false); }
    void SetMoney(float money) { services->Archive()->Items().SetMoney(money); }
    float Money() const { return services->Archive()->Items().Money(); }

    // Null when no app is open, and also when the page under the Store tab is of another type.
    VQPfUIOrderAppPageStore* Store() const {
        return director.app ? dynamic_cast<VQPfUIOrderAppPageStore*>(director.app->SubPageOf(Tab::Store)) : nullptr;
    }
    // Takes any sub tab of the store whose page derives from the inventory item base; for other
    // tabs the cast gives null.
    VQPfUIOrderAppPageStoreInventoryItemBase* Products(Tab tab = Tab::Store_Procuct) const {
        VQPfUIOrderAppPageStore* store = Store();
        return store ? dynamic_cast<VQPfUIOrderAppPageStoreInventoryItemBase*>(store->SubPageOf(tab)) : nullptr;
    }
    // The texts of the inform messages on screen now.
    static std::vector<std::string> Toasts() {
        std::vector<std::string> out;
        for (auto* m : eng::FindObjectsOfType<VQPfUIEffectInformMessage>())
            if (m->IsShowing()) out.push_back(m->Message());
        return out;
    }
    // Counts exact name matches since the last ClearRecorded, which SetUp calls.
    static int BroadcastCount(const std::string& name) {
        int n = 0;
        for (const auto& r : eng::EventBus::Recorded())
            n += r.event == name ? 1 : 0;
        return n;
    }
    // Takes the world position as screen pixels and drops z, with no camera conversion. It
    // therefore fits only elements whose canvas places them in pixel coordinates.
    static eng::Vector2 ScreenPointOf(const eng::Transform* t) { return eng::Vector2(t->position()); }
    static void Touch(eng::PointerPhase phase, eng::Vector2 p) { InjectTouch(phase, p); }
    // Press and release go into separate frames so the event system handles each phase on its own.
    // The frame after the release lets the click run, so its direct effects can be checked as soon
    // as Tap returns.
    void Tap(eng::Vector2 p) {
        Touch(eng::PointerPhase::Down, p);
        Frame();
        Touch(eng::PointerPhase::Up, p);
        Frame();
    }
    // The touch lands on the button's centre point and goes through real hit testing, so whatever
    // lies on top of the button takes the tap.
    void TapButton(const VQPfUISimpleButton* b) { Tap(ScreenPointOf(b->GetCenterPoint())); }

    FakeDirector director;
    // Read by AdjustTables as the ShowIndicator of the order task.
    bool taskIndicator = false;
};

}  // namespace cafe::test
