/*
 * Checks that save records lose nothing between memory and disk. Most tests go through RoundTrip,
 * which fills a record, saves it, loads it into a second object and saves that over the same file,
 * expecting identical bytes. Comparing files covers stored fields without naming each one, while
 * the optional check function looks at values where equal bytes alone would not prove enough. The
 * last two tests leave files aside and drive the stored form of a single object directly, for its
 * size and its nesting limit.
 */
#include <gtest/gtest.h>

#include <functional>

#include "ArchiveTestSupport.h"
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

namespace cafe::test {
namespace {

using VQType = VQInteractableType::VQType;
using VQRecipeType = VQInteractableType::VQRecipeType;
using DE = DescriptorElement;

// Adds the RoundTrip helper to the archive fixture, whose File function turns a short name into a
// path for the test.
class RecordRoundTrip : public ArchiveTest {
protected:
    // Fills a record, saves it, loads it into a fresh one, checks it and saves that one again:
    // the second file must be the first byte for byte.
    template <class R>
    void RoundTrip(const std::string& name, std::function<void(R&)> fill,
                   std::function<void(R&)> check = {}) {
        SCOPED_TRACE(name);
        R first;
        // No file exists yet, so this returns false and the result is ignored. The call is still
        // needed, as Save fails on a record that has no path.
        first.Load(File(name));
        fill(first);
        // A failed ASSERT leaves only this helper, not the test that called it, so the records
        // after it are still tried.
        ASSERT_TRUE(first.Save());
        // Must be read before the second Save, which overwrites the same file.
        const Bytes written = ReadBytes(File(name));
        R second;
        ASSERT_TRUE(second.Load(File(name)));
        // A field that Save leaves out would make both files equal and go unnoticed by the byte
        // comparison. Only a check of the loaded value can catch that.
        if (check) check(second);
        ASSERT_TRUE(second.Save());
        EXPECT_EQ(ReadBytes(File(name)), written);
    }
};

TEST_F(RecordRoundTrip, PlayerRecords) {
    RoundTrip<ArchiveAppInfo>(
        "appinfo",
        [](ArchiveAppInfo& r) {
            // The last character takes two bytes in UTF-8, so the text has three characters but
            // four bytes. A length stored in characters would cut it.
            r.AppVersion = "2.\xC3\xA9";
            r.TotalSecondsSinceAppInstall = 12.5f;
        },
        [](ArchiveAppInfo& r) {
            EXPECT_EQ(r.AppVersion, "2.\xC3\xA9");
            EXPECT_EQ(r.TotalSecondsSinceAppInstall, 12.5f);
        });
    RoundTrip<ArchiveItems>("it", [](ArchiveItems& r) {
        r.SetMoney(99.99f);
        r.SetEnergy(3);
        // A negative count has to come back as it is: RoundTrip asserts that Load returns true, so
        // a range check on this value would fail here.
        r.SetItemSpeedUpCount(-2);
    });
    RoundTrip<ArchiveOption>(
        "op",
        [](ArchiveOption& r) {
            // Music is on by default, so only false can show that the flag was really read from
            // the file.
            r.SetMusic(false);
            r.SetSensitivity(0.25f);
            r.SetQualityLevelIndex(2);
            r.SetQualityLevelOverriden(true);
        },
        [](ArchiveOption& r) {
            EXPECT_FALSE(r.Music());
            EXPECT_EQ(r.QualityLevelIndex(), 2);
            EXPECT_TRUE(r.QualityLevelOverriden());
        });
    RoundTrip<ArchiveStatus>("s", [](ArchiveStatus& r) {
        r.AddLevelFailCount(4);
        r.TotalCheckoutCount = 2;
    });
    RoundTrip<ArchiveTutorial>(
        "tt",
        [](ArchiveTutorial& r) {
            // Covers both forms of the key, with two numbers and with one. Each must be found
            // again by the same form, and the level count lives in a map of its own.
            r.AddTutorialShowCountForTutorialID(3, 15, 1);
            r.AddTutorialShowCountForTutorialID(41, 2);
            r.AddTutorialLevelShownCount(0, 1);
        },
        [](ArchiveTutorial& r) {
            EXPECT_EQ(r.GetTutorialShowCountForTutorialID(3, 15), 1);
            EXPECT_EQ(r.GetTutorialShowCountForTutorialID(41), 2);
        });
    RoundTrip<ArchiveLevelLog>("ll", [](ArchiveLevelLog& r) {
        r.AddLevelStartLog(1, 1);
        r.AddLevelCompleteFailLog(2, 3);
    });
    // The time comes from the clock during the fill. The second file matches only if the loaded
    // time is written back and not taken afresh.
    RoundTrip<ArchiveMapStatus>("maps_1", [](ArchiveMapStatus& r) { r.SaveLastActiveTimeToNow(); });
}

TEST_F(RecordRoundTrip, TemplateRecords) {
    // With an empty fill, the file holds the record just as Load leaves it when there is nothing
    // to read.
    RoundTrip<ArchiveEquipments>("eq", [](ArchiveEquipments&) {});
    RoundTrip<ArchiveUnlockStatus>("us", [](ArchiveUnlockStatus&) {});
    RoundTrip<ArchiveLevelClearStatus>(
        "lc",
        [](ArchiveLevelClearStatus& r) {
            r.UnlockLevel(3);
            // Level 2 gets both a cleared wave and a reward flag for another wave. The check reads
            // both back, so neither may overwrite the other.
            r.SetWaveCleared(2, 4);
            r.SetWaveRewardStatus(2, 1, true);
        },
        [](ArchiveLevelClearStatus& r) {
            EXPECT_TRUE(r.GetWaveRewardStatus(2, 1));
            EXPECT_EQ(r.GetClearedWaveIndex(2), 4);
        });
    RoundTrip<ArchiveLifeHeart>("lh", [](ArchiveLifeHeart& r) { r.AddRemainedHeart(5, true); });
    RoundTrip<ArchiveCharacters>("ch", [](ArchiveCharacters& r) {
        r.AddCharacter(DE::VQCharacterType::PlayerCharacter1, 1);
        r.UnlockCharacter(DE::VQCharacterType::PlayerCharacter1);
    });
    RoundTrip<ArchiveBoosterStatus>("bs", [](ArchiveBoosterStatus& r) {
        r.UnlockSpecialItem(DE::VQSpecialItemType::MoveVehicleByCrane);
        r.AddSpecialItemCount(DE::VQSpecialItemType::EmptyValetSpace, 2);
    });
    RoundTrip<ArchiveNotification>("no", [](ArchiveNotification& r) { r.SetDirty(7, true); });
    RoundTrip<ArchiveRVStatus>("rv", [](ArchiveRVStatus& r) { r._RecalculateDatePerDay(); });
    RoundTrip<ArchiveSpecialMission>(
        "sm", [](ArchiveSpecialMission& r) { r.SpecialMissionTimeAttackAddPlayCount(1, 2); });
}

TEST_F(RecordRoundTrip, CafeRecords) {
    // The trailing false in these setters holds back their own save, which leaves the writing to
    // RoundTrip after the whole fill is done.
    RoundTrip<ArchiveCityDataGlobal>("gd", [](ArchiveCityDataGlobal& r) {
        r.SetHoldingContainerBox(1005, false);
        r.SetCafeOpened(true, false);
        r.SetCurrentCafeSectionLevel(2, false);
        r.CafeService_SetOpened(DE::VQCafeServiceType::DriveThru, false);
        r.AddProvidedDefaultStockCount(VQType(10101), 4, false);
        r.CashierDesk_SetOpened(VQType(11), false);
    });
    RoundTrip<ArchiveCityDataExpansionPack>("expp", [](ArchiveCityDataExpansionPack& r) {
        r.PurchaseExpansionPack(DE::VQOrderAppServiceType::StaffPack, false);
    });
    RoundTrip<ArchiveCityDataOrder>(
        "or",
        [](ArchiveCityDataOrder& r) {
            auto o = std::make_shared<VQDataTypeOrderInfo>();
            o->OrderID = 1001;
            o->OrderItems = {VQType(10101), VQType(10102)};
            o->DeliveryDuration = 30;
            // A reserved field is still part of the stored form. It gets a value other than zero,
            // since a load that skipped it would otherwise go unseen.
            o->Reserved2 = 7;
            r.AddNewOrder(o, false);
        },
        [](ArchiveCityDataOrder& r) {
            // Stops before the null pointer would be used. It returns from this lambda only, so
            // RoundTrip goes on to the second save.
            ASSERT_NE(r.OrderOf(1001), nullptr);
            EXPECT_EQ(r.OrderOf(1001)->Reserved2, 7);
        });
    RoundTrip<ArchiveCityDataDeliveryItems>("deli", [](ArchiveCityDataDeliveryItems& r) {
        auto d = std::make_shared<VQDataTypeDeliveryOrderInfo>();
        d->OrderID = 1001;
        d->OrderedDessertRecipes = {VQRecipeType(1001)};
        d->DeliveryFee = 2.5f;
        // If Load skipped this slot, the second save would write 0 where the first wrote 9, and
        // the byte comparison would fail.
        d->_reserved[4] = 9;
        r.AddItem(d, false);
    });
    RoundTrip<ArchiveCityDataMenuPrice>("mpr", [](ArchiveCityDataMenuPrice& r) {
        r.AcquireMenu(VQRecipeType(1001), false);
        r.SetPriceOf(VQRecipeType(1001), 5, false);
        r.AddPaidEnergyOf(VQRecipeType(1001), 3, false);
    });
    RoundTrip<ArchiveCityDataDailyReport>(
        "dailyr",
        [](ArchiveCityDataDailyReport& r) {
            r.AddCustomerCount(false);
            r.AddCustomerCarCount(false);
            r.AddIncomeForSales(VQRecipeType(1001), 3.5f, false);
            r.AddExpenseForOrderedInventory(VQType(10101), 12, false);
            r.AddExpenseForUpgradeStaff(DE::VQStaffType::Barista1, 2, 40, false);
            r.AddExpenseForOpenService(DE::VQCafeServiceType::Delivery, 100, false);
            // Two recipes go into one entry, so the check expects one overpaid time whose menu
            // list has two elements.
            r.AddChangeOverpaidInfo({VQRecipeType(1001), VQRecipeType(1002)}, DE::VQCustomerType::Customer1,
                                    0.5f, false);
        },
        [](ArchiveCityDataDailyReport& r) {
            // The expenses are 12 for inventory, 40 for staff and 100 for the service, together
            // 152. The sale of 3.5 is income and stays out of the sum.
            EXPECT_EQ(r.GetTotalExpense(), 152.f);
            ASSERT_EQ(r.GetTotalChangeOverpaidTimes(), 1);
            EXPECT_EQ(r.GetAllOverpaidInfo()[0].PurchaseMenus.size(), 2u);
        });
    RoundTrip<ArchiveCityDataStaff>("stf", [](ArchiveCityDataStaff& r) {
        r.HireStaffPermanantly(DE::VQStaffType::StockClerk1, false);
        r.HireStaffTemporariy(DE::VQStaffType::Busser1, 3600, true, false);
        r.Barista_SetWorkingCashierDesk(DE::VQStaffType::Barista1, VQType(11), false);
    });
    RoundTrip<ArchiveCityDataSkin>(
        "skn",
        [](ArchiveCityDataSkin& r) {
            r.AddRetainedSkinType(DE::VQSkinType::Cafe2, false);
            r.SetCurrentSkin(DE::VQSkinKind::Cafe, DE::VQSkinType::Cafe2, false);
            r.AddRVWatchingCount(DE::VQSkinType::Cafe3, 2, false);
            // The event starts at the present clock time, so its start differs from run to run and
            // can be checked only by comparing the two files.
            r.SpecialSkinEvent_RegisterNewEvent(DE::VQSkinType::Cafe4, 30, 5, eng::Clock::UtcNow(), 600,
                                                false);
            // Names another skin than the registered event. The event for Cafe4 therefore stays
            // current, and the check expects to find it after the load.
            r.SpecialSkinEvent_SetEventCompleted(DE::VQSkinType::Cafe5, false);
        },
        [](ArchiveCityDataSkin& r) { EXPECT_NE(r.SpecialSkinEvent_GetCurrentEvent(), nullptr); });
    RoundTrip<ArchiveCityDataTipBox>("tip", [](ArchiveCityDataTipBox& r) {
        r.AddTip(VQType(11), 1.5f, false);
        // Puts desk 11 in the collected state while desk 12 keeps an open tip, so the file holds
        // one entry of each kind.
        r.ResetTipAsCollected(VQType(11), true, 3, 100, false);
        r.AddTip(VQType(12), 2, false);
    });
    RoundTrip<ArchiveCityDataTrashInTable>("tit", [](ArchiveCityDataTrashInTable& r) {
        auto t = std::make_shared<ArchiveCityDataTrashData>();
        // Table and chair are given twice, here in the data and again as the key in SetTrashInfo.
        // The two must agree for the entry to describe the place it is filed under.
        t->TableID = 1010;
        t->ChairIndex = 1;
        t->Trashes = {VQType(1), VQType(2)};
        t->CashTip = 0.75f;
        r.SetTrashInfo(1010, 1, t, false);
    });
    RoundTrip<ArchiveCityDataStockInCustomer>("sic", [](ArchiveCityDataStockInCustomer& r) {
        // Two customers with different stocks give the outer map two entries, each with an inner
        // map of its own.
        r.AddStockOfCustomer(1001, VQType(10101), 2, false);
        r.AddStockOfCustomer(1002, VQType(10102), 1, false);
    });
}

TEST_F(RecordRoundTrip, StocksKeepObjectsPlatesAndDeskLinksInOrder) {
    RoundTrip<ArchiveCityDataStocks>(
        "st",
        [](ArchiveCityDataStocks& r) {
            // The shelf has the higher ID but is added before the box. A container sorted by ID
            // would return 1001 first and fail the order check below.
            auto shelf = std::make_shared<VQDataTypeInteractableInfo>();
            shelf->ItemID = 1002;
            shelf->SelfType = VQType(20001);
            shelf->RotationType = VQInteractableType::VQRotationType::Rotation90;
            shelf->SetPosition({1, 2, 3});
            shelf->SetRotation(eng::Math::Euler(0, 90, 0));
            shelf->SetLocalScale({1, 1, 1});
            // Both plates are added but only plate 1 receives stock, so an empty plate and a
            // filled one are stored side by side.
            for (int p = 0; p < 2; ++p) {
                auto plate = std::make_shared<VQDataTypeInteractableInfo>();
                plate->SelfType = VQType(30001 + p);
                shelf->AddNewPlateItemInfo(p, plate);
            }
            // Three IDs in a known order: index 2 of plate 1 must be 2003 after the load.
            for (uint64_t id : {2001u, 2002u, 2003u})
                shelf->PushPlateStockItemID(1, id);
            auto box = std::make_shared<VQDataTypeInteractableInfo>();
            box->ItemID = 1001;
            box->SelfType = VQType(60101);
            box->PushChildID(5);
            r.AddNewStock(shelf, false);
            r.AddNewStock(box, false);
            // No stock with ID 3000 is added, so the desk links must survive without an object to
            // belong to.
            r.BeverageMachine_AddConnectedCashierDesk(3000, VQType(11), false);
            r.BeverageMachine_AddConnectedCashierDesk(3000, VQType(12), false);
        },
        [](ArchiveCityDataStocks& r) {
            std::vector<uint64_t> order;
            for (const auto& [id, info] : r.GetAllStocks())
                order.push_back(id);
            EXPECT_EQ(order, (std::vector<uint64_t>{1002, 1001}));
            const VQDataTypeInteractableInfo* shelf = r.StockOf(1002);
            ASSERT_NE(shelf, nullptr);
            EXPECT_EQ(shelf->GetPlateSelfType(1), VQType(30002));
            EXPECT_EQ(shelf->GetPlateStockItemCount(1), 3);
            EXPECT_EQ(shelf->GetPlateStockItemIDOf(1, 2), 2003u);
            EXPECT_EQ(shelf->Position(), eng::Vector3(1, 2, 3));
            // The same orientation, whatever the sign of the quaternion.
            EXPECT_NEAR(std::abs(eng::Math::Dot(shelf->Rotation(), eng::Math::Euler(0, 90, 0))), 1.f, 1e-5f);
            // Desks 11 and 12 were linked to the same machine by separate calls, so the second
            // call must add to the first and not replace it.
            const auto* desks = r.BeverageMachine_GetAllWorkingCashierDesk(3000);
            ASSERT_NE(desks, nullptr);
            EXPECT_EQ(desks->Count(), 2u);
        });
}

// The smallest stored size is what lets a load refuse a count that cannot fit the bytes left. If
// the constant were larger than a real empty object, valid files would be refused, so a new stored
// field has to change both.
TEST_F(RecordRoundTrip, ObjectRecordWithoutChildrenTakes86Bytes) {
    VQDataTypeInteractableInfo info;
    eng::BinaryWriter w;
    info.OnSave(w);
    EXPECT_EQ(w.Size(), VQDataTypeInteractableInfo::kMinStoredSize);
    info.PushChildID(1);
    auto plate = std::make_shared<VQDataTypeInteractableInfo>();
    info.AddNewPlateItemInfo(0, plate);
    eng::BinaryWriter w2;
    info.OnSave(w2);
    // A child adds its 8-byte ID. A plate adds 4 bytes plus a whole nested object of 86, which
    // brings the total to 184.
    EXPECT_EQ(w2.Size(), 86u + 8u + 4u + 86u);
}

// Builds an object with a plate that has a plate itself, one level more than a shelf needs. OnSave
// writes it without complaint; the limit is applied by OnLoad, which keeps the depth of its
// recursion from being set by the file.
TEST_F(RecordRoundTrip, PlatesNestedDeeperThanTheGameWritesFailTheLoad) {
    VQDataTypeInteractableInfo top;
    auto plate = std::make_shared<VQDataTypeInteractableInfo>();
    plate->AddNewPlateItemInfo(0, std::make_shared<VQDataTypeInteractableInfo>());
    top.AddNewPlateItemInfo(0, plate);
    eng::BinaryWriter w;
    top.OnSave(w);
    // OnSave and OnLoad deal with the bare object, so there is no signature or version to skip
    // here.
    eng::BinaryReader r(w.Bytes());
    VQDataTypeInteractableInfo back;
    EXPECT_FALSE(back.OnLoad(r));
    // The reader must be marked as failed too, not just the return value, so that whatever reads
    // on from it also sees the failure.
    EXPECT_TRUE(r.Failed());
}

}  // namespace
}  // namespace cafe::test
