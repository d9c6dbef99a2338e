// The guided task chain: what counts, passing tasks the cafe already satisfies, the day-start
// pass, and a walk through a small chain by the code that reports each task in play.
#include "DirectorChainTestKit.h"
#include "game/data/archive/types/VQDataTypeOrderInfo.h"
#include "game/world/objects/VQPfContainerBox.h"
#include "game/world/trash/VQPfTrashCan.h"

namespace cafe::test {
namespace {

using ST = DescriptorElement::VQStaffType;
using Event = DescriptorElement::VQCityChangeEventType;
using Tab = VQLocaleHandler::VQTabMenuItemType;
using R = VQInteractableType::VQRecipeType;
using Service = DescriptorElement::VQCafeServiceType;
using Pack = DescriptorElement::VQOrderAppServiceType;

class TaskChainTest : public DirectorChainTest {
protected:
    std::vector<Row> Chain() const override {
        Row price = MakeRow(Task::Task_SetPriceOfMenu);
        price.TargetRecipeType = R::CoffeeEspresso;
        Row hire = MakeRow(Task::Task_HireStaffTemporarily);
        hire.TargetStaffType = ST::Busser1;
        Row pack = MakeRow(Task::Task_UnlockServicePack);
        pack.TargetOrderAppServiceType = Pack::StaffPack;
        Row keep = MakeRow(Task::Task_HireStaffPermanantly);
        keep.TargetStaffType = ST::Busser2;
        return {
            MakeRow(Task::Task_OrderInventory, 1, T::FoodIngredient_CoffeeBean),         // 0
            MakeRow(Task::Task_TrashEmptyContainerBox),                                  // 1
            MakeRow(Task::Task_OpenCafe),                                                // 2
            MakeRow(Task::Task_OpenDriveThru),                                           // 3
            MakeRow(Task::Task_WaitOrderOrUseEnergy, 1, T::FoodIngredient_CoffeeBean),   // 4
            price,                                                                       // 5
            MakeRow(Task::Task_PlaceStockOnShelf, 3, T::FoodIngredient_CoffeeBean),      // 6
            hire,                                                                        // 7
            MakeRow(Task::Task_OrderInventory, 1, T::FoodIngredient_Milk),               // 8
            pack,                                                                        // 9
            keep,                                                                        // 10
        };
    }

    int Started(int index) const { return services->Archive()->LevelLog().GetLevelStartLogCount(index + 3); }
    int Completed(int index) const {
        return services->Archive()->LevelLog().GetLevelCompleteSuccessLogCount(index + 3);
    }
    void AddPendingOrder(T item) {
        auto order = std::make_shared<VQDataTypeOrderInfo>();
        order->OrderItems = {item};
        Cafe()->Order().AddNewOrder(order, true);
    }
    void SkipTo(int index) {
        while (Current() < index)
            Chain_().SetCurrentTaskComplete(true);
    }
};

TEST_F(TaskChainTest, AReportCountsForTheCurrentTaskOnlyWhenItsTypeAndNamedTargetsMatch) {
    Play();
    struct Case {
        const char* name;
        int task;
        Task report;
        T target;
        ST staff;
        bool counted;
        bool cleared;
    };
    const Case cases[] = {
        {"another type", 0, Task::Task_PlaceFurniture, T::FoodIngredient_CoffeeBean, ST::None, false, false},
        {"another target", 0, Task::Task_OrderInventory, T::FoodIngredient_Milk, ST::None, false, false},
        {"no target matches any", 0, Task::Task_OrderInventory, T::None, ST::None, true, true},
        {"a permanent hire clears a temporary-hire task", 7, Task::Task_HireStaffPermanantly, T::None, ST::Busser1,
         true, true},
        {"a temporary hire does not clear a permanent-hire task", 10, Task::Task_HireStaffTemporarily, T::None,
         ST::Busser2, false, false},
        {"a permanent hire of someone else", 7, Task::Task_HireStaffPermanantly, T::None, ST::Busser2, false,
         false},
        {"the third matching report clears a count of three", 6, Task::Task_PlaceStockOnShelf,
         T::FoodIngredient_CoffeeBean, ST::None, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Cafe()->Task().Cleanup();
        SkipTo(c.task);
        Report(c.report, c.target, c.staff);
        EXPECT_EQ(Chain_().GetTaskClearedCount(c.task) > 0, c.counted);
        EXPECT_EQ(Current() != c.task, c.cleared);
    }
    // Count three: other targets in between count nothing, the third match clears.
    Cafe()->Task().Cleanup();
    SkipTo(6);
    Report(Task::Task_PlaceStockOnShelf, T::FoodIngredient_CoffeeBean);
    Report(Task::Task_PlaceStockOnShelf, T::FoodIngredient_Milk);
    Report(Task::Task_PlaceStockOnShelf, T::FoodIngredient_CoffeeBean);
    EXPECT_EQ(Chain_().GetTaskClearedCount(6), 2);
    EXPECT_EQ(Current(), 6);
    Report(Task::Task_PlaceStockOnShelf, T::FoodIngredient_CoffeeBean);
    EXPECT_EQ(Current(), 7);
}

TEST_F(TaskChainTest, ClearingATaskPassesTheOpenedCafeAndDriveThroughAndStartsTheNext) {
    Play();
    SkipTo(1);
    Cafe()->GlobalData().SetCafeOpened(true, true);
    Cafe()->GlobalData().CafeService_SetOpened(Service::DriveThru, true);
    AddPendingOrder(T::FoodIngredient_CoffeeBean);
    const int handsBefore = hud->speedUpHands;
    Report(Task::Task_TrashEmptyContainerBox);
    EXPECT_EQ(Current(), 4);
    for (int i : {2, 3}) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Started(i), 1);
        EXPECT_EQ(Completed(i), 1);
    }
    EXPECT_EQ(Started(4), 1);
    EXPECT_EQ(Completed(4), 0);
    EXPECT_EQ(hud->nextTaskIndex, 4);
    EXPECT_EQ(hud->nextTaskShown, std::optional<bool>(true));
    EXPECT_EQ(hud->speedUpHands, handsBefore + 1);  // the speed-up hint of the task now current
}

TEST_F(TaskChainTest, TheDayStartPassesSatisfiedTasksAndStartsTheNextOnce) {
    // Saved part way: the cafe is open now, the drive-through opened and an order pending.
    SkipTo(2);
    Cafe()->GlobalData().SetCafeOpened(true, true);
    Cafe()->GlobalData().CafeService_SetOpened(Service::DriveThru, true);
    AddPendingOrder(T::FoodIngredient_CoffeeBean);
    Play();
    EXPECT_EQ(Current(), 4);
    EXPECT_EQ(hud->nextTaskIndex, 4);
    EXPECT_EQ(hud->nextTaskShown, std::optional<bool>(true));
    // One speed-up hint: showing the panel does not start the task a second time.
    EXPECT_EQ(hud->speedUpHands, 1);
}

TEST_F(TaskChainTest, TheWholeChainWalksThroughItsReportersAndAReloadResumesIt) {
    T beans = T::FoodIngredient_CoffeeBean;
    Play();
    ASSERT_EQ(Current(), 0);
    EXPECT_EQ(hud->nextTaskIndex, 0);
    EXPECT_EQ(Started(0), 1);

    // 0: stock ordered in the phone app.
    RecordingOrderApp* app = OpenApp();
    ASSERT_NE(app, nullptr);
    app->Raise(Event::Cafe_InventoryOrdered, VQCityChangeParam::Float(10101));  // wrong kind: ignored
    EXPECT_EQ(Current(), 0);
    app->Raise(Event::Cafe_InventoryOrdered, VQCityChangeParam::Enum(beans));
    EXPECT_EQ(Current(), 1);
    EXPECT_EQ(Completed(0), 1);
    app->Close();

    // 1: an empty box into the can; the open cafe and the opened drive-through pass with it.
    Cafe()->GlobalData().SetCafeOpened(true, true);
    Cafe()->GlobalData().CafeService_SetOpened(Service::DriveThru, true);
    AddPendingOrder(beans);
    auto info = std::make_shared<VQDataTypeInteractableInfo>();
    info->ItemID = 7001;
    info->SelfType = T::ContainerBox_BoxItemSmall;
    Cafe()->StockContainerBox().AddNewStock(info, true);
    auto* can = eng::GameObject::Create("Can")->AddComponent<VQPfTrashCan>();
    auto* box = eng::GameObject::Create("Box")->AddComponent<VQPfContainerBox>();
    box->SetID(7001);
    director->_OnHandleTrashThrowAway(can, box);
    EXPECT_EQ(Current(), 4);

    // 4: the ordered box arrives.
    VQDataTypeOrderInfo order;
    order.OrderItems = {beans};
    director->_OnHandleOrder(&order, 1);
    EXPECT_EQ(Current(), 5);

    // The day ends here; the next day resumes on the price task.
    ReloadAndPlay();
    EXPECT_EQ(Current(), 5);
    EXPECT_EQ(hud->nextTaskIndex, 5);

    // 5: the menu-price page seen, then the app closed, without a price change.
    app = OpenApp();
    ASSERT_NE(app, nullptr);
    RecordingOrderAppPage pricePage(Tab::Manage_MenuPrice);
    app->Raise(Event::OrderApp_OnShowPage, {}, {}, &pricePage);
    EXPECT_EQ(Current(), 5);
    app->Close();
    EXPECT_EQ(Current(), 6);

    // 6: three items shelved, the panel refreshed after each count that does not clear.
    const int refreshes = hud->nextTaskRefreshes;
    for (int i = 0; i < 3; ++i)
        Report(Task::Task_PlaceStockOnShelf, beans);
    EXPECT_EQ(hud->nextTaskRefreshes, refreshes + 2);
    EXPECT_EQ(Current(), 7);

    // 7: the busser taken on for good.
    Report(Task::Task_HireStaffPermanantly, T::None, ST::Busser1);
    EXPECT_EQ(Current(), 8);

    // 8 and 9: milk ordered, then the staff pack bought.
    app = OpenApp();
    ASSERT_NE(app, nullptr);
    app->Raise(Event::Cafe_InventoryOrdered, VQCityChangeParam::Enum(T::FoodIngredient_Milk));
    EXPECT_EQ(Current(), 9);
    app->Raise(Event::ExpansionPack_Unlocked, VQCityChangeParam::Enum(Pack::StaffPack));
    app->Close();
    EXPECT_EQ(Current(), 10);
    Report(Task::Task_HireStaffPermanantly, T::None, ST::Busser2);

    EXPECT_TRUE(Chain_().IsAllTaskCleared());
    EXPECT_EQ(hud->nextTaskShown, std::optional<bool>(false));
    for (int i = 0; i < 11; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Completed(i), 1);
    }
    // Past the last task nothing counts any more.
    Report(Task::Task_OrderInventory, beans);
    EXPECT_TRUE(Chain_().IsAllTaskCleared());
}

}  // namespace
}  // namespace cafe::test
