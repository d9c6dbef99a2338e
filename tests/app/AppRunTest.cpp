#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/AppMain.h"
#include "engine/core/Log.h"
#include "engine/io/FileUtil.h"
#include "support/EngineFixture.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

namespace cafe::app {
namespace {

namespace fs = std::filesystem;

int Lines(const eng::Log::Capture& log, const std::string& text) {
    int n = 0;
    for (const std::string& line : log.Texts())
        n += line.find(text) != std::string::npos;
    return n;
}

class AppRunTest : public eng::test::EngineTest {};

TEST_F(AppRunTest, AScreenshotThatCannotBeTakenFailsTheRun) {
    test::TempDir dir;
    Options o;
    o.headless = true;
    o.frames = 1;
    o.dataDir = dir.File("data");
    o.screenshot = dir.File("shot.png");
    EXPECT_NE(app::Run(o), 0);
    EXPECT_FALSE(std::filesystem::exists(o.screenshot));
}

#if CAFE_WINDOWED
TEST_F(AppRunTest, ADisplayThatShowsNoWindowRunsHeadlessOrFailsAScreenshot) {
    test::TempDir dir;
    test::ScopedEnv env;
    env.Set("DISPLAY", ":9731").Set("WAYLAND_DISPLAY", nullptr).Set("SDL_VIDEODRIVER", nullptr);
    env.Set("SDL_AUDIODRIVER", "dummy");
    Options o;
    o.frames = 3;
    o.dataDir = dir.File("data");
    o.screenshot = dir.File("shot.png");
    EXPECT_NE(app::Run(o), 0);
    EXPECT_FALSE(std::filesystem::exists(o.screenshot));

    eng::Engine::Reset();
    o.screenshot.clear();
    EXPECT_EQ(app::Run(o), 0);
}
#endif

TEST_F(AppRunTest, ADataFolderThatCannotBeWrittenIsSaidOnceAndFailsAHeadlessRun) {
    test::TempDir dir;
    ASSERT_TRUE(eng::FileUtil::WriteAllTextAtomic(dir.Path() / "data", "a file, not a folder"));
    Options o;
    o.headless = true;
    o.frames = 3;
    o.dataDir = dir.File("data");
    eng::Log::Capture log(eng::LogLevel::Error);
    EXPECT_NE(app::Run(o), 0);
    EXPECT_EQ(Lines(log, "cannot be written"), 1);
}

TEST_F(AppRunTest, AHeadlessRunClearsTheTemporariesAKilledRunLeft) {
    test::TempDir dir;
    const fs::path data = dir.Path() / "data";
    fs::create_directories(data);
    // No process has so high a number (the kernel caps them far lower).
    const std::string stale = "abadata_it.tmp999999999_3";
    ASSERT_TRUE(eng::FileUtil::WriteAllTextAtomic(data / stale, "half a record"));
    Options o;
    o.headless = true;
    o.frames = 3;
    o.dataDir = data.string();
    EXPECT_EQ(app::Run(o), 0);
    EXPECT_FALSE(fs::exists(data / stale));
}

TEST_F(AppRunTest, AHeadlessRunEndsWithOneLineOfWhereTheGameStands) {
    test::TempDir dir;
    Options o;
    o.headless = true;
    o.frames = 600;
    o.dataDir = dir.File("data");
    eng::Log::Capture log(eng::LogLevel::Warning);
    testing::internal::CaptureStdout();
    const int rc = app::Run(o);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(rc, 0);
    // The start-up checks of the shipped content find nothing.
    for (const std::string& line : log.Texts())
        EXPECT_EQ(line.find("[Content]"), std::string::npos) << line;
    // A fresh game reaches the cafe on its first morning, whose clock may already run.
    EXPECT_NE(out.find("600 frames, scene scene_play, day 1 09:"), std::string::npos) << out;
    EXPECT_NE(out.find(", money $"), std::string::npos) << out;
    EXPECT_NE(out.find(", energy "), std::string::npos) << out;
    EXPECT_NE(out.find(", task 0 ("), std::string::npos) << out;
    EXPECT_EQ(out.find('\n'), out.size() - 1) << out;
}

}  // namespace
}  // namespace cafe::app
