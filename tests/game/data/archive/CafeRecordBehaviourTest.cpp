/*
 * Drives the player and cafe records one at a time, and as a whole cafe set, through their
 * setters, and checks the result in memory or after a reload. Load gives a record its path even
 * when the file is missing, so a later save needs no path. The trailing bool of the changing
 * methods asks for that save, and several tests show that a refused or empty change writes nothing
 * even when it is true. Records that depend on tables, a clock or the current cafe find them
 * through ArchiveLinks, so those are installed before the call that needs them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "ArchiveTestSupport.h"
#include "game/data/archive/cafe/ArchiveCityDataWrapper.h"
#include "game/data/archive/player/ArchiveItems.h"
#include "game/data/archive/player/ArchiveOption.h"
#include "game/data/archive/player/ArchiveStatus.h"

namespace cafe::test {
namespace {

using VQType = VQInteractableType::VQType;
using VQRecipeType = VQInteractableType::VQRecipeType;
using Space = VQInteractableType::VQContainerSpaceType;
using DE = DescriptorElement;
using Task = VQTaskType::VQTask;

using CafeRecords = ArchiveTest;

TEST_F(CafeRecords, ItemsAndOptionsClampWhatTheyReadAndStore) {
    ArchiveItems items;
    items.Load(File("it"));
    items.SetEnergy(-3);
    EXPECT_EQ(items.Energy(), 0);
    // Money -5 and NaN on disk, and negative counts, are refused: each keeps its default (0 here)
    // and the load says so.
    for (double stored : {-5.0, std::nan("")}) {
        eng::BinaryWriter w;
        // The file is written by hand because the setters clamp and could not produce these
        // values. The order and width of the writes must match what ArchiveItems reads, so a new
        // field there needs a matching write here.
        w.WriteInt32(ArchiveItems::kSignature);
        w.WriteInt32(1);
        for (int i = 0; i < 3; ++i)
            w.WriteBool(false);
        w.WriteDouble(stored);
        // Three of the four counts are negative and turn up in the refused list as gems, energy
        // and video tickets; the fourth, 0, is in range and is not listed.
        for (int32_t v : {-1, -2, -3, 0})
            w.WriteInt32(v);
        for (int i = 0; i < 3; ++i)
            w.WriteBool(false);
        WriteBytes(File("it"), w.Bytes());
        ArchiveItems back;
        EXPECT_FALSE(back.Load(File("it")));
        EXPECT_EQ(back.LastLoad(), FileArchiveBase::LoadOutcome::Corrected);
        EXPECT_EQ(back.RefusedFields(), (std::vector<std::string>{"money", "gems", "energy", "video tickets"}));
        EXPECT_EQ(back.Money(), 0.f);
        EXPECT_EQ(back.Gem(), 0);
        EXPECT_EQ(back.Energy(), 0);
    }

    ArchiveOption option;
    option.Load(File("op"));
    option.SetSensitivity(1.7f);
    option.SetQualityLevelIndex(5);
    EXPECT_EQ(option.Sensitivity(), 1.f);
    EXPECT_EQ(option.QualityLevelIndex(), 2);
    option.SetQualityLevelIndex(-1);
    EXPECT_EQ(option.QualityLevelIndex(), 0);
    // Out-of-range values in a file are clamped on load, like the setters.
    Bytes bytes = ReadBytes(File("op"));
    ASSERT_TRUE(option.Save());
    bytes = ReadBytes(File("op"));
    const float sensitivity = 9.f;
    // Sensitivity occupies bytes 11 to 14 and the quality index bytes 15 to 18. A field added
    // ahead of them in the record shifts both offsets, and the patch would then hit other data.
    std::memcpy(&bytes[11], &sensitivity, 4);
    const int32_t quality = 77;
    std::memcpy(&bytes[15], &quality, 4);
    WriteBytes(File("op"), bytes);
    ArchiveOption back;
    // Clamped options still count as a successful load, unlike the items record above, where an
    // out-of-range value makes Load return false.
    EXPECT_TRUE(back.Load(File("op")));
    EXPECT_EQ(back.Sensitivity(), 1.f);
    EXPECT_EQ(back.QualityLevelIndex(), 2);
}

TEST_F(CafeRecords, StatusReadsAnUnknownCafeAsTheFirst) {
    // Neither 0 nor 555 names a cafe. The load still succeeds, and the 2 written after the bad
    // value must arrive as the checkout count, so the replacement does not disturb the fields that
    // follow.
    for (int32_t stored : {0, 555}) {
        eng::BinaryWriter w;
        w.WriteInt32(ArchiveStatus::kSignature);
        w.WriteInt32(1);
        w.WriteInt32(0);
        w.WriteInt32(stored);
        w.WriteInt32(2);
        WriteBytes(File("s"), w.Bytes());
        ArchiveStatus status;
        EXPECT_TRUE(status.Load(File("s")));
        EXPECT_EQ(status.CurrentCity, DE::VQCityType::City1);
        EXPECT_EQ(status.TotalCheckoutCount, 2);
    }
}

TEST_F(CafeRecords, IdKindsCountSeparatelyAndContinueAfterRestart) {
    {
        ArchiveCityDataID id;
        // No save is requested anywhere in this block, yet the reloaded record goes on at 1003.
        // Each issued id therefore has to reach the disk without help from the caller, or a
        // restart would hand out the same id twice.
        id.Load(File("id"));
        EXPECT_EQ(id.GetNextOrderID(), 1001u);
        EXPECT_EQ(id.GetNextOrderID(), 1002u);
        EXPECT_EQ(id.GetNextCustomerID(), 1001u);
    }
    ArchiveCityDataID again;
    EXPECT_TRUE(again.Load(File("id")));
    EXPECT_EQ(again.GetNextOrderID(), 1003u);
    // These four values are the edges of the default range: 1 and 1000 lie inside it, while 0 and
    // 1001, the first id a new record issues, lie outside.
    for (auto [id, isDefault] : {std::pair{0ull, false}, {1ull, true}, {1000ull, true}, {1001ull, false}}) {
        EXPECT_EQ(ArchiveCityDataID::IsDefaultID(id), isDefault) << id;
    }
}

TEST_F(CafeRecords, LostIdRecordIsReseededAboveTheIdsInUse) {
    const std::string base = File("city_1");
    {
        ArchiveCityDataWrapper city;
        city.Load(base);
        auto box = std::make_shared<VQDataTypeInteractableInfo>();
        box->ItemID = 1200;
        box->SelfType = VQType::ContainerBox_BoxItemSmall;
        // The child id is higher than the box's own id on purpose: the next interactable id must
        // be 1351, not 1201, so reseeding has to look at the contents of boxes as well.
        box->PushChildID(1350);
        city.StockContainerBox().AddNewStock(box, true);
        auto order = std::make_shared<VQDataTypeOrderInfo>();
        order->OrderID = 1040;
        order->OrderItems = {VQType::ContainerBox_BoxItemSmall};
        city.Order().AddNewOrder(order, true);
        city.StockInCustomer().AddStockOfCustomer(1077, VQType::FoodIngredient_CoffeeBean, 1, true);
    }
    // Only the id record is lost, so the new counters must come from the other records: order 1040
    // gives 1041 and customer 1077 gives 1078. No delivery order was stored, so that kind starts
    // at 1001 again.
    eng::FileUtil::Delete(base + "_id");
    ArchiveCityDataWrapper city;
    EXPECT_FALSE(city.Load(base));
    EXPECT_EQ(city.ID().GetNextInteractableID(), 1351u);
    EXPECT_EQ(city.ID().GetNextOrderID(), 1041u);
    EXPECT_EQ(city.ID().GetNextCustomerID(), 1078u);
    EXPECT_EQ(city.ID().GetNextDeliveryOrderID(), 1001u);
}

TEST_F(CafeRecords, RecordSetLoadsTrueOnlyWhenAllSixteenLoad) {
    const std::string base = File("city_1");
    {
        ArchiveCityDataWrapper first;
        // False here means that the files were missing, not that the set is unusable: all sixteen
        // are created with their defaults during this same call.
        EXPECT_FALSE(first.Load(base));
        EXPECT_EQ(FileCount(), ArchiveCityDataWrapper::kRecordCount);
        EXPECT_EQ(first.Skin().GetCurrentSkin(DE::VQSkinKind::Cafe), DE::VQSkinType::Cafe1);
        EXPECT_TRUE(first.Skin().HasSkinType(DE::VQSkinType::Staff1));
    }
    ArchiveCityDataWrapper second;
    EXPECT_TRUE(second.Load(base));
    EXPECT_EQ(FileCount(), ArchiveCityDataWrapper::kRecordCount);
    // Losing one file is enough to make the whole load return false, but the skin record comes
    // back with its default skins and can be used at once.
    eng::FileUtil::Delete(base + "_st_skn");
    ArchiveCityDataWrapper third;
    EXPECT_FALSE(third.Load(base));
    EXPECT_TRUE(third.Skin().HasSkinType(DE::VQSkinType::CafeFloor1));
}

TEST_F(CafeRecords, GlobalLevelsUpAcrossSeveralLevelsAndKeepsTheRest) {
    ArchiveCityDataGlobal global;
    global.Load(File("gd"));
    int level = 0;
    // The first level costs 200 points: 150 is too little, then 150 + 100 = 250 passes it and
    // leaves 50 towards the next. The 3000 added afterwards must climb more than one level within
    // a single call.
    EXPECT_FALSE(global.CafeLevel_AddAndTryToUpgrade(150, false, level));
    EXPECT_TRUE(global.CafeLevel_AddAndTryToUpgrade(100, false, level));
    EXPECT_EQ(level, 2);
    EXPECT_EQ(global.CafeLevel_GetCurrentExp(), 50.f);
    EXPECT_TRUE(global.CafeLevel_AddAndTryToUpgrade(3000, false, level));
    EXPECT_GT(level, 3);

    // Opening the None service is refused, and although a save was requested no file appears.
    EXPECT_FALSE(global.CafeService_SetOpened(DE::VQCafeServiceType::None, true));
    EXPECT_FALSE(eng::FileUtil::Exists(File("gd")));
    // A coffee bean is not a cashier desk, so the request is ignored instead of creating an opened
    // entry for it.
    global.CashierDesk_SetOpened(VQType::FoodIngredient_CoffeeBean, false);
    EXPECT_FALSE(global.CashierDesk_IsOpened(VQType::FoodIngredient_CoffeeBean));
    global.AddProvidedDefaultStockCount(VQType::FoodIngredient_CoffeeBean, 1, true);
    // The second call neither adds to the count nor replaces it: the value first recorded for a
    // type stays, so the result is 1 and not 6 or 5.
    global.AddProvidedDefaultStockCount(VQType::FoodIngredient_CoffeeBean, 5, true);
    EXPECT_EQ(global.GetProvidedDefaultStockCount(VQType::FoodIngredient_CoffeeBean), 1);
}

TEST_F(CafeRecords, GlobalMarkerZeroLeavesTheReservedBytesUnread) {
    ArchiveCityDataGlobal global;
    global.Load(File("gd"));
    ASSERT_TRUE(global.Save());
    Bytes bytes = ReadBytes(File("gd"));
    // Marker sits after the three empty maps; cut everything after it and zero it.
    const size_t marker = 8 + 4 + 4 + 8 + 1 + 4 + 12;
    // The file is cut to 45 bytes and ends with the zeroed marker. A reader that went on to the
    // reserved bytes regardless would run past the end and the load would fail.
    bytes.resize(marker + 4);
    std::fill(bytes.begin() + marker, bytes.end(), 0);
    WriteBytes(File("gd"), bytes);
    ArchiveCityDataGlobal back;
    EXPECT_TRUE(back.Load(File("gd")));
}

TEST_F(CafeRecords, OrdersAreHandedOverBoxByBox) {
    ArchiveCityDataOrder orders;
    orders.Load(File("or"));
    auto first = std::make_shared<VQDataTypeOrderInfo>();
    first->OrderID = 1001;
    first->OrderItems = {VQType(1), VQType(2), VQType(3)};
    auto second = std::make_shared<VQDataTypeOrderInfo>();
    second->OrderID = 1002;
    second->OrderItems = {VQType(1)};
    EXPECT_TRUE(orders.AddNewOrder(first, false));
    // An order id that is already queued is refused, so the first order is not delivered twice.
    EXPECT_FALSE(orders.AddNewOrder(first, false));
    EXPECT_TRUE(orders.AddNewOrder(second, false));
    // Three items at one box per call take three calls. The last one removes the order, which
    // moves 1002 to the front of the queue.
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(orders.ProcessCurrentOrder(1001, 1, false));
    EXPECT_EQ(orders.OrderOf(1001), nullptr);
    EXPECT_EQ(orders.PeekFirstOrderToDelivery(), 1002u);
}

TEST_F(CafeRecords, NewOrderBaseTimeAddsThePendingDurations) {
    const eng::DateTime now{637'000'000'000'000'000LL, eng::DateTimeKind::Utc};
    // The clock is pinned so that the base time can be compared exactly; with a running clock the
    // two readings would differ.
    eng::Clock::SetUtcNow(now);
    ArchiveCityDataOrder orders;
    EXPECT_EQ(orders.GetNewOrderDeliveryBaseTime(), now);
    for (float d : {30.f, 45.f}) {
        auto o = std::make_shared<VQDataTypeOrderInfo>();
        // The duration doubles as the id, which gives the two orders the distinct ids 30 and 45.
        // Their durations add up, 30 + 45 = 75 seconds after now, as if they were delivered one
        // after the other.
        o->OrderID = uint64_t(d);
        o->DeliveryDuration = d;
        orders.AddNewOrder(o, false);
    }
    EXPECT_EQ(orders.GetNewOrderDeliveryBaseTime(), now.AddSeconds(75));
}

TEST_F(CafeRecords, DeliveryItemRemovalOfAnUnknownIdSavesNothing) {
    ArchiveCityDataDeliveryItems items;
    items.Load(File("deli"));
    items.RemoveItem(5, true);
    EXPECT_FALSE(eng::FileUtil::Exists(File("deli")));
    VQDataTypeDeliveryOrderInfo empty;
    EXPECT_FALSE(empty.HasValidRecipe());
    // One dessert is enough to make the order valid; the other recipe lists can stay empty.
    empty.OrderedDessertRecipes.push_back(VQRecipeType(1001));
    EXPECT_TRUE(empty.HasValidRecipe());
}

TEST_F(CafeRecords, DefaultMenuPriceComesFromTheTables) {
    auto tables = InstallTables();
    const auto espresso = VQRecipeType::CoffeeEspresso;
    tables->recipes[espresso] = {
        {{VQType::FoodIngredient_CoffeeBean, 2}, {VQType::FreeFoodIngredient_Water, 1}}, 0.5f};
    tables->inventory[VQType::FoodIngredient_CoffeeBean] = {1.5f, Space::Space1x1, 0};
    ArchiveCityDataMenuPrice prices;
    // The expected 7 equals (2 × 1.5 + 0.5) × 2, where the last factor is the fake's market
    // multiplier. Water has no inventory row and adds nothing.
    EXPECT_EQ(prices.GetPriceOf(espresso), 7.f);
    // With the bean's row gone the default price drops to 0 as a whole; the recipe's own 0.5 is
    // not charged alone.
    tables->inventory.clear();
    EXPECT_EQ(prices.GetDefaultPriceOf(espresso), 0.f);

    prices.SetPriceOf(espresso, 5, false);
    prices.SetPriceOf(espresso, 3, false);
    EXPECT_EQ(prices.GetPriceOf(espresso), 3.f);
    // Lowering the price from 5 to 3 changes the current price but keeps 5 as the earlier maximum.
    EXPECT_EQ(prices.GetAllMenuPrices().Find(espresso)->PreviousMaxPrice, 5.f);
    prices.AddPaidEnergyOf(VQRecipeType::CoffeeAmericano, 4, false);
    // Americano has no recipe row, and paying energy for it must not make up a price, so it reads
    // as 0.
    EXPECT_EQ(prices.GetPriceOf(VQRecipeType::CoffeeAmericano), 0.f);
}

TEST_F(CafeRecords, DailyReportCountsUpgradeAndServiceExpensesButNotHiring) {
    ArchiveCityDataDailyReport report;
    report.Load(File("dailyr"));
    report.AddIncomeForSales(VQRecipeType::CoffeeEspresso, 3.5f, false);
    report.AddIncomeForSales(VQRecipeType::CoffeeEspresso, 4.25f, false);
    EXPECT_EQ(report.GetTotalIncome(), 7.75f);
    report.AddExpenseForOrderedInventory(VQType::FoodIngredient_CoffeeBean, 12, false);
    report.AddExpenseForHireStaff(DE::VQStaffType::Barista1, 50, false);
    EXPECT_EQ(report.GetTotalExpense(), 12.f);
    report.AddExpenseForUpgradeStaff(DE::VQStaffType::Barista1, 2, 20, false);
    report.AddExpenseForOpenService(DE::VQCafeServiceType::DriveThru, 100, false);
    // The total is 12 + 20 + 100 = 132. The 50 paid for hiring stays out of it, both here and in
    // the 12 checked above.
    EXPECT_EQ(report.GetTotalExpense(), 132.f);

    std::vector<VQRecipeType> menus{VQRecipeType::CoffeeEspresso};
    report.AddChangeOverpaidInfo(menus, DE::VQCustomerType::Customer1, 0.5f, false);
    // The caller's list is emptied after the call, and the report must still hold one menu. This
    // shows that it keeps its own copy rather than a reference to the argument.
    menus.clear();
    EXPECT_EQ(report.GetAllOverpaidInfo()[0].PurchaseMenus.size(), 1u);
    report.ResetData(true);
    ArchiveCityDataDailyReport back;
    EXPECT_TRUE(back.Load(File("dailyr")));
    EXPECT_EQ(back.GetTotalExpense(), 0.f);
    EXPECT_EQ(back.GetTotalChangeOverpaidTimes(), 0);
    // An emptied report takes exactly 64 bytes. A field added to or dropped from the record
    // changes this size, which makes an unplanned change of the file format visible.
    EXPECT_EQ(ReadBytes(File("dailyr")).size(), 8u + 8u + 8u * 4u + 16u);
}

TEST_F(CafeRecords, AnItemSavedOnAPlateAndInABoxStaysOnThePlateOnly) {
    const std::string base = File("city_1");
    const VQType shelf = VQInteractableType::GetAllInventoryTypeFurniture().front();
    {
        // As left by a kill between the plate record's write and the box record's.
        ArchiveCityDataWrapper city;
        city.Load(base);
        auto box = std::make_shared<VQDataTypeInteractableInfo>();
        box->ItemID = 1200;
        box->SelfType = VQType::ContainerBox_BoxItemSmall;
        box->ChildType = VQType::FoodIngredient_CoffeeBean;
        for (uint64_t id : {1301u, 1302u, 1303u})
            box->PushChildID(id);
        city.StockContainerBox().AddNewStock(box, true);
        auto container = std::make_shared<VQDataTypeInteractableInfo>();
        container->ItemID = 1100;
        container->SelfType = shelf;
        auto plate = std::make_shared<VQDataTypeInteractableInfo>();
        plate->SelfType = VQInteractableType::GetAllPlateTypes().front();
        plate->StockInPlate = VQType::FoodIngredient_CoffeeBean;
        plate->PushChildID(1250);
        // Id 1303 is also the last item of the box above, which makes it the duplicate. After
        // loading, the box keeps 1301 and 1302 and the plate keeps both of its items.
        plate->PushChildID(1303);
        container->AddNewPlateItemInfo(0, plate);
        city.StockEtc().AddNewStock(container, true);
    }
    // The same files are loaded twice because the outcome must be stable: the second pass may not
    // take more items from the box or the plate.
    for (int load = 0; load < 2; ++load) {
        SCOPED_TRACE(load == 0 ? "the load that mends" : "a fresh load of the mended files");
        ArchiveCityDataWrapper city;
        city.Load(base);
        EXPECT_EQ(city.StockContainerBox().StockOf(1200)->ChildIDs(), (std::vector<uint64_t>{1301, 1302}));
        EXPECT_EQ(city.StockEtc().StockOf(1100)->GetPlateStockItemCount(0), 2);
        EXPECT_EQ(city.StockEtc().StockOf(1100)->GetPlateStockItemIDOf(0, 1), 1303u);
    }
}

TEST_F(CafeRecords, ItemsSpreadOverAcceptingPlatesInMapOrder) {
    auto tables = InstallTables();
    const VQType bean = VQType::FoodIngredient_CoffeeBean;
    const VQType shelf = VQInteractableType::GetAllInventoryTypeFurniture().front();
    ASSERT_TRUE(VQInteractableType::IsInteractableKindInventoryPlateContainer(shelf));
    const VQType plateType = VQInteractableType::GetAllPlateTypes().front();
    tables->inventory[bean] = {1, Space::Space1x1, 0};
    // Both rows are needed: this one lets the plate type accept beans, and the inventory row gives
    // the space size from which a plate's capacity follows.
    tables->storage[bean] = {plateType};
    const int capacity = VQInteractableType::ContainableCountOf(Space::Space1x1);

    ArchiveCityDataStocks stocks;
    stocks.Load(File("st"));
    auto container = std::make_shared<VQDataTypeInteractableInfo>();
    container->ItemID = 1001;
    container->SelfType = shelf;
    for (int p = 0; p < 2; ++p) {
        auto plate = std::make_shared<VQDataTypeInteractableInfo>();
        plate->SelfType = plateType;
        container->AddNewPlateItemInfo(p, plate);
    }
    stocks.AddNewStock(container, false);

    std::vector<uint64_t> ids;
    // One id more than both plates can hold. With capacity c, plate 0 takes 5000 to 5000 + c - 1
    // and plate 1 starts at 5000 + c. The call removes the placed ids from the vector, so 5000 +
    // 2c is left for the caller.
    for (int i = 0; i < capacity * 2 + 1; ++i)
        ids.push_back(5000 + uint64_t(i));
    stocks.AddItemsInRandomPlate(bean, ids, true);
    EXPECT_EQ(ids, (std::vector<uint64_t>{5000 + uint64_t(capacity) * 2}));
    EXPECT_EQ(stocks.StockOf(1001)->GetPlateStockItemCount(0), capacity);
    EXPECT_EQ(stocks.StockOf(1001)->GetPlateStockItemIDOf(1, 0), 5000u + uint64_t(capacity));
    EXPECT_TRUE(eng::FileUtil::Exists(File("st")));

    // Plates keep their type once emptied and refuse another type while holding one.
    EXPECT_FALSE(stocks.AddItemInPlate(1001, 0, VQType::FoodIngredient_Milk, 9, false));
    for (int i = 0; i < capacity; ++i)
        EXPECT_TRUE(stocks.ConsumeItemCountInPlace(1001, 0, bean, false));
    // The plate is empty by now, so one more consume has nothing to take and returns false instead
    // of going below zero.
    EXPECT_FALSE(stocks.ConsumeItemCountInPlace(1001, 0, bean, false));
    EXPECT_EQ(stocks.StockOf(1001)->GetPlateStockType(0), bean);
    // This is the call that was refused while the plate held beans. Milk has no storage row in the
    // fake, so emptying the plate is what makes the difference.
    EXPECT_TRUE(stocks.AddItemInPlate(1001, 0, VQType::FoodIngredient_Milk, 9, false));
}

TEST_F(CafeRecords, TaskChainCountsMatchingReportsAndEndsPastTheLastTask) {
    auto tables = InstallTables();
    IArchiveStaticLookup::TaskRow shelve;
    shelve.TaskType = Task::Task_PlaceStockOnShelf;
    shelve.TotalCount = 3;
    shelve.TargetInteractableType = VQType::FoodIngredient_Milk;
    IArchiveStaticLookup::TaskRow hireTemp;
    hireTemp.TaskType = Task::Task_HireStaffTemporarily;
    hireTemp.TotalCount = 2;
    tables->tasks = {shelve, hireTemp};

    ArchiveCityDataTask task;
    bool refresh = false;
    const auto none = VQRecipeType::None;
    const auto noStaff = DE::VQStaffType::None;
    const auto noService = DE::VQOrderAppServiceType::None;
    // The task asks for milk, so a report about beans is ignored and leaves the refresh flag
    // untouched.
    EXPECT_FALSE(task.AddTaskClearCount(refresh, Task::Task_PlaceStockOnShelf,
                                        VQType::FoodIngredient_CoffeeBean, none, noStaff, noService, 0,
                                        false));
    EXPECT_FALSE(refresh);
    // A report with type None names no item and counts for the milk task. The result is false
    // because the count is now 1 of 3, but the flag tells the caller that the progress changed.
    EXPECT_FALSE(task.AddTaskClearCount(refresh, Task::Task_PlaceStockOnShelf, VQType::None, none, noStaff,
                                        noService, 0, false));
    EXPECT_TRUE(refresh);
    EXPECT_FALSE(task.AddTaskClearCount(refresh, Task::Task_PlaceStockOnShelf, VQType::FoodIngredient_Milk,
                                        none, noStaff, noService, 0, false));
    // The third matching report completes the task: this call returns true and the chain moves on
    // to index 1.
    EXPECT_TRUE(task.AddTaskClearCount(refresh, Task::Task_PlaceStockOnShelf, VQType::None, none, noStaff,
                                       noService, 0, false));
    EXPECT_EQ(task.GetCurrentWorkingTaskIndex(), 1);

    // A permanent hire counts for a temporary-hire task.
    EXPECT_FALSE(task.AddTaskClearCount(refresh, Task::Task_HireStaffPermanantly, VQType::None, none, noStaff,
                                        noService, 0, false));
    EXPECT_EQ(task.GetTaskClearedCount(1), 1);
    // Skipping the last task with a count below its total still ends the chain.
    EXPECT_FALSE(task.IsAllTaskCleared());
    EXPECT_TRUE(task.SetCurrentTaskComplete(false));
    EXPECT_EQ(task.GetTaskClearedCount(1), ArchiveCityDataTask::kCompletedCount);
    EXPECT_TRUE(task.IsAllTaskCleared());
    // Past the last task there is nothing to count for, so even a matching report returns false.
    EXPECT_FALSE(task.AddTaskClearCount(refresh, Task::Task_HireStaffTemporarily, VQType::None, none, noStaff,
                                        noService, 0, false));
}

TEST_F(CafeRecords, SkippedTaskWithoutProgressGetsACountOfOne) {
    auto tables = InstallTables();
    IArchiveStaticLookup::TaskRow row;
    row.TotalCount = 3;
    tables->tasks = {row, row};
    ArchiveCityDataTask task;
    task.SetCurrentTaskComplete(false);
    // Skipping from a count of 0 stores 1, whereas the test above, which skips from 1, ends with
    // kCompletedCount. With a total of 3, a count of 1 does not read as cleared.
    EXPECT_EQ(task.GetTaskClearedCount(0), 1);
    EXPECT_FALSE(task.IsTaskCleared(0));
    EXPECT_FALSE(task.IsAllTaskCleared());
}

TEST_F(CafeRecords, TipTrashAndCustomerStockMaps) {
    ArchiveCityDataTipBox tips;
    tips.Load(File("tip"));
    // No tip was ever added for this type, so there is nothing to collect and no file is written
    // despite the trailing true.
    tips.ResetTipAsCollected(VQType(11), true, 1, 1, true);
    EXPECT_FALSE(eng::FileUtil::Exists(File("tip")));
    tips.AddTip(VQType(11), 1.5f, false);
    tips.AddTip(VQType(11), 2.25f, false);
    EXPECT_EQ(tips.GetTip(VQType(11)), 3.75f);
    tips.ResetTipAsCollected(VQType(11), false, 4, 100, false);
    EXPECT_EQ(tips.GetTip(VQType(11)), 0.f);
    // Collecting with false as the second argument empties the tip but does not use up the free
    // collection, so its day stays at -1 even though 4 was passed.
    EXPECT_EQ(tips.TipInfoOf(VQType(11))->LastFreeCollectDay, -1);

    ArchiveCityDataTrashInTable trash;
    trash.SetTrashInfo(7, 0, std::make_shared<ArchiveCityDataTrashData>(), false);
    // Removing the trash of the only chair drops the table's entry too, which is why the lookup
    // afterwards gives null rather than an empty table.
    EXPECT_TRUE(trash.RemoveTrashOfChair(7, 0, false));
    EXPECT_FALSE(trash.HasTrashInTable(7));
    EXPECT_EQ(trash.TrashesDataOfTable(7), nullptr);

    ArchiveCityDataStockInCustomer held;
    held.AddStockOfCustomer(1, VQType::FoodIngredient_CoffeeBean, 2, false);
    held.AddStockOfCustomer(1, VQType::FoodIngredient_CoffeeBean, 3, false);
    EXPECT_EQ(held.GetPendingStocksOf(1)->GetOr(VQType::FoodIngredient_CoffeeBean, 0), 5);
    EXPECT_FALSE(held.RemoveStockOfCustomer(2, false));
    // Two additions of 2 and 3 make 5. Taking all 5 away removes the customer's entry instead of
    // leaving a zero count behind.
    held.ReduceStockOfCustomer(1, VQType::FoodIngredient_CoffeeBean, 5, false);
    EXPECT_EQ(held.GetPendingStocksOf(1), nullptr);
}

TEST_F(CafeRecords, TrashFileWithATableOfNoChairsLoadsAnEmptyTable) {
    eng::BinaryWriter w;
    w.WriteInt32(ArchiveCityDataTrashInTable::kSignature);
    w.WriteInt32(1);
    w.WriteInt32(1);
    // One table with id 42 and a chair count of 0. Unlike a table emptied at run time, it is kept
    // after loading, so callers can meet a table entry that holds no trash.
    w.WriteUInt64(42);
    w.WriteInt32(0);
    WriteBytes(File("tit"), w.Bytes());
    ArchiveCityDataTrashInTable trash;
    EXPECT_TRUE(trash.Load(File("tit")));
    ASSERT_NE(trash.TrashesDataOfTable(42), nullptr);
    EXPECT_FALSE(trash.HasTrashInTable(42));
}

TEST_F(CafeRecords, SkinEventRunsFromRegisteredToCompleted) {
    const eng::DateTime now{637'000'000'000'000'000LL, eng::DateTimeKind::Utc};
    eng::Clock::SetUtcNow(now);
    ArchiveCityDataSkin skin;
    EXPECT_EQ(skin.GetCurrentSkin(DE::VQSkinKind::Cafe), DE::VQSkinType::None);
    // Setting None falls back to the default skin of that kind, so the record moves from no skin
    // at all to Cafe1.
    skin.SetCurrentSkin(DE::VQSkinKind::Cafe, DE::VQSkinType::None, false);
    EXPECT_EQ(skin.GetCurrentSkin(DE::VQSkinKind::Cafe), DE::VQSkinType::Cafe1);
    // The event started eight days ago and lasts 604800 seconds, which is seven days, so it ran
    // out a day ago. It needs 30 and already stands at 25.
    EXPECT_TRUE(skin.SpecialSkinEvent_RegisterNewEvent(DE::VQSkinType::Cafe4, 30, 25, now.AddDays(-8), 604800,
                                                       false));
    // One event at a time: the expired one still holds the place until it is removed.
    EXPECT_FALSE(skin.SpecialSkinEvent_RegisterNewEvent(DE::VQSkinType::Cafe5, 30, 0, now, 10, false));
    EXPECT_FALSE(skin.HasValidEvent());  // expired
    EXPECT_FALSE(skin.SpecialSkinEvent_AddCurrentValue(4, false));
    // 25 + 4 = 29 was one short; this step reaches 30 and completes the event. A completed event
    // is valid again although its time has passed.
    EXPECT_TRUE(skin.SpecialSkinEvent_AddCurrentValue(1, false));
    EXPECT_TRUE(skin.HasValidEvent());
    skin.SpecialSkinEvent_RemoveCurrentEvent(false);
    EXPECT_EQ(skin.SpecialSkinEvent_GetCurrentEvent(), nullptr);
}

// World clock set by hand. The working-hour method ignores its arguments and returns the field, so
// a test chooses the elapsed working time directly.
class FixedClock : public IArchiveWorldClock {
public:
    int day = 1;
    float seconds = 0;
    float working = 0;
    int CurrentDay() const override { return day; }
    float ElapsedSeconds() const override { return seconds; }
    float ElapsedSecondsForWorkingHour(int, float) const override { return working; }
};

TEST_F(CafeRecords, BaristasTakeTheFirstOpenedFreeDesk) {
    auto clock = std::make_shared<FixedClock>();
    ArchiveLinks::SetWorldClock(clock);
    ArchiveCityDataWrapper city;
    city.Load(File("city_1"));
    // Staff finds the opened desks through this link, so it has to be set before the first barista
    // is hired. The lambda hands out the local city, which must stay alive for as long as staff is
    // queried.
    ArchiveLinks::SetCurrentCityDataSource([&] { return &city; });
    city.GlobalData().CashierDesk_SetOpened(VQType::CashierDesk_FrontDesk1, false);
    city.GlobalData().CashierDesk_SetOpened(VQType::CashierDesk_FrontDesk2, false);
    ArchiveCityDataStaff& staff = city.Staff();
    staff.HireStaffPermanantly(DE::VQStaffType::Barista1, false);
    staff.HireStaffPermanantly(DE::VQStaffType::Barista2, false);
    staff.HireStaffPermanantly(DE::VQStaffType::Barista3, false);
    EXPECT_EQ(staff.Barista_GetWorkingCashierDesk(DE::VQStaffType::Barista1), VQType::CashierDesk_FrontDesk1);
    EXPECT_EQ(staff.Barista_GetWorkingCashierDesk(DE::VQStaffType::Barista2), VQType::CashierDesk_FrontDesk2);
    // Two desks are open for three baristas. The third is hired all the same but gets no desk.
    EXPECT_EQ(staff.Barista_GetWorkingCashierDesk(DE::VQStaffType::Barista3), VQType::None);
    staff.RemoveStaff(DE::VQStaffType::Barista1, false);
    // Removing Barista1 freed the first desk, and the next barista hired takes it rather than a
    // desk further on.
    staff.HireStaffPermanantly(DE::VQStaffType::Barista4, false);
    EXPECT_EQ(staff.Barista_GetWorkingCashierDesk(DE::VQStaffType::Barista4), VQType::CashierDesk_FrontDesk1);

    // Temporary hires run on working seconds; a permanent hire is never downgraded.
    staff.HireStaffTemporariy(DE::VQStaffType::Busser1, 3600, false, false);
    clock->working = 3599;
    EXPECT_TRUE(staff.IsStaffHired(DE::VQStaffType::Busser1));
    // The hire ends as soon as the elapsed time reaches its length: 3599 of 3600 seconds still
    // counts as hired, 3600 does not.
    clock->working = 3600;
    EXPECT_FALSE(staff.IsStaffHired(DE::VQStaffType::Busser1));
    staff.HireStaffTemporariy(DE::VQStaffType::Barista2, 10, true, false);
    EXPECT_TRUE(staff.IsStaffHiredPermanantly(DE::VQStaffType::Barista2));
    EXPECT_EQ(staff.GetTemporaryHireTotalCount(DE::VQStaffType::Barista2), 0);
    // A staff type that was never hired reports -1 as its start day.
    EXPECT_EQ(staff.GetHiredStartDay(DE::VQStaffType::StockClerk1), -1);
}

TEST_F(CafeRecords, StaffUpgradeStopsAtTheTableMaximum) {
    auto tables = InstallTables();
    tables->maxLevels[DE::VQStaffType::Busser1] = 2;
    ArchiveCityDataStaff staff;
    staff.Load(File("stf"));
    staff.HireStaffPermanantly(DE::VQStaffType::Busser1, false);
    EXPECT_EQ(staff.UpgradeStaffLevelOf(DE::VQStaffType::Busser1, false), 2);
    EXPECT_TRUE(staff.IsStaffLevelMax(DE::VQStaffType::Busser1));
    // The level is already at the maximum of 2, so it stays there, and the requested save is
    // skipped because nothing changed.
    EXPECT_EQ(staff.UpgradeStaffLevelOf(DE::VQStaffType::Busser1, true), 2);
    EXPECT_FALSE(eng::FileUtil::Exists(File("stf")));
}

}  // namespace
}  // namespace cafe::test
