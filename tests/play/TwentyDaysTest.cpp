// Twenty days in a row of the real game, headless, at the cafe's own time speed, from the prepared
// busy cafe: once with the player restocking by phone each morning whatever the plates run low
// on, once with nobody restocking, so the plates empty and the customers leave with less. Each
// day the driver closes the cafe, reads the daily report and squares its money with the ledger
// to the cent; the night takes and gives no money.
//
// Too slow under the sanitizers: it runs on optimised builds (CI's release step runs it).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "DayDriver.h"
#include "DayEndHands.h"
#include "Ledger.h"
#include "PhoneHands.h"
#include "PlayWorld.h"
#include "PreparedSave.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/RecordWriter.h"
#include "game/data/archive/cafe/ArchiveCityDataWrapper.h"
#include "game/data/archive/framework/ArchiveManager.h"
#include "game/data/archive/framework/ArchivePaths.h"
#include "game/data/archive/player/ArchiveItems.h"
#include "game/data/static/VQStaticData.h"
#include "game/data/static/VQStaticDataInventoryItemInfoWrapper.h"
#include "support/TempDir.h"

namespace cafe::test {
namespace {

using VQType = VQInteractableType::VQType;

constexpr uint32_t kSeed = 20261227;
constexpr int kDays = 20;
// A stock is ordered once its plates hold less than this share of what they hold full.
constexpr float kRestockBelow = 0.5f;
// Boxes of one stock bought in a morning, at most.
constexpr int kMostBoxes = 2;

// Each stock the plates held on the first morning, with its plates' count and their room when full.
struct Shelved {
    int count = 0;
    int capacity = 0;
};
using Plates = std::map<std::pair<uint64_t, int>, VQType>;

// The plates' stock as the records keep it; an emptied plate still counts for what it held first.
std::map<VQType, Shelved> StockOnPlates(const Plates& firstMorning) {
    std::map<VQType, Shelved> out;
    ArchiveCityDataWrapper* cafe = PlayWorld::Cafe();
    const VQStaticDataInventoryItemInfoWrapper* inventory =
        VQStaticData::HasInstance() ? VQStaticData::Instance()->InventoryItemInfo() : nullptr;
    if (!cafe || !inventory) return out;
    for (const auto& [where, stock] : firstMorning) {
        const VQDataTypeInteractableInfo* shelf = cafe->StockEtc().StockOf(where.first);
        if (!shelf) continue;
        Shelved& s = out[stock];
        s.capacity += VQInteractableType::ContainableCountOf(inventory->GetSpaceTypeOf(stock));
        if (shelf->GetPlateStockType(where.second) == stock) s.count += shelf->GetPlateStockItemCount(where.second);
    }
    return out;
}

Plates PlatesWithStock() {
    Plates out;
    if (ArchiveCityDataWrapper* cafe = PlayWorld::Cafe())
        for (const auto& [id, shelf] : cafe->StockEtc().GetAllStocks())
            if (shelf)
                for (int plate = 0; plate < shelf->GetPlateCount(); ++plate)
                    if (shelf->GetPlateStockType(plate) != VQType::None)
                        out[{id, plate}] = shelf->GetPlateStockType(plate);
    return out;
}

class TwentyDaysTest : public ::testing::Test {
protected:
    void SetUp() override {
#ifndef NDEBUG
        GTEST_SKIP() << "twenty days take hours without optimisation; the release build runs them";
#endif
        errors = std::make_unique<eng::Log::Capture>(eng::LogLevel::Error);
        WritePreparedSave(dir.Path());
        ASSERT_TRUE(PlayWorld::Boot(dir.Path(), kSeed));
        ASSERT_TRUE(PlayWorld::PrepareBusyCafe());
        ASSERT_TRUE(TapAwayWelcomeCards()) << "the welcome cards never gave the player the controls";
        plates = PlatesWithStock();
        ASSERT_FALSE(plates.empty()) << "the busy cafe starts with stock on its plates";
    }
    void TearDown() override {
        eng::Engine::Shutdown();
        errors.reset();
    }

    // The save a previous session left, written through the records before the game starts.
    static void WritePreparedSave(const std::filesystem::path& folder) {
        eng::Engine::Reset();
        eng::Clock::SetUtcNow(eng::DateTime::FromParts(2026, 3, 1, 20, 0, 0));
        ArchivePaths::SetRoot(folder.string());
        auto* archive = eng::GameObject::Create("PreparedArchive")->AddComponent<ArchiveManager>();
        archive->Initialize();
        if (ArchiveCityDataWrapper* cafe = archive->CurrentCityData()) PreparedSave::Write(*cafe);
        eng::RecordWriter::Flush();
        eng::Engine::Shutdown();
    }

    // Every day squared by the driver; the money of each line follows from its books.
    void PlayTheDays(const DayDriver::Hands& hands) {
        DayDriver days;
        for (int day = 0; day < kDays; ++day) {
            SCOPED_TRACE("day " + std::to_string(day + 1));
            const float moneyAtStart = PlayWorld::Items()->Money();
            ResetMoneySpentOnStock();
            std::string why;
            ASSERT_TRUE(days.PlayDay(why, hands)) << why;
            const DayLine& line = days.Lines().back();
            EXPECT_NEAR(line.money,
                        moneyAtStart + line.sales + line.tips + line.deliveries + line.rewards - line.stockBought, 0.005f);
            EXPECT_NEAR(line.stockBought, MoneySpentOnStock(), 0.005) << "the ledger's stock bought is what the cart showed";
            boxesBought += line.stockBought > 0 ? 1 : 0;
            sales.push_back(line.sales);
        }
        EXPECT_TRUE(errors->Texts().empty()) << errors->Texts().front();
    }

    TempDir dir;
    std::unique_ptr<eng::Log::Capture> errors;
    Plates plates;
    int boxesBought = 0;
    std::vector<float> sales;
};

TEST_F(TwentyDaysTest, TwentyDaysRestockedEachMorningSquareWithTheirBooks) {
    const Plates firstMorning = plates;
    int ordered = 0;
    PlayTheDays([&firstMorning, &ordered](std::string& why) {
        const VQStaticDataInventoryItemInfoWrapper* inventory = VQStaticData::Instance()->InventoryItemInfo();
        // One line a morning of what the plates hold and how many boxes still wait, so a run whose
        // stock stops reaching the plates shows where.
        std::string morning = "morning stock:";
        const std::map<VQType, Shelved> onPlates = StockOnPlates(firstMorning);
        for (const auto& [stock, shelved] : onPlates)
            morning += " " + std::to_string(int(stock)) + " " + std::to_string(shelved.count) + "/" +
                       std::to_string(shelved.capacity);
        if (ArchiveCityDataWrapper* cafe = PlayWorld::Cafe())
            morning += ", boxes " + std::to_string(cafe->StockContainerBox().GetAllStocks().Count());
        std::printf("%s\n", morning.c_str());
        for (const auto& [stock, shelved] : onPlates) {
            if (float(shelved.count) >= kRestockBelow * float(shelved.capacity)) continue;
            const auto* row = inventory ? inventory->InventoryInfoItemOf(stock) : nullptr;
            const int perBox = row ? VQInteractableType::ContainableCountOf(row->SpaceType) : 0;
            if (perBox <= 0) continue;
            const int boxes = std::clamp((shelved.capacity - shelved.count) / perBox, 1, kMostBoxes);
            if (!OrderStock(stock, boxes, why)) return false;
            ++ordered;
        }
        return CloseTheOrderApp(why);
    });
    EXPECT_GT(ordered, 0) << "the plates never ran low enough to restock";
    EXPECT_GT(boxesBought, 0);
}

TEST_F(TwentyDaysTest, TwentyDaysWithNobodyRestockingSquareWithTheirBooks) {
    PlayTheDays({});
    EXPECT_EQ(boxesBought, 0);
    ASSERT_EQ(sales.size(), size_t(kDays));
    EXPECT_LT(sales.back(), sales.front()) << "with nothing restocked the last day sells less than the first";
}

}  // namespace
}  // namespace cafe::test
