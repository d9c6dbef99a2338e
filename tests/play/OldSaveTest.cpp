// The saved cafe kept in tests/data/save-after-days (a few played days, written by an earlier
// build through scripts/old-save) must load in this build as it was saved: every record whole,
// the figures the records tool reads the same as when it was kept, nothing reset or written back
// at start, and the cafe rebuilt from it. A change to a record's layout fails here until the
// folder is written again on purpose.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "DayEndHands.h"
#include "PlayWorld.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/io/FileUtil.h"
#include "engine/io/RecordWriter.h"
#include "game/data/archive/cafe/ArchiveCityDataWrapper.h"
#include "game/data/archive/framework/ArchiveManager.h"
#include "game/data/archive/framework/ArchivePaths.h"
#include "game/data/archive/SaveDamageNotice.h"
#include "game/director/main/VQTaskMyGameMain.h"
#include "game/world/objects/VQPfContainerBox.h"
#include "support/TempDir.h"

namespace cafe::test {
namespace {

namespace fs = std::filesystem;

const fs::path& KeptSave() {
    static const fs::path folder = fs::path(CAFE_TEST_DATA_DIR) / "save-after-days";
    return folder;
}

std::map<std::string, std::string> Contents(const fs::path& dir) {
    std::map<std::string, std::string> out;
    for (const auto& e : fs::directory_iterator(dir)) {
        if (!e.path().filename().string().starts_with("abadata_")) continue;
        out[e.path().filename().string()] = eng::FileUtil::ReadAllText(e.path()).value_or("");
    }
    return out;
}

// The tool's closing figures ("money 1234.50", "day 4", ...) by name.
std::map<std::string, std::string> Figures(const std::string& toolOutput) {
    std::map<std::string, std::string> out;
    std::istringstream lines(toolOutput);
    for (std::string line; std::getline(lines, line);) {
        const size_t space = line.find(' ');
        if (space == std::string::npos || line.starts_with("ok ") || line.starts_with("failed ")) continue;
        out[line.substr(0, space)] = line.substr(space + 1);
    }
    return out;
}

class OldSaveTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(fs::is_directory(KeptSave())) << KeptSave();
        for (const auto& e : fs::directory_iterator(KeptSave()))
            fs::copy_file(e.path(), dir.Path() / e.path().filename());
        SaveDamageNotice::Take();
    }
    void TearDown() override {
        eng::Engine::Shutdown();
        SaveDamageNotice::Take();
    }
    TempDir dir;
};

TEST_F(OldSaveTest, TheKeptSaveLoadsWholeAndReadsAsWhenItWasKept) {
    std::string out;
    int status = -1;
    ASSERT_TRUE(RunProgram(RecordsReloadTool(), {dir.Path().string()}, out, status));
    EXPECT_EQ(status, 0) << out;
    const std::string expected =
        eng::FileUtil::ReadAllText(fs::path(CAFE_TEST_DATA_DIR) / "save-after-days.txt").value_or("");
    EXPECT_EQ(out, expected) << "a record's layout changed: run scripts/old-save to keep a new save on purpose";
    const auto figures = Figures(out);
    ASSERT_TRUE(figures.contains("day"));
    EXPECT_GT(std::stoi(figures.at("day")), 1) << "the kept save is from a played day";
}

TEST_F(OldSaveTest, TheGameStartsOnTheKeptSaveWithoutResettingOrRewritingAnyRecord) {
    const auto before = Contents(dir.Path());
    ASSERT_GT(before.size(), 30u);
    eng::Log::Capture warnings(eng::LogLevel::Warning);
    eng::Engine::Reset();
    ArchivePaths::SetRoot(dir.Path().string());
    auto* archive = eng::GameObject::Create("OldSaveArchive")->AddComponent<ArchiveManager>();
    archive->Initialize();
    eng::RecordWriter::Flush();
    EXPECT_TRUE(SaveDamageNotice::Pending().empty());
    EXPECT_EQ(Contents(dir.Path()), before);
    ArchiveCityDataWrapper* saved = archive->CurrentCityData();
    ASSERT_NE(saved, nullptr);
    const int day = saved->DayAndNight().GetCurrentDay();
    const float money = archive->Items().Money();
    std::set<uint64_t> boxes;
    for (const auto& [id, info] : saved->StockContainerBox().GetAllStocks())
        boxes.insert(id);
    eng::Engine::Shutdown();

    // The whole game, from its splash into the rebuilt cafe of that day.
    ASSERT_TRUE(PlayWorld::Boot(dir.Path(), 1));
    ASSERT_NE(PlayWorld::Director(), nullptr);
    EXPECT_TRUE(PlayWorld::Director()->IsCafePrepared());
    EXPECT_TRUE(SaveDamageNotice::Pending().empty());
    EXPECT_EQ(PlayWorld::Cafe()->DayAndNight().GetCurrentDay(), day);
    EXPECT_FLOAT_EQ(PlayWorld::Items()->Money(), money);
    std::set<uint64_t> inWorld;
    for (VQPfContainerBox* box : eng::FindObjectsOfType<VQPfContainerBox>())
        if (box->gameObject()->activeInHierarchy()) inWorld.insert(box->ID());
    EXPECT_EQ(inWorld, boxes);
    for (const std::string& line : warnings.Texts())
        EXPECT_EQ(line.find("did not load"), std::string::npos) << line;
}

}  // namespace
}  // namespace cafe::test
