// Several days in a row of the real game, headless, from a prepared save made a busy cafe: the
// scripted player opens it at its sign where it is closed, customers come and the baristas serve
// them, the clock runs to closing, the player's taps on the close-cafe dialog and the daily report
// end the day with its money squared against the books, and the next morning rebuilds the cafe
// from what the last day saved.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>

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

template <>
struct eng::Designer<struct MultiDayRunTag> {
    static void TapSign(cafe::VQPfCharacterPlayer& p, cafe::VQPfInteractableObjectBase* sign) {
        p._OnHandleTapObjectSignBoardOpen(sign);
    }
};

namespace cafe::test {
namespace {

constexpr uint32_t kSeed = 20261227;
// Twenty game minutes a second: a day of the shipped hours takes under a minute of frames, and
// customers still come and are served. The cafe's own time speed, never the time scale.
constexpr float kTestTimeSpeed = 1200.f;

class MultiDayRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        errors = std::make_unique<eng::Log::Capture>(eng::LogLevel::Error);
        WritePreparedSave(dir.Path());
        ASSERT_TRUE(PlayWorld::Boot(dir.Path(), kSeed));
        // Staffed, stocked and serving, rebuilt the way a day's end rebuilds it.
        ASSERT_TRUE(PlayWorld::PrepareBusyCafe());
        director = PlayWorld::Director();
        if (VQStaticData::HasInstance()) {
            if (const VQStaticDataCafeOption* option = VQStaticData::Instance()->CafeOption())
                const_cast<VQStaticDataCafeOption*>(option)->TimeSpeedForCafe = kTestTimeSpeed;
        }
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
    ASSERT_NE(director.Get(), nullptr);
    constexpr int kDays = 3;
    const float moneyAtFirstMorning = Items().Money();

    for (int day = 0; day < kDays; ++day) {
        SCOPED_TRACE("day " + std::to_string(day + 1));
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
        VQPfCharacterPlayer* player = director->MainCharacter();
        ASSERT_NE(player, nullptr);
        VQPfSignBoardOpen* sign = director->City() && director->City()->Cafe() ? director->City()->Cafe()->OpenSign()
                                                                               : nullptr;
        ASSERT_NE(sign, nullptr);
        if (!Cafe()->GlobalData().IsCafeOpened()) eng::Designer<MultiDayRunTag>::TapSign(*player, sign);
        EXPECT_TRUE(Cafe()->GlobalData().IsCafeOpened());

        // The player's hands end the day: the close-cafe button at closing time, the report read
        // with the day's money squared against its books, then the next-day button.
        Ledger ledger;
        ledger.Open();
        std::string why;
        ASSERT_TRUE(CloseTheCafeAtClosingTime(why)) << why;
        EXPECT_TRUE(Clock()->IsTimeCafeClosed());
        EXPECT_FALSE(Cafe()->GlobalData().IsCafeOpened());
        if (day == 0) {
            // The order left pending lands as boxes during the first day.
            EXPECT_TRUE(Cafe()->Order().GetAllPendingOrders().empty());
        }
        ASSERT_TRUE(ReadTheDailyReport(why, &ledger)) << why << "\n" << ledger.Text();
        ledger.Close();
        const float moneyAtClose = Items().Money();
        EXPECT_GE(moneyAtClose, moneyAtStart);
        // The night: the records wait at the next morning, and the report's stars come as energy.
        ASSERT_TRUE(StartDayTwo(why)) << why;
        director = PlayWorld::Director();
        ASSERT_NE(director.Get(), nullptr);
        EXPECT_EQ(Clock()->GetCurrentDay(), dayNumber + 1);
        EXPECT_EQ(Items().Energy(), energyAtStart + LastDailyReportSeen().stars);
        // The night neither takes nor gives money.
        EXPECT_FLOAT_EQ(Items().Money(), moneyAtClose);
        EXPECT_FALSE(Cafe()->GlobalData().IsCafeOpened());
    }
    EXPECT_EQ(WorldBoxes(), SavedBoxes(*Cafe()));
    EXPECT_GT(Items().Money(), moneyAtFirstMorning) << "customers came and paid the barista";
    EXPECT_TRUE(errors->Texts().empty()) << errors->Texts().front();
    std::string why;
    EXPECT_TRUE(ReloadInAFreshProcess(why)) << why;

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
