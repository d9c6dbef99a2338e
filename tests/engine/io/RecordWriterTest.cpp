#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "TempDir.h"
#include "engine/core/Log.h"
#include "engine/io/FileUtil.h"
#include "engine/io/RecordWriter.h"

namespace eng {
namespace {

using cafe::test::TempDir;
namespace fs = std::filesystem;

std::vector<uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }
std::string Text(const fs::path& p) { return FileUtil::ReadAllText(p).value_or("<none>"); }

// Every test leaves the writer stopped, as the process starts.
class RecordWriterTest : public ::testing::Test {
protected:
    void TearDown() override { RecordWriter::Stop(); }
    TempDir dir;
};

TEST_F(RecordWriterTest, WithoutTheThreadAWriteHappensAtOnce) {
    ASSERT_FALSE(RecordWriter::IsRunning());
    EXPECT_TRUE(RecordWriter::Write(dir.Path() / "a", Bytes("one")));
    EXPECT_EQ(Text(dir.Path() / "a"), "one");
    EXPECT_FALSE(RecordWriter::Write(dir.Path() / "missing" / "a", Bytes("x")));
}

TEST_F(RecordWriterTest, QueuedWritesLandAtFlushWithTheLatestBytesOfEachFile) {
    RecordWriter::Start();
    const int64_t before = RecordWriter::CompletedWrites();
    for (int i = 0; i < 200; ++i) {
        ASSERT_TRUE(RecordWriter::Write(dir.Path() / "clock", Bytes("day " + std::to_string(i))));
        ASSERT_TRUE(RecordWriter::Write(dir.Path() / "info", Bytes("seconds " + std::to_string(i * 5))));
    }
    EXPECT_TRUE(RecordWriter::Flush());
    EXPECT_EQ(Text(dir.Path() / "clock"), "day 199");
    EXPECT_EQ(Text(dir.Path() / "info"), "seconds 995");
    const int64_t written = RecordWriter::CompletedWrites() - before;
    EXPECT_GE(written, 2);
    EXPECT_LE(written, 400);
    int files = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir.Path()))
        ++files;
    EXPECT_EQ(files, 2) << "no temporaries stay behind";
}

TEST_F(RecordWriterTest, AFileSavedManyTimesWithinTwoFramesReachesTheDiskOnce) {
    RecordWriter::Start();
    const int64_t before = RecordWriter::CompletedWrites();
    // Frames of a busy cafe: the ID record saved at every ID drawn, a few records now and then.
    for (int frame = 0; frame < 20; ++frame) {
        for (int id = 0; id < 10; ++id)
            ASSERT_TRUE(RecordWriter::Write(dir.Path() / "id", Bytes("next " + std::to_string(frame * 10 + id))));
        if (frame % 5 == 0) {
            ASSERT_TRUE(RecordWriter::Write(dir.Path() / "it", Bytes("money " + std::to_string(frame))));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(16));  // the rest of a frame
        RecordWriter::FrameEnded();
    }
    EXPECT_TRUE(RecordWriter::Flush());
    EXPECT_EQ(Text(dir.Path() / "id"), "next 199");
    EXPECT_EQ(Text(dir.Path() / "it"), "money 15");
    // The ID file once every two frames at most, the other at each of its four saves: against
    // 204 saves, and against a write of each file every frame.
    const int64_t written = RecordWriter::CompletedWrites() - before;
    EXPECT_LE(written, (20 / 2 + 1) + 4);
    EXPECT_GE(written, 2);
}

TEST_F(RecordWriterTest, WaitingForAFileShowsItsLatestQueuedVersion) {
    RecordWriter::Start();
    ASSERT_TRUE(RecordWriter::Write(dir.Path() / "rec", Bytes("old")));
    ASSERT_TRUE(RecordWriter::Write(dir.Path() / "rec", Bytes("new")));
    RecordWriter::WaitFor(dir.Path() / "rec");
    EXPECT_EQ(Text(dir.Path() / "rec"), "new");
}

TEST_F(RecordWriterTest, AFolderThatIsGoneFailsTheWriteAtOnceEvenQueued) {
    RecordWriter::Start();
    EXPECT_FALSE(RecordWriter::Write(dir.Path() / "gone" / "rec", Bytes("x")));
}

TEST_F(RecordWriterTest, FailuresOnTheThreadAreCountedAndTheFirstIsLoggedOnce) {
    Log::Capture log(LogLevel::Error);
    RecordWriter::Start();
    const int64_t failedBefore = RecordWriter::FailedWrites();
    // The longest name the folder takes leaves no room for the temporary's suffix.
    const fs::path tooLong = dir.Path() / std::string(250, 'r');
    ASSERT_TRUE(RecordWriter::Write(tooLong, Bytes("x")));
    EXPECT_FALSE(RecordWriter::Flush());
    ASSERT_TRUE(RecordWriter::Write(tooLong, Bytes("y")));
    EXPECT_FALSE(RecordWriter::Flush());
    EXPECT_TRUE(RecordWriter::Flush()) << "nothing failed since the last flush";
    EXPECT_EQ(RecordWriter::FailedWrites() - failedBefore, 2);
    int logged = 0;
    for (const std::string& line : log.Texts())
        logged += line.find("cannot save") != std::string::npos;
    EXPECT_EQ(logged, 1);
    EXPECT_FALSE(FileUtil::Exists(tooLong));
}

// A record whose bytes say which version they are and check themselves: "N:" then N copies of
// the letter N picks, so a mix of two versions cannot read as either.
std::string Version(int n) {
    return std::to_string(n) + ":" + std::string(size_t(50 + n % 97), char('a' + n % 26));
}
int ParseVersion(const std::string& text) {
    const size_t colon = text.find(':');
    if (colon == std::string::npos) return -1;
    const int n = std::stoi(text.substr(0, colon));
    return text == Version(n) ? n : -1;
}

TEST_F(RecordWriterTest, AKillAtAnyMomentLeavesEachRecordWholeAndNoOlderThanTheLastFlush) {
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(pipeFds[0]);
        RecordWriter::Start();
        for (int n = 1;; ++n) {
            for (const char* name : {"a", "b", "c"})
                RecordWriter::Write(dir.Path() / name, Bytes(Version(n)));
            if (n % 10 == 0) {
                RecordWriter::Flush();
                // Tells the parent which version is now the least each file may hold.
                if (::write(pipeFds[1], &n, sizeof n) != sizeof n) ::_exit(3);
            }
        }
    }
    ::close(pipeFds[1]);
    int flushed = 0;
    for (int reports = 0; reports < 40; ++reports)
        ASSERT_EQ(::read(pipeFds[0], &flushed, sizeof flushed), ssize_t(sizeof flushed));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(pipeFds[0]);
    for (const char* name : {"a", "b", "c"}) {
        SCOPED_TRACE(name);
        const int version = ParseVersion(Text(dir.Path() / name));
        EXPECT_GE(version, flushed) << "whole, and not older than the last flush";
    }
    // The kill may leave a temporary; the next start clears it.
    FileUtil::RemoveStaleTemporaries(dir.Path());
    for (const auto& e : fs::directory_iterator(dir.Path()))
        EXPECT_FALSE(FileUtil::IsTemporaryName(e.path().filename().string())) << e.path();
}

}  // namespace
}  // namespace eng
