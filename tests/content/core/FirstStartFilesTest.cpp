#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include "content/core/CoreContent.h"
#include "engine/core/DateTime.h"
#include "engine/core/Format.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/io/FileUtil.h"
#include "game/core/flow/GameState.h"
#include "game/core/flow/VQSceneManager.h"
#include "game/core/helpers/VQLocaleHandler.h"
#include "game/core/hub/Managers.h"
#include "game/data/archive/framework/ArchivePaths.h"
#include "game/data/archive/player/ArchiveAppInfo.h"
#include "game/core/fx/VQPfUIEffectInformMessage.h"
#include "game/data/archive/player/ArchiveAppInfo.h"
#include "game/data/archive/framework/ArchivePaths.h"
#include "game/data/archive/SaveDamageNotice.h"
#include "game/data/static/VQStaticData.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

namespace cafe {
namespace {

namespace fs = std::filesystem;

// The save records' files; the level-order records and the preferences have their own owners.
std::set<std::string> RecordFiles(const fs::path& dir) {
    std::set<std::string> out;
    for (const auto& e : fs::directory_iterator(dir)) {
        if (!e.is_regular_file()) continue;  // the analytics log's folder holds no record
        const std::string name = e.path().filename().string();
        if (name == "abadata_vl01" || name == "abadata_vl02" || name == eng::PlayerPrefs::kFileName) continue;
        out.insert(name);
    }
    return out;
}

std::map<std::string, std::string> Contents(const fs::path& dir) {
    std::map<std::string, std::string> out;
    for (const auto& e : fs::directory_iterator(dir)) {
        if (!e.is_regular_file()) continue;
        std::ifstream in(e.path(), std::ios::binary);
        out[e.path().filename().string()] = std::string((std::istreambuf_iterator<char>(in)), {});
    }
    return out;
}

// Every day start in the play scene stamps the map's last active time, and a first-run intro card
// counts itself when shown; the rest must stay put.
std::map<std::string, std::string> WithoutLastActiveTime(std::map<std::string, std::string> files) {
    std::erase_if(files, [](const auto& f) {
        // The level log notes the first start of a level the second start enters.
        return f.first.starts_with("abadata_maps_") || f.first == "abadata_tt" || f.first == "abadata_ll";
    });
    return files;
}

class FirstStartFiles : public eng::test::EngineTest {
protected:
    void TearDown() override {
        eng::Clock::SetUtcNow(std::nullopt);
        EngineTest::TearDown();
    }
    // Boots as the app does; the first frame of the splash scene has started every service.
    void Boot() {
        GameState::ResetAll();
        ArchivePaths::SetRoot(dir.Path().string());
        eng::PlayerPrefs::SetFilePath(dir.Path() / eng::PlayerPrefs::kFileName);
        content::RegisterCoreContent();
        VQSceneManager::LoadSplash();
        eng::SceneManager::ProcessPendingLoad();
        Frame();
    }
    // Runs into the play scene and through its prepare step; the toasts shown on the way.
    std::vector<std::string> ToastsOnTheWayIntoPlay() {
        std::vector<std::string> seen;
        auto note = [&] {
            for (auto* m : eng::FindObjectsOfType<VQPfUIEffectInformMessage>()) {
                if (m->IsShowing() && std::find(seen.begin(), seen.end(), m->Message()) == seen.end())
                    seen.push_back(m->Message());
            }
        };
        for (int i = 0; i < 900 && eng::SceneManager::GetActiveScene()->name() != "scene_play"; ++i) {
            Frame();
            note();
        }
        for (int i = 0; i < 60; ++i) {
            Frame();
            note();
        }
        return seen;
    }
    ArchiveAppInfo AppInfoOnDisk() const {
        ArchiveAppInfo info;
        info.Load(dir.File("abadata_appinfo"));
        return info;
    }
    test::TempDir dir;
};

TEST_F(FirstStartFiles, FirstStartWritesTheFourteenPlayerAndSixteenCafeFilesWithFirstRunValues) {
    const auto installed = eng::DateTime::FromParts(2024, 3, 5, 10, 0, 0, 0, eng::DateTimeKind::Utc);
    eng::Clock::SetUtcNow(installed);
    Boot();
    std::set<std::string> expected = {"abadata_appinfo", "abadata_it", "abadata_eq", "abadata_lc",
                                      "abadata_lh",      "abadata_ch", "abadata_bs", "abadata_op",
                                      "abadata_s",       "abadata_rv", "abadata_us", "abadata_tt",
                                      "abadata_ll",      "abadata_no"};
    for (const char* suffix :
         {"_id", "_gd", "_or", "_st_cbox", "_st_etc", "_st_mpr", "_st_tit", "_st_sic", "_st_task", "_st_dan",
          "_st_dailyr", "_st_stf", "_st_expp", "_st_tip", "_st_deli", "_st_skn"}) {
        expected.insert(std::string("abadata_city2_1") + suffix);
    }
    ASSERT_EQ(expected.size(), 30u);
    // No map file until the director saves one, and nothing kept aside as damaged.
    EXPECT_EQ(RecordFiles(dir.Path()), expected);

    ArchiveManager* archive = Managers::Instance()->Archive();
    ASSERT_NE(archive, nullptr);
    EXPECT_EQ(archive->Items().Money(), 350.f);
    EXPECT_EQ(archive->Items().Energy(), 120);
    EXPECT_EQ(archive->Items().Gem(), 0);
    EXPECT_EQ(archive->Items().ItemSpeedUpCount(), 1);
    EXPECT_EQ(archive->Status().CurrentCity, DescriptorElement::VQCityType::City1);
    EXPECT_EQ(archive->LifeHeart().GetRemainedHeartCount(false), 30);
    EXPECT_EQ(archive->Characters().CurrentPlayerCharacterType,
              DescriptorElement::VQCharacterType::PlayerCharacter1);
    const ArchiveAppInfo onDisk = AppInfoOnDisk();
    EXPECT_EQ(onDisk.AppVersion, eng::Application::version());
    EXPECT_EQ(onDisk.InstallDate.ticks, installed.ticks);
    ArchiveCityDataWrapper* cafe = archive->CurrentCityData();
    ASSERT_NE(cafe, nullptr);
    EXPECT_EQ(cafe->DayAndNight().GetCurrentDay(), 1);
    EXPECT_EQ(cafe->DayAndNight().GetElapsedSeconds(), 32400.f);

    // The designer tables start with the hub and reach the records: espresso is
    // (0.40 beans + 0.60 extra) x 2.
    ASSERT_TRUE(VQStaticData::HasInstance());
    EXPECT_NEAR(cafe->MenuPrice().GetDefaultPriceOf(VQInteractableType::VQRecipeType::CoffeeEspresso), 2.f,
                1e-5f);
    while (eng::SceneManager::GetActiveScene()->name() != "scene_play")
        Frame();
    EXPECT_TRUE(VQStaticData::HasInstance());
    EXPECT_GT(VQStaticData::Instance()->TaskInfo()->GetTotalTaskCount(), 0);
}

TEST_F(FirstStartFiles, SecondStartLoadsWithoutWritingAndOnlyPlayTimeIsSavedLater) {
    Boot();
    // Into the first day, so its one-time records (the free box, the opened desk) are written.
    for (int i = 0; i < 600 && eng::SceneManager::GetActiveScene()->name() != "scene_play"; ++i)
        Frame();
    Frames(30);
    eng::Engine::Reset();  // quits
    const auto before = WithoutLastActiveTime(Contents(dir.Path()));
    const float playedBefore = AppInfoOnDisk().TotalSecondsSinceAppInstall;
    EXPECT_GT(playedBefore, 0.f);

    Boot();
    EXPECT_EQ(WithoutLastActiveTime(Contents(dir.Path())), before);
    EXPECT_EQ(Managers::Instance()->Archive()->Items().Money(), 350.f);

    // Play time reaches the file every 5 s of scaled play...
    Frames(4 * 60);
    EXPECT_EQ(WithoutLastActiveTime(Contents(dir.Path())), before);
    Frames(61);
    EXPECT_NE(Contents(dir.Path())["abadata_appinfo"], before.at("abadata_appinfo"));
    EXPECT_NEAR(AppInfoOnDisk().TotalSecondsSinceAppInstall, playedBefore + 5.f, 0.05f);

    // ...and at quit.
    Frames(30);
    const float played = Managers::Instance()->Archive()->AppInfo().TotalSecondsSinceAppInstall;
    eng::Engine::Reset();
    EXPECT_FLOAT_EQ(AppInfoOnDisk().TotalSecondsSinceAppInstall, played);
}

TEST_F(FirstStartFiles, EveryRecordTheGameWritesHasANameForThePlayer) {
    Boot();
    ToastsOnTheWayIntoPlay();
    Frames(2);
    int named = 0;
    for (const auto& e : fs::directory_iterator(dir.Path())) {
        if (!e.is_regular_file()) continue;
        const std::string file = e.path().filename().string();
        if (file == eng::PlayerPrefs::kFileName) continue;
        SCOPED_TRACE(file);
        EXPECT_FALSE(SaveDamageNotice::TermOf(file).empty());
        EXPECT_NE(VQLocaleHandler::Instance()->NameOfSaveRecord(file), file);
        ++named;
    }
    // The player's, the cafe's, the map's and the level order's records.
    EXPECT_GE(named, 30 + 1 + 2);
}

TEST_F(FirstStartFiles, ADamagedRecordIsToldOnScreenOnceAtTheNextStartAndOnlyItIsReset) {
    SaveDamageNotice::Take();
    Boot();
    ToastsOnTheWayIntoPlay();
    ArchiveManager* archive = Managers::Instance()->Archive();
    archive->Items().SetMoney(4321);
    archive->Items().Save();
    archive->CurrentCityData()->DayAndNight().SetElapsedSeconds(45000, true);
    eng::Engine::Reset();

    // The items file cut inside the gems, the tip boxes' file cut inside its header.
    auto cut = [&](const std::string& name, size_t keep) {
        std::string bytes = Contents(dir.Path())[name];
        bytes.resize(keep);
        ASSERT_TRUE(eng::FileUtil::WriteAllTextAtomic(dir.Path() / name, bytes));
    };
    cut("abadata_it", 8 + 3 + 8 + 2);
    cut("abadata_city2_1_st_tip", 6);
    VQPfUIEffectInformMessage::LastShownRealTime = -1000.0;  // no earlier toast holds this one back
    Boot();
    const std::vector<std::string> toasts = ToastsOnTheWayIntoPlay();
    const std::string told = eng::Format(VQLocaleHandler::Instance()->GetLocalizedString("MessageSaveRecordsReset"),
                                         "money, energy and gems, tip boxes");
    EXPECT_EQ(told, "Part of your saved cafe could not be read and was reset: money, energy and gems, tip boxes.");
    EXPECT_NE(std::find(toasts.begin(), toasts.end(), told), toasts.end());
    archive = Managers::Instance()->Archive();
    EXPECT_EQ(archive->Items().Money(), 4321.f);
    EXPECT_EQ(archive->Items().Energy(), 120);
    // The clock went on from where it was saved (the scene ran a little since).
    EXPECT_GE(archive->CurrentCityData()->DayAndNight().GetElapsedSeconds(), 45000.f);
    eng::Engine::Reset();

    // Told once: the records were written back whole.
    Boot();
    const std::vector<std::string> later = ToastsOnTheWayIntoPlay();
    EXPECT_EQ(std::find(later.begin(), later.end(), told), later.end());
}

}  // namespace
}  // namespace cafe
