/*
 * Checks the static logger by putting a capture in place of its sink and reading back what
 * arrives. Sink and minimum level are global to the logger, so a capture takes both over for its
 * own lifetime and hands them back when its scope ends. That makes scope order matter: an inner
 * capture has to end before the outer one sees lines again.
 */
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <thread>

namespace eng {
namespace {

using Line = Log::Capture::Line;

TEST(LogTest, CaptureCollectsLevelAndExactText) {
    Log::Capture capture;
    Log::Debug("d");
    // The braces must come through untouched: a message is plain text, not a format string.
    Log::Info("[POST] url = {}");
    Log::Warning("w", &capture);
    Log::Error("e");
    EXPECT_EQ(capture.lines(), (std::vector<Line>{{LogLevel::Debug, "d"},
                                                  {LogLevel::Info, "[POST] url = {}"},
                                                  {LogLevel::Warning, "w"},
                                                  {LogLevel::Error, "e"}}));
    EXPECT_TRUE(capture.Contains("w"));
    capture.Clear();
    EXPECT_TRUE(capture.lines().empty());
}

TEST(LogTest, MinimumLevelDropsLowerLines) {
    Log::Capture capture(LogLevel::Warning);
    Log::Info("dropped");
    Log::Warning("kept");
    EXPECT_EQ(capture.Texts(), (std::vector<std::string>{"kept"}));
}

TEST(LogTest, NestedCaptureRestoresTheOuterSinkAndLevel) {
    const LogLevel before = Log::MinLevel();
    {
        Log::Capture outer;
        {
            Log::Capture inner(LogLevel::Error);
            Log::Error("inner");
        }
        EXPECT_EQ(Log::MinLevel(), LogLevel::Debug);
        Log::Info("outer");
        EXPECT_EQ(outer.Texts(), (std::vector<std::string>{"outer"}));
    }
    EXPECT_EQ(Log::MinLevel(), before);
}

TEST(LogTest, DefaultSinkWritesALevelPrefixToStderr) {
    // A null sink selects the built-in one, which writes to stderr.
    Log::SetSink(nullptr);
    testing::internal::CaptureStderr();
    Log::Warning("careful");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "[Warning] careful\n");
}

TEST(LogTest, WorkerThreadLinesAreCollectedSafely) {
    Log::Capture capture;
    std::thread worker([] {
        for (int i = 0; i < 200; ++i)
            Log::Info("worker");
    });
    for (int i = 0; i < 200; ++i)
        Log::Info("main");
    worker.join();
    // 200 lines from each thread; the join comes first, so no writer is left when the lines are
    // read.
    EXPECT_EQ(capture.lines().size(), 400u);
}

}  // namespace
}  // namespace eng
