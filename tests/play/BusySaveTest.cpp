// The busy cafe the golden run plays, prepared and saved: a fresh program loads every record of
// it, and the game rebuilt from the folder is the same cafe. The crash script (tests/crash) starts
// from this folder: CAFE_KEEP_SAVE names a folder to copy it to.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "DayEndHands.h"
#include "PlayWorld.h"
#include "engine/core/Engine.h"
#include "engine/io/RecordWriter.h"
#include "game/data/archive/cafe/ArchiveCityDataWrapper.h"
#include "game/data/archive/player/ArchiveItems.h"
#include "game/data/archive/SaveDamageNotice.h"
#include "game/director/main/VQTaskMyGameMain.h"
#include "support/TempDir.h"

namespace cafe::test {
namespace {

namespace fs = std::filesystem;

TEST(BusySave, ThePreparedBusyCafeIsSavedWholeAndComesBackTheSame) {
    TempDir dir;
    ASSERT_TRUE(PlayWorld::Boot(dir.Path(), 20260302));
    ASSERT_TRUE(PlayWorld::PrepareBusyCafe());
    eng::RecordWriter::Flush();
    std::string why;
    EXPECT_TRUE(ReloadInAFreshProcess(why)) << why;
    const float money = PlayWorld::Items()->Money();
    const int task = PlayWorld::Cafe()->Task().GetCurrentWorkingTaskIndex();
    const size_t stocks = PlayWorld::Cafe()->StockEtc().GetAllStocks().Count();
    eng::Engine::Shutdown();
    if (const char* keep = std::getenv("CAFE_KEEP_SAVE"); keep && *keep) {
        std::error_code ec;
        fs::remove_all(keep, ec);
        fs::create_directories(keep, ec);
        for (const auto& e : fs::directory_iterator(dir.Path())) {
            const std::string name = e.path().filename().string();
            if (name.starts_with("abadata_") || name == "preferences.json")
                fs::copy_file(e.path(), fs::path(keep) / name, ec);
        }
        EXPECT_FALSE(ec) << ec.message();
    }

    SaveDamageNotice::Take();
    ASSERT_TRUE(PlayWorld::Boot(dir.Path(), 20260302));
    ASSERT_NE(PlayWorld::Director(), nullptr);
    EXPECT_TRUE(PlayWorld::Director()->IsCafePrepared());
    EXPECT_TRUE(SaveDamageNotice::Pending().empty());
    EXPECT_FLOAT_EQ(PlayWorld::Items()->Money(), money);
    EXPECT_EQ(PlayWorld::Cafe()->Task().GetCurrentWorkingTaskIndex(), task);
    EXPECT_EQ(PlayWorld::Cafe()->StockEtc().GetAllStocks().Count(), stocks);
    eng::Engine::Shutdown();
}

}  // namespace
}  // namespace cafe::test
