#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "app/AppMain.h"
#include "engine/core/Log.h"
#include "engine/io/FileUtil.h"
#include "engine/io/FolderLock.h"
#include "engine/io/RecordWriter.h"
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

TEST_F(AppRunTest, ASecondRunOnADataFolderInUseIsRefusedWithAMessage) {
    test::TempDir dir;
    const fs::path data = dir.Path() / "data";
    fs::create_directories(data);
    eng::FolderLock first;
    std::string why;
    ASSERT_TRUE(first.Acquire(data, why)) << why;
    Options o;
    o.headless = true;
    o.frames = 3;
    o.dataDir = data.string();
    {
        eng::Log::Capture log(eng::LogLevel::Error);
        EXPECT_EQ(app::Run(o), kExitFolderInUse);
        EXPECT_EQ(Lines(log, "in use by another run of the game"), 1);
    }
    // Nothing of the refused run reached the folder.
    EXPECT_FALSE(fs::exists(data / "abadata_it"));

    first.Release();
    eng::Engine::Reset();
    EXPECT_EQ(app::Run(o), kExitOk);
    EXPECT_TRUE(fs::exists(data / "abadata_it"));
    // Released at the end of the run: the folder can be taken again.
    EXPECT_TRUE(first.Acquire(data, why)) << why;
}

// A stray signal after the run has put its handlers back must not end the test program.
void IgnoreSignal(int) {}

TEST_F(AppRunTest, SigtermOrSigintEndsAnEndlessHeadlessRunWithItsSavesOnDiskAndExitZero) {
    for (const int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal);
        test::TempDir dir;
        const fs::path data = dir.Path() / "data";
        Options o;
        o.headless = true;
        o.frames = 0;  // for ever
        o.dataDir = data.string();
        struct sigaction quiet {}, old {};
        quiet.sa_handler = IgnoreSignal;
        sigemptyset(&quiet.sa_mask);
        ::sigaction(signal, &quiet, &old);
        std::atomic<bool> done{false};
        // Signals keep coming until the run has ended, so one that arrives before the run's own
        // handler is in place is followed by one that is not.
        std::thread sender([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(1500));
            while (!done.load()) {
                ::kill(::getpid(), signal);
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            }
        });
        testing::internal::CaptureStdout();
        const int rc = app::Run(o);
        testing::internal::GetCapturedStdout();
        done = true;
        sender.join();
        ::sigaction(signal, &old, nullptr);
        EXPECT_EQ(rc, kExitOk);
        EXPECT_TRUE(fs::exists(data / "abadata_it"));
        for (const auto& e : fs::directory_iterator(data))
            EXPECT_FALSE(eng::FileUtil::IsTemporaryName(e.path().filename().string())) << e.path();
        eng::Engine::Reset();
    }
}

TEST_F(AppRunTest, SaveFilesAndTheLockAreTheOwnersOnly) {
    test::TempDir dir;
    const fs::path data = dir.Path() / "data";
    Options o;
    o.headless = true;
    o.frames = 3;
    o.dataDir = data.string();
    const mode_t oldMask = ::umask(0);  // whatever the umask, the files stay private
    EXPECT_EQ(app::Run(o), kExitOk);
    ::umask(oldMask);
    int files = 0;
    for (const auto& e : fs::recursive_directory_iterator(data)) {
        SCOPED_TRACE(e.path().string());
        struct stat st {};
        ASSERT_EQ(::stat(e.path().c_str(), &st), 0);
        // Folders in the data folder (the analytics log's) are the owner's too.
        EXPECT_EQ(st.st_mode & 0777, e.is_directory() ? 0700u : 0600u);
        files += e.is_directory() ? 0 : 1;
    }
    EXPECT_TRUE(fs::exists(data / eng::FolderLock::kFileName));
    EXPECT_GT(files, 30);
}

}  // namespace
}  // namespace cafe::app
