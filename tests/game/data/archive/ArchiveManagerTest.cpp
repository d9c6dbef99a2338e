/*
 * Starts the archive manager on an empty, a reused or a partly damaged save folder and checks what
 * ends up in memory and on disk. Several cases run in two rounds: a first manager in an inner
 * scope writes the files and is destroyed, then a second one initializes from them, as an app
 * restart would. Constructing a manager leaves it in Shutdown; the values are there after
 * Initialize. The version override is static, so managers share it without going through the
 * folder.
 */
#include <gtest/gtest.h>

#include <map>

#include "ArchiveTestSupport.h"
#include "engine/core/Time.h"
#include "game/data/archive/framework/ArchiveManager.h"

namespace cafe::test {
namespace {

// Keys the contents by file name, so comparing two snapshots catches a file that was added,
// removed or rewritten with other bytes.
std::map<std::string, Bytes> Snapshot(const std::filesystem::path& dir) {
    std::map<std::string, Bytes> out;
    for (const auto& e : std::filesystem::directory_iterator(dir)) {
        out[e.path().filename().string()] = ReadBytes(e.path().string());
    }
    return out;
}

using ArchiveManagerStart = ArchiveTest;

TEST_F(ArchiveManagerStart, FirstStartCreatesThePlayerAndCafeFilesWithFirstRunValues) {
    ArchiveManager manager;
    EXPECT_EQ(manager.status(), ManagerStatus::Shutdown);
    EXPECT_EQ(manager.CurrentCityData(), nullptr);
    manager.Initialize();
    EXPECT_EQ(manager.status(), ManagerStatus::Started);
    // Sixteen of these are the cafe's record set and the other fourteen lie outside it. The map
    // file is not written at a first start.
    EXPECT_EQ(FileCount(), 14 + 16);
    EXPECT_FALSE(eng::FileUtil::Exists(File("abadata_maps_1")));
    EXPECT_EQ(manager.Items().Money(), 350.f);
    EXPECT_EQ(manager.Items().Energy(), 120);
    EXPECT_EQ(manager.Items().Gem(), 0);
    EXPECT_TRUE(manager.Items().CanUseItemSpeedUp());
    EXPECT_EQ(manager.Status().CurrentCity, DescriptorElement::VQCityType::City1);
    EXPECT_EQ(manager.LifeHeart().GetRemainedHeartCount(false), 30);
    EXPECT_EQ(manager.Characters().GetCharacterLevel(DescriptorElement::VQCharacterType::PlayerCharacter1),
              1);
    ASSERT_NE(manager.CurrentCityData(), nullptr);
    EXPECT_EQ(manager.CurrentCityData()->DayAndNight().GetElapsedSeconds(), 32400.f);
    EXPECT_EQ(manager.AppInfo().AppVersion, std::string(eng::Application::version()));
    EXPECT_NE(manager.MapStatus(), nullptr);
    manager.MoveCurrentMapTo(DescriptorElement::VQMapType(102));
    EXPECT_EQ(manager.GetCurrentMapIndex(), 0);
}

TEST_F(ArchiveManagerStart, AnOverriddenVersionTextIsStoredAtTheFirstStartOnly) {
    ArchiveManager::SetAppVersionText("2.3.4");
    {
        ArchiveManager first;
        first.Initialize();
        EXPECT_EQ(first.AppInfo().AppVersion, "2.3.4");
    }
    ArchiveManager::SetAppVersionText("9.9.9");
    ArchiveManager second;
    second.Initialize();
    EXPECT_EQ(second.AppInfo().AppVersion, "2.3.4");
    // The override outlives both managers, so it is put back before the test ends; otherwise later
    // tests in the same process would start with 9.9.9.
    ArchiveManager::SetAppVersionText("");
    EXPECT_EQ(ArchiveManager::AppVersionText(), eng::Application::version());
}

TEST_F(ArchiveManagerStart, SecondStartChangesNothing) {
    { ArchiveManager().Initialize(); }
    const auto before = Snapshot(dir.Path());
    ArchiveManager again;
    again.Initialize();
    EXPECT_EQ(Snapshot(dir.Path()), before);
}

TEST_F(ArchiveManagerStart, LostItemsFileResetsOnlyTheCurrencies) {
    {
        ArchiveManager manager;
        manager.Initialize();
        manager.Items().SetMoney(10);
        manager.Items().Save();
        manager.Option().SetMusic(false);
        manager.Option().Save();
    }
    eng::FileUtil::Delete(File("abadata_it"));
    ArchiveManager manager;
    manager.Initialize();
    EXPECT_EQ(manager.Items().Money(), 350.f);
    EXPECT_FALSE(manager.Option().Music());
}

TEST_F(ArchiveManagerStart, DamagedCafeFileIsKeptAsideAndLeavesTheClockAsSaved) {
    {
        ArchiveManager manager;
        manager.Initialize();
        // Only the second setter asks for a write, and that one write has to carry the day as
        // well, since both values are expected after the restart.
        manager.CurrentCityData()->DayAndNight().SetCurrentDay(4, false);
        manager.CurrentCityData()->DayAndNight().SetElapsedSeconds(50000, true);
    }
    WriteBytes(File("abadata_city2_1_or"), Bytes{9, 9, 9});
    ArchiveManager manager;
    manager.Initialize();
    EXPECT_EQ(ReadBytes(File("abadata_city2_1_or.bad")), (Bytes{9, 9, 9}));
    EXPECT_EQ(manager.CurrentCityData()->DayAndNight().GetCurrentDay(), 4);
    EXPECT_EQ(manager.CurrentCityData()->DayAndNight().GetElapsedSeconds(), 50000.f);
}

TEST_F(ArchiveManagerStart, PlayTimeIsSavedEveryFiveScaledSeconds) {
    ArchiveManager manager;
    manager.AddPlayTime(3);  // not started: nothing counts
    manager.Initialize();
    EXPECT_EQ(manager.AppInfo().TotalSecondsSinceAppInstall, 0.f);
    const Bytes start = ReadBytes(File("abadata_appinfo"));
    manager.AddPlayTime(2);
    manager.AddPlayTime(0);  // a frozen frame adds nothing
    // The counted time is now 2 + 0 + 2.9 = 4.9, just short of five, so the file must still match
    // its first bytes; the next 0.1 reaches 5 and triggers the write.
    manager.AddPlayTime(2.9f);
    EXPECT_EQ(ReadBytes(File("abadata_appinfo")), start);
    manager.AddPlayTime(0.1f);
    EXPECT_NE(ReadBytes(File("abadata_appinfo")), start);
    ArchiveAppInfo saved;
    ASSERT_TRUE(saved.Load(File("abadata_appinfo")));
    EXPECT_FLOAT_EQ(saved.TotalSecondsSinceAppInstall, 5.f);
}

}  // namespace
}  // namespace cafe::test
