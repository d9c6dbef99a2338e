/*
 * Checks the text format for scripted input and its playback through the same Input callbacks and
 * getters that device events reach. A script is parsed from text, loaded from a file or built with
 * the Add calls, then handed to Play, after which each Frame injects the steps whose time has
 * come. Listeners have to be added before the frames run, and after any Engine::Reset, since a
 * reset drops them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "TempDir.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"

namespace eng::test {
namespace {

class ScriptedInputTests : public EngineTest {};

TEST_F(ScriptedInputTests, ParsesEveryVerbOfTheFormat) {
    ScriptedInput s;
    std::string error;
    ASSERT_TRUE(
        s.Parse("# a tap and a drag\n"
                "0     down 3 100 200\n"
                "0.05  move 3 110.5 200   # trailing comment\n"
                "0.1   up 3 110.5 200\n"
                "\n"
                "0.2   mouse-down 5 6 1\n"
                "0.3   mouse-scroll 5 6 -2\n"
                "0.4   pen-up 7 8\n"
                "0.5   key-down h\n",
                &error))
        << error;
    // Comment lines and blank lines make no step, so the seven timed lines give seven steps, in
    // file order.
    ASSERT_EQ(s.steps().size(), 7u);
    // A step holds either a pointer event or a key step; std::get throws on the wrong one, so
    // these lines also check which kind each verb produced.
    const auto& move = std::get<PointerEvent>(s.steps()[1].event);
    EXPECT_EQ(move.kind, PointerKind::Touch);
    EXPECT_EQ(move.phase, PointerPhase::Move);
    EXPECT_EQ(move.id, 3);
    EXPECT_EQ(move.position, (Vector2{110.5f, 200}));
    EXPECT_EQ(std::get<PointerEvent>(s.steps()[3].event).button, 1);
    EXPECT_EQ(std::get<PointerEvent>(s.steps()[4].event).scrollDelta.y, -2.f);
    EXPECT_EQ(std::get<PointerEvent>(s.steps()[5].event).kind, PointerKind::Pen);
    EXPECT_EQ(std::get<ScriptedInput::KeyStep>(s.steps()[6].event).key, Key::H);
}

TEST_F(ScriptedInputTests, RejectsBadLinesNamingThem) {
    // In order: a time that is no number, a missing coordinate, an unknown verb, a field too many,
    // a negative time, an unknown key, a mouse button out of range and an id that is no number.
    for (const char* bad : {"x down 1 2 3", "0 down 1 2", "0 hover 1 2 3", "0 down 1 2 3 4", "-1 up 1 2 3",
                            "0 key-down nope", "0 mouse-down 1 2 9", "0 down a 1 2"}) {
        ScriptedInput s;
        std::string error;
        EXPECT_FALSE(s.Parse(std::string("0 down 0 1 1\n") + bad, &error)) << bad;
        EXPECT_NE(error.find("line 2"), std::string::npos) << error;
        EXPECT_TRUE(s.steps().empty()) << bad;
    }
}

TEST_F(ScriptedInputTests, PlaysStepsWhenTheirTimeComesThroughTheDevicePath) {
    ScriptedInput s;
    s.AddTouchDown(0.0, 1, {10, 10});
    s.AddTouchMove(0.1, 1, {20, 10});
    s.AddTouchUp(0.2, 1, {20, 10});
    s.AddKey(0.2, Key::Space, true);
    std::vector<std::pair<std::string, int64_t>> log;
    Input::onFingerDown().Add([&](const Finger&) { log.push_back({"down", Time::frameCount()}); });
    Input::onFingerUpdate().Add([&](const Finger&) { log.push_back({"move", Time::frameCount()}); });
    Input::onFingerUp().Add([&](const Finger& f) {
        log.push_back({"up", Time::frameCount()});
        EXPECT_NEAR(f.Age(), 0.2, 1e-6);
    });
    ScriptedInput::Play(s);
    EXPECT_TRUE(ScriptedInput::IsPlaying());
    bool spaceSeen = false;
    // Twenty frames at 60 per second cover about 0.33 s, enough to pass the last steps at 0.2 s
    // and let playback end.
    for (int i = 0; i < 20; ++i) {
        Frame();
        // GetKeyDown is true for one frame only, so the loop has to remember having seen it.
        spaceSeen = spaceSeen || Input::GetKeyDown(Key::Space);
    }
    ASSERT_EQ(log.size(), 3u);
    // Compares distances between frames, not frame numbers, so the test does not depend on the
    // frame in which playback began.
    EXPECT_EQ(log[1].second - log[0].second, 6);  // 0.1 s at 60 frames per second
    EXPECT_EQ(log[2].second - log[0].second, 12);
    EXPECT_TRUE(spaceSeen);
    EXPECT_FALSE(ScriptedInput::IsPlaying());
}

TEST_F(ScriptedInputTests, ReferenceUnitsLandOnTheSameSpotAtEveryWindowSize) {
    ScriptedInput s;
    std::string error;
    // Under "units ui" a position is measured on a 1920 x 1080 reference and scaled to the window:
    // in a 1280 x 720 window, 960 540 lands on 640 360. A units line holds for the lines after it
    // until the next one.
    ASSERT_TRUE(s.Parse("0 down 0 100 100\n"
                        "units ui\n"
                        "0 down 1 960 540\n"
                        "0 down 2 1920 1080\n"
                        "units pixels\n"
                        "0 down 3 960 540\n",
                        &error))
        << error;
    for (const Vector2 window : {Vector2{960, 540}, Vector2{1920, 1080}, Vector2{1280, 720}}) {
        SCOPED_TRACE(window.x);
        // The reset comes first, because it would otherwise remove the listener added below.
        Engine::Reset();
        Screen::SetSize(int(window.x), int(window.y));
        std::vector<std::pair<int, Vector2>> downs;
        Input::onFingerDown().Add([&](const Finger& f) { downs.push_back({f.index, f.screenPosition}); });
        ScriptedInput::Play(s);
        Frame();
        ASSERT_EQ(downs.size(), 4u);
        // All four steps have time 0, so sorting by finger index frees the checks from the order
        // of dispatch.
        std::sort(downs.begin(), downs.end(), [](auto& a, auto& b) { return a.first < b.first; });
        EXPECT_EQ(downs[0].second, (Vector2{100, 100})) << "pixels before the directive";
        EXPECT_EQ(downs[1].second, window * 0.5f) << "the centre of the UI is the window's centre";
        EXPECT_EQ(downs[2].second, window) << "the UI's top-right corner is the window's";
        EXPECT_EQ(downs[3].second, (Vector2{960, 540})) << "pixels again after units pixels";
    }
    ScriptedInput bad;
    EXPECT_FALSE(bad.Parse("units inches\n", &error));
    EXPECT_NE(error.find("line 1"), std::string::npos);
}

TEST_F(ScriptedInputTests, LoadsAScriptFile) {
    cafe::test::TempDir dir;
    const auto path = dir.Path() / "taps.txt";
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before PlayFile reads it.
    std::ofstream(path) << "0 down 0 5 5\n0.02 up 0 5 5\n";
    int ups = 0;
    Input::onFingerUp().Add([&](const Finger&) { ++ups; });
    std::string error;
    ASSERT_TRUE(ScriptedInput::PlayFile(path, &error)) << error;
    // Five frames last about 0.08 s, well past the release at 0.02 s.
    Frames(5);
    EXPECT_EQ(ups, 1);
    EXPECT_FALSE(ScriptedInput::PlayFile(dir.Path() / "missing.txt", &error));
    EXPECT_NE(error.find("missing.txt"), std::string::npos);
}

TEST_F(ScriptedInputTests, AnEndlessOrHugeScriptIsRefusedEarlyWithAClearError) {
    cafe::test::TempDir dir;
    // Many short lines, past the size cap.
    const auto big = dir.Path() / "big.txt";
    {
        std::ofstream out(big);
        const std::string line = "0 down 0 5 5\n";
        // Running while written <= the cap makes the total end above it. The enclosing block then
        // closes the stream, so the whole file is on disk before it is read.
        for (size_t written = 0; written <= ScriptedInput::kMaxFileBytes; written += line.size())
            out << line;
    }
    struct Case {
        std::filesystem::path path;
        const char* said;
    } cases[] = {
        {"/dev/zero", "line 1 is longer than 4096 bytes"},
        {big, "is larger than"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.string());
        // Skips a path the platform does not have.
        if (!std::filesystem::exists(c.path)) continue;
        std::string error;
        EXPECT_FALSE(ScriptedInput::PlayFile(c.path, &error));
        EXPECT_NE(error.find(c.said), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace eng::test
