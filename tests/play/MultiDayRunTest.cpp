// Several days in a row of the real game, headless, at the cafe's own time speed, from a prepared
// save made a busy cafe: the day driver opens it at its sign, customers come and the baristas
// serve them, the clock runs to closing, the player's taps on the close-cafe dialog and the daily
// report end the day with its money squared against the books, and the next morning rebuilds the
// cafe from what the last day saved.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "DayDriver.h"
#include "DayEndHands.h"
#include "Ledger.h"
#include "PlayDriver.h"
#include "PlayWorld.h"
#include "PreparedSave.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Log.h"
#include "engine/io/RecordWriter.h"
#include "game/characters/player/VQPfCharacterPlayer.h"
#include "game/core/flow/GameState.h"
#include "game/core/hub/Managers.h"
#include "game/data/archive/cafe/ArchiveCityDataWrapper.h"
#include "game/data/archive/framework/ArchiveManager.h"
#include "game/data/archive/framework/ArchivePaths.h"
#include "game/data/static/VQStaticData.h"
#include "game/data/static/VQStaticDataCafeOption.h"
#include "game/director/main/VQTaskMyGameMain.h"
#include "game/world/city/VQPfCafe.h"
#include "game/world/city/VQPfCity.h"
#include "game/world/links/IVQPfNPCStaffBase.h"
#include "game/world/managers/VQGameManager.h"
#include "game/world/managers/VQGameManagerDayAndNight.h"
#include "game/world/managers/VQGameManagerStaff.h"
#include "game/world/objects/VQPfContainerBox.h"
#include "game/world/shelves/VQPfSignBoardOpen.h"
#include "support/TempDir.h"

namespace cafe::test {
namespace {

constexpr uint32_t kSeed = 20261227;

class MultiDayRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        errors = std::make_unique<eng::Log::Capture>(eng::LogLevel::Error);
        WritePreparedSave(dir.Path());
        ASSERT_TRUE(PlayWorld::Boot(dir.Path(), kSeed));
        // Staffed, stocked and serving, rebuilt the way a day's end rebuilds it.
        ASSERT_TRUE(PlayWorld::PrepareBusyCafe());
        director = PlayWorld::Director();
    }
    void TearDown() override {
        eng::Engine::Shutdown();
        errors.reset();
    }

    // The save a previous session left, written through the records before the game starts.
    static void WritePreparedSave(const std::filesystem::path& folder) {
        eng::Engine::Reset();
        // The evening before the morning the game starts on: the order placed then is due.
        eng::Clock::SetUtcNow(eng::DateTime::FromParts(2026, 3, 1, 20, 0, 0));
        ArchivePaths::SetRoot(folder.string());
        auto* go = eng::GameObject::Create("PreparedArchive");
        auto* archive = go->AddComponent<ArchiveManager>();
        archive->Initialize();
        if (ArchiveCityDataWrapper* cafe = archive->CurrentCityData()) PreparedSave::Write(*cafe);
        eng::RecordWriter::Flush();
        eng::Engine::Shutdown();
    }

    static ArchiveCityDataWrapper* Cafe() { return PlayWorld::Cafe(); }
    static ArchiveItems& Items() { return *PlayWorld::Items(); }
    static VQGameManagerDayAndNight* Clock() { return VQGameManager::Instance()->DayAndNight(); }

    static std::multiset<uint64_t> SavedBoxes(ArchiveCityDataWrapper& cafe) {
        std::multiset<uint64_t> out;
        for (const auto& [id, info] : cafe.StockContainerBox().GetAllStocks())
            out.insert(id);
        return out;
    }
    static std::multiset<uint64_t> WorldBoxes() {
        std::multiset<uint64_t> out;
        for (VQPfContainerBox* box : eng::FindObjectsOfType<VQPfContainerBox>())
            if (box->gameObject()->activeInHierarchy()) out.insert(box->ID());
        return out;
    }

    TempDir dir;
    std::unique_ptr<eng::Log::Capture> errors;
    eng::Ref<VQTaskMyGameMain> director;
};

TEST_F(MultiDayRunTest, ReloadingTheCafeBringsEverySavedBoxBackOnce) {
    ASSERT_FALSE(SavedBoxes(*Cafe()).empty()) << "the prepared save keeps a box";
    for (int reload = 0; reload < 2; ++reload) {
        SCOPED_TRACE("reload " + std::to_string(reload + 1));
        ASSERT_TRUE(PlayWorld::ReloadCafe());
        EXPECT_EQ(WorldBoxes(), SavedBoxes(*Cafe()));
    }
    EXPECT_TRUE(errors->Texts().empty()) << errors->Texts().front();
}

TEST_F(MultiDayRunTest, DaysFollowOneAnotherFromThePreparedSaveWithRecordsThatCarryOver) {
#ifndef NDEBUG
    GTEST_SKIP() << "whole days at the cafe's own speed take most of an hour without optimisation; "
                    "the release build runs them";
#endif
    ASSERT_NE(director.Get(), nullptr);
    constexpr int kDays = 2;
    const float moneyAtFirstMorning = Items().Money();
    DayDriver days;

    for (int day = 0; day < kDays; ++day) {
        SCOPED_TRACE("day " + std::to_string(day + 1));
        director = PlayWorld::Director();
        ASSERT_NE(director.Get(), nullptr);
        ASSERT_TRUE(director->IsCafePrepared());
        const int dayNumber = Clock()->GetCurrentDay();
        const float moneyAtStart = Items().Money();
        const int energyAtStart = Items().Energy();
        // Every saved box stands in the world once, and no box stands there without its record.
        EXPECT_EQ(WorldBoxes(), SavedBoxes(*Cafe()));
        // The hired barista is back at work once the staff have walked in.
        IVQPfNPCStaffBase* barista = nullptr;
        PlayDriver::RunUntil(
            [&barista] {
                barista = VQGameManager::Instance()->Staff()->FindStaff(PreparedSave::kBarista);
                return barista != nullptr;
            },
            6.f);
        ASSERT_NE(barista, nullptr);
        EXPECT_EQ(barista->HiringStatus(), IVQPfNPCStaffBase::VQHiringStatus::HiredPermanantly);
        ASSERT_TRUE(TapAwayWelcomeCards()) << "the welcome cards never gave the player the controls";

        // The driver opens the cafe at its sign, plays the day out at the cafe's own speed while
        // the barista serves, closes it, reads the report against the books and starts the next.
        std::string why;
        ASSERT_TRUE(days.PlayDay(why, [](std::string& why) {
            if (Cafe()->GlobalData().IsCafeOpened()) return true;
            why = "the cafe did not open at its sign";
            return false;
        })) << why;
        if (day == 0) {
            // The order left pending lands as boxes during the first day.
            EXPECT_TRUE(Cafe()->Order().GetAllPendingOrders().empty());
        }
        const DayLine& line = days.Lines().back();
        EXPECT_EQ(line.day, dayNumber);
        EXPECT_EQ(Clock()->GetCurrentDay(), dayNumber + 1);
        // The report's stars come as energy over the night, which takes and gives no money.
        EXPECT_EQ(line.energy, energyAtStart + line.stars);
        EXPECT_GE(line.money, moneyAtStart);
        EXPECT_NEAR(line.money, moneyAtStart + line.sales + line.tips + line.deliveries + line.rewards - line.stockBought - line.spent,
                    0.005f);
        EXPECT_FALSE(Cafe()->GlobalData().IsCafeOpened());
    }
    ASSERT_EQ(days.Lines().size(), size_t(kDays));
    EXPECT_EQ(WorldBoxes(), SavedBoxes(*Cafe()));
    EXPECT_GT(Items().Money(), moneyAtFirstMorning) << "customers came and paid the barista";
    EXPECT_TRUE(errors->Texts().empty()) << errors->Texts().front();
    std::string why;
    EXPECT_TRUE(ReloadInAFreshProcess(why)) << why;
    // scripts/old-save keeps this folder as the saved cafe every later build must load.
    if (const char* keep = std::getenv("CAFE_KEEP_SAVE"); keep && *keep) {
        eng::RecordWriter::Flush();
        std::error_code ec;
        std::filesystem::remove_all(keep, ec);
        std::filesystem::create_directories(keep, ec);
        for (const auto& e : std::filesystem::directory_iterator(dir.Path())) {
            const std::string name = e.path().filename().string();
            if (name.starts_with("abadata_") && !name.ends_with(FileArchiveBase::kBadSuffix))
                std::filesystem::copy_file(e.path(), std::filesystem::path(keep) / name, ec);
        }
        EXPECT_FALSE(ec) << ec.message();
    }

    // What the last day saved loads again in a fresh start of the game's records.
    eng::RecordWriter::Flush();
    const float money = Items().Money();
    const int energy = Items().Energy();
    const int dayNumber = Cafe()->DayAndNight().GetCurrentDay();
    const std::multiset<uint64_t> boxes = SavedBoxes(*Cafe());
    eng::Engine::Shutdown();
    eng::Engine::Reset();
    ArchivePaths::SetRoot(dir.Path().string());
    auto* fresh = eng::GameObject::Create("FreshArchive")->AddComponent<ArchiveManager>();
    fresh->Initialize();
    ArchiveCityDataWrapper* cafe = fresh->CurrentCityData();
    ASSERT_NE(cafe, nullptr);
    EXPECT_FLOAT_EQ(fresh->Items().Money(), money);
    EXPECT_EQ(fresh->Items().Energy(), energy);
    EXPECT_EQ(cafe->DayAndNight().GetCurrentDay(), dayNumber);
    EXPECT_EQ(SavedBoxes(*cafe), boxes);
    EXPECT_TRUE(cafe->Staff().IsStaffHiredPermanantly(PreparedSave::kBarista));
}

}  // namespace
}  // namespace cafe::test
