// The golden run: a seeded headless hour of a busy cafe, written down as it happened and compared
// with the file kept beside this test. scripts/golden-run writes the file again when a change of
// behaviour is meant; the review then shows what the change did to a day.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "PlayWorld.h"
#include "RunJournal.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "support/TempDir.h"

#ifndef CAFE_PLAY_DIR
#error "CAFE_PLAY_DIR names the folder of the golden file"
#endif

namespace cafe::test {
namespace {

constexpr uint32_t kSeed = 20260302;
// About an hour of the cafe's clock.
constexpr int kFrames = 3600;
const char* const kGoldenFile = CAFE_PLAY_DIR "/golden-run.txt";

std::string ReadFile(const char* path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The first line where the two texts part, for the failure message.
std::string FirstDifference(const std::string& expected, const std::string& actual) {
    std::istringstream a(expected), b(actual);
    std::string la, lb;
    for (int line = 1;; ++line) {
        const bool moreA = bool(std::getline(a, la));
        const bool moreB = bool(std::getline(b, lb));
        if (!moreA && !moreB) return "no difference";
        if (la != lb || moreA != moreB)
            return "line " + std::to_string(line) + ": golden \"" + (moreA ? la : "<end>") + "\", run \"" +
                   (moreB ? lb : "<end>") + "\"";
    }
}

TEST(GoldenRunTest, AnHourOfTheBusyCafeHappensAsTheGoldenFileSays) {
    TempDir dir;
    eng::Log::Capture errors(eng::LogLevel::Error);
    ASSERT_TRUE(PlayWorld::Boot(dir.Path(), kSeed));
    ASSERT_TRUE(PlayWorld::PrepareBusyCafe());
    RunJournal journal;
    journal.Start();
    for (int i = 0; i < kFrames; ++i) {
        PlayWorld::Step();
        journal.Observe();
    }
    journal.Finish(kFrames);
    const std::string text = journal.Text();
    eng::Engine::Shutdown();

    EXPECT_TRUE(errors.Texts().empty()) << errors.Texts().front();
    // An hour of an open cafe brings people in; a run where nobody came says nothing.
    EXPECT_GT(journal.Spawns(), 0);
    if (const char* write = std::getenv("CAFE_GOLDEN_WRITE"); write && *write == '1') {
        std::ofstream(kGoldenFile, std::ios::binary) << text;
        std::cout << "wrote " << kGoldenFile << "\n";
        return;
    }
    const std::string golden = ReadFile(kGoldenFile);
    ASSERT_FALSE(golden.empty()) << kGoldenFile << " is missing: run scripts/golden-run";
    EXPECT_EQ(golden, text) << FirstDifference(golden, text) << "\nthe whole run:\n" << text;
}

}  // namespace
}  // namespace cafe::test
