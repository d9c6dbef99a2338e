/*
 * Builds one table whose rows each pair a factory for a record type with an optional filler and a
 * rule for comparing re-saved bytes. A caller picks a row by index, calls make for a fresh record
 * and, if fill is set, may hand it that same record. The fuzzers take their first byte modulo the
 * number of rows, now 33, so byte 19 and byte 52 both reach ArchiveCityDataStocks. Adding,
 * removing or moving a row therefore changes which record some existing inputs reach.
 */
#pragma once
// Every record the record fuzzer feeds, in the order its first input byte picks them, with a
// filler that gives the record's maps and lists a few entries. The corpus tool saves each record
// empty and filled so that the fuzzer starts from files that pass the signatures.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Math.h"
#include "game/data/archive/cafe/ArchiveCityDataWrapper.h"
#include "game/data/archive/player/ArchiveAppInfo.h"
#include "game/data/archive/player/ArchiveBoosterStatus.h"
#include "game/data/archive/player/ArchiveCharacters.h"
#include "game/data/archive/player/ArchiveEquipments.h"
#include "game/data/archive/player/ArchiveItems.h"
#include "game/data/archive/player/ArchiveLevelClearStatus.h"
#include "game/data/archive/player/ArchiveLevelLog.h"
#include "game/data/archive/player/ArchiveLifeHeart.h"
#include "game/data/archive/player/ArchiveMapStatus.h"
#include "game/data/archive/player/ArchiveNotification.h"
#include "game/data/archive/player/ArchiveOption.h"
#include "game/data/archive/player/ArchiveRVStatus.h"
#include "game/data/archive/player/ArchiveSpecialMission.h"
#include "game/data/archive/player/ArchiveStatus.h"
#include "game/data/archive/player/ArchiveTutorial.h"
#include "game/data/archive/player/ArchiveUnlockStatus.h"
#include "game/core/flow/VirtualLevels.h"
#include "game/data/archive/player/ArchiveAppInfo.h"
#include "game/data/archive/player/ArchiveBoosterStatus.h"
#include "game/data/archive/player/ArchiveCharacters.h"
#include "game/data/archive/cafe/ArchiveCityDataWrapper.h"
#include "game/data/archive/player/ArchiveEquipments.h"
#include "game/data/archive/player/ArchiveItems.h"
#include "game/data/archive/player/ArchiveLevelClearStatus.h"
#include "game/data/archive/player/ArchiveLevelLog.h"
#include "game/data/archive/player/ArchiveLifeHeart.h"
#include "game/data/archive/player/ArchiveMapStatus.h"
#include "game/data/archive/player/ArchiveNotification.h"
#include "game/data/archive/player/ArchiveOption.h"
#include "game/data/archive/player/ArchiveRVStatus.h"
#include "game/data/archive/player/ArchiveSpecialMission.h"
#include "game/data/archive/player/ArchiveStatus.h"
#include "game/data/archive/player/ArchiveTutorial.h"
#include "game/data/archive/player/ArchiveUnlockStatus.h"

namespace cafe::fuzz {

struct RecordKind {
    // Gives the caller sole ownership of a new record. The fuzzers call it again before a second
    // load, so nothing left by the first load can hide a value that was not saved.
    std::function<std::unique_ptr<FileArchiveBase>()> make;
    // Null when the empty record is all there is to it.
    std::function<void(FileArchiveBase&)> fill;
    // False for records holding object rotations: they are kept as quaternions and stored as Euler
    // angles through single-precision degree factors, so each load and save may move an angle's
    // last bit.
    bool exactResave = true;
};

// Makes a row for R, which must derive from FileArchiveBase and have a default constructor.
// Callers name R outright, which lets a plain lambda convert to the std::function parameter; R
// could not be deduced from a lambda.
template <class R>
RecordKind Kind(std::function<void(R&)> fill = nullptr, bool exactResave = true) {
    RecordKind kind;
    kind.make = [] { return std::make_unique<R>(); };
    // The cast is unchecked, so a row's fill may only be given a record from the same row's make.
    // Without the test, a row with no filler would get a wrapper that is not null yet throws
    // std::bad_function_call when run, and callers could no longer tell by a null fill that there
    // is nothing to add.
    if (fill) kind.fill = [fill](FileArchiveBase& r) { fill(static_cast<R&>(r)); };
    kind.exactResave = exactResave;
    return kind;
}

// Builds the table on the first call and returns the same one afterwards, so references to its
// rows stay valid until static objects are destroyed at exit. Fillers are only stored here; they
// run when a caller invokes fill.
inline const std::vector<RecordKind>& RecordKinds() {
    using VQType = VQInteractableType::VQType;
    using VQRecipeType = VQInteractableType::VQRecipeType;
    using DE = DescriptorElement;
    static const std::vector<RecordKind> all = {
        Kind<ArchiveAppInfo>([](ArchiveAppInfo& r) {
            r.InstallDate = eng::DateTime::FromParts(2024, 1, 2, 3, 4, 5, 0, eng::DateTimeKind::Utc);
            // The last two bytes are the UTF-8 form of one accented letter, so this text has five
            // characters but six bytes, and a length counted in characters would come out wrong.
            r.AppVersion = "1.0.\xC3\xA9";
            // 12.5 is 8 + 4 + 0.5, which a float holds exactly, so no rounding is involved; the
            // other fractions used in the fillers, such as 0.25 and 0.75, are exact as well.
            r.TotalSecondsSinceAppInstall = 12.5f;
        }),
        Kind<ArchiveItems>([](ArchiveItems& r) {
            r.SetMoney(350);
            r.SetEnergy(120);
            r.SetItemSpeedUpCount(1);
        }),
        Kind<ArchiveOption>([](ArchiveOption& r) {
            r.SetMusic(false);
            r.SetSensitivity(0.25f);
            r.SetQualityLevelIndex(2);
        }),
        Kind<ArchiveStatus>([](ArchiveStatus& r) {
            r.CurrentCity = DE::VQCityType::City1;
            r.TotalCheckoutCount = 4;
        }),
        Kind<ArchiveTutorial>([](ArchiveTutorial& r) {
            r.AddTutorialShowCountForTutorialID(3, 15, 1);
            r.AddTutorialShowCountForTutorialID(41, 2);
            r.AddTutorialLevelShownCount(0, 1);
        }),
        Kind<ArchiveLevelLog>([](ArchiveLevelLog& r) {
            r.AddLevelStartLog(1, 1);
            r.AddLevelCompleteFailLog(2, 3);
        }),
        Kind<ArchiveMapStatus>([](ArchiveMapStatus& r) { r.SaveLastActiveTimeToNow(); }),
        Kind<ArchiveEquipments>(),
        Kind<ArchiveUnlockStatus>(),
        Kind<ArchiveLevelClearStatus>([](ArchiveLevelClearStatus& r) {
            r.UnlockLevel(3);
            r.SetWaveCleared(2, 4);
            r.SetWaveRewardStatus(2, 1, true);
        }),
        Kind<ArchiveLifeHeart>([](ArchiveLifeHeart& r) { r.AddRemainedHeart(5, false); }),
        Kind<ArchiveCharacters>([](ArchiveCharacters& r) {
            r.AddCharacter(DE::VQCharacterType::PlayerCharacter1, 1);
            r.UnlockCharacter(DE::VQCharacterType::PlayerCharacter1);
        }),
        Kind<ArchiveBoosterStatus>([](ArchiveBoosterStatus& r) {
            r.UnlockSpecialItem(DE::VQSpecialItemType::MoveVehicleByCrane);
            r.AddSpecialItemCount(DE::VQSpecialItemType::EmptyValetSpace, 2);
        }),
        Kind<ArchiveNotification>([](ArchiveNotification& r) { r.SetDirty(7, false); }),
        Kind<ArchiveRVStatus>(),
        Kind<ArchiveSpecialMission>(
            [](ArchiveSpecialMission& r) { r.SpecialMissionTimeAttackAddPlayCount(1, 2); }),
        Kind<ArchiveCityDataID>(),
        Kind<ArchiveCityDataGlobal>([](ArchiveCityDataGlobal& r) {
            r.SetHoldingContainerBox(1005, false);
            r.SetCafeOpened(true, false);
            r.CafeService_SetOpened(DE::VQCafeServiceType::DriveThru, false);
            r.AddProvidedDefaultStockCount(VQType(10101), 4, false);
            r.CashierDesk_SetOpened(VQType(11), false);
        }),
        Kind<ArchiveCityDataOrder>([](ArchiveCityDataOrder& r) {
            auto order = std::make_shared<VQDataTypeOrderInfo>();
            order->OrderID = 1001;
            order->OrderItems = {VQType(10101), VQType(10102)};
            order->DeliveryDuration = 30;
            r.AddNewOrder(order, false);
        }),
        Kind<ArchiveCityDataStocks>(
            [](ArchiveCityDataStocks& r) {
                auto shelf = std::make_shared<VQDataTypeInteractableInfo>();
                shelf->ItemID = 1002;
                shelf->SelfType = VQType(30101);
                shelf->SetPosition({1, 0, 3});
                // A quarter turn about y gives a quaternion with y and w both near 0.7071, a value
                // no float holds exactly. Turning that back into degrees can miss 90 by the last
                // bit, which is why this row passes false for exactResave at its end.
                shelf->SetRotation(eng::Math::Euler(0, 90, 0));
                shelf->SetLocalScale({1, 1, 1});
                auto plate = std::make_shared<VQDataTypeInteractableInfo>();
                // Only SelfType is set on the plate, and the box below gets no transform either,
                // so the row covers default values next to the shelf's explicit ones.
                plate->SelfType = VQType(70101);
                shelf->AddNewPlateItemInfo(0, plate);
                shelf->PushPlateStockItemID(0, 2001);
                auto box = std::make_shared<VQDataTypeInteractableInfo>();
                box->ItemID = 1001;
                box->SelfType = VQType(60101);
                box->PushChildID(5);
                r.AddNewStock(shelf, false);
                r.AddNewStock(box, false);
                r.BeverageMachine_AddConnectedCashierDesk(3000, VQType(11), false);
            },
            false),
        Kind<ArchiveCityDataMenuPrice>([](ArchiveCityDataMenuPrice& r) {
            // The three calls share recipe 1001, and it is acquired before a price and paid energy
            // are set for it.
            r.AcquireMenu(VQRecipeType(1001), false);
            r.SetPriceOf(VQRecipeType(1001), 5, false);
            r.AddPaidEnergyOf(VQRecipeType(1001), 3, false);
        }),
        Kind<ArchiveCityDataTrashInTable>([](ArchiveCityDataTrashInTable& r) {
            auto trash = std::make_shared<ArchiveCityDataTrashData>();
            trash->TableID = 1010;
            trash->ChairIndex = 1;
            trash->Trashes = {VQType(1), VQType(2)};
            trash->CashTip = 0.75f;
            // Table 1010 and chair 1 are given twice, in the object and as arguments; change both
            // together, or the object would contradict the place it is stored under.
            r.SetTrashInfo(1010, 1, trash, false);
        }),
        Kind<ArchiveCityDataStockInCustomer>([](ArchiveCityDataStockInCustomer& r) {
            r.AddStockOfCustomer(1001, VQType(10101), 2, false);
            r.AddStockOfCustomer(1002, VQType(10102), 1, false);
        }),
        Kind<ArchiveCityDataTask>(),
        Kind<ArchiveCityDataDayAndNight>([](ArchiveCityDataDayAndNight& r) {
            r.SetCurrentDay(3, false);
            // 32400 is 9 × 3600, nine hours' worth of seconds.
            r.SetElapsedSeconds(32400, false);
        }),
        Kind<ArchiveCityDataDailyReport>([](ArchiveCityDataDailyReport& r) {
            r.AddCustomerCount(false);
            r.AddIncomeForSales(VQRecipeType(1001), 3.5f, false);
            r.AddExpenseForOrderedInventory(VQType(10101), 12, false);
            r.AddExpenseForUpgradeStaff(DE::VQStaffType::Barista1, 2, 40, false);
            r.AddExpenseForOpenService(DE::VQCafeServiceType::Delivery, 100, false);
            r.AddChangeOverpaidInfo({VQRecipeType(1001), VQRecipeType(1002)}, DE::VQCustomerType::Customer1,
                                    0.5f, false);
        }),
        Kind<ArchiveCityDataStaff>([](ArchiveCityDataStaff& r) {
            r.HireStaffPermanantly(DE::VQStaffType::StockClerk1, false);
            r.HireStaffTemporariy(DE::VQStaffType::Busser1, 3600, true, false);
            r.Barista_SetWorkingCashierDesk(DE::VQStaffType::Barista1, VQType(11), false);
        }),
        Kind<ArchiveCityDataExpansionPack>([](ArchiveCityDataExpansionPack& r) {
            r.PurchaseExpansionPack(DE::VQOrderAppServiceType::StaffPack, false);
        }),
        Kind<ArchiveCityDataTipBox>([](ArchiveCityDataTipBox& r) {
            r.AddTip(VQType(11), 1.5f, false);
            // Comes after the tip for 11 and before the one for 12, so the record ends up with one
            // entry that was reset and one that still has its tip.
            r.ResetTipAsCollected(VQType(11), true, 3, 100, false);
            r.AddTip(VQType(12), 2, false);
        }),
        Kind<ArchiveCityDataDeliveryItems>([](ArchiveCityDataDeliveryItems& r) {
            auto item = std::make_shared<VQDataTypeDeliveryOrderInfo>();
            item->OrderID = 1001;
            item->OrderedDessertRecipes = {VQRecipeType(1001)};
            item->DeliveryFee = 2.5f;
            r.AddItem(item, false);
        }),
        Kind<VirtualLevels::ArchiveVirtualLevelOrder>([](VirtualLevels::ArchiveVirtualLevelOrder& r) {
            // Equals the length of the list set next, which is a permutation of 0 to 2; keep the
            // two in step when changing either.
            r.totalUsedRealLevelCount = 3;
            r.realLevelIndexOrder = {2, 0, 1};
        }),
        Kind<VirtualLevels::ArchiveVirtualLevelStatus>([](VirtualLevels::ArchiveVirtualLevelStatus& r) {
            r.lastClearedRealLevelIndex = 1;
            r.lastClearedVirtualLevelIndex = 4;
            r.currentIndexInLevelOrder = 2;
        }),
        Kind<ArchiveCityDataSkin>([](ArchiveCityDataSkin& r) {
            // Cafe2 is retained before it is made current. Cafe3 then gets just a watching count
            // and Cafe4 just an event, so the filler also names types it does not add as retained.
            r.AddRetainedSkinType(DE::VQSkinType::Cafe2, false);
            r.SetCurrentSkin(DE::VQSkinKind::Cafe, DE::VQSkinType::Cafe2, false);
            r.AddRVWatchingCount(DE::VQSkinType::Cafe3, 2, false);
            r.SpecialSkinEvent_RegisterNewEvent(
                DE::VQSkinType::Cafe4, 30, 5,
                eng::DateTime::FromParts(2024, 1, 2, 0, 0, 0, 0, eng::DateTimeKind::Utc), 600, false);
        }),
    };
    return all;
}

}  // namespace cafe::fuzz
