/*
 * Feeds argument lists to the command line parser and checks the exit code, the options and the
 * text it writes. The Parse helper gathers all of these in one result. An empty exit value means
 * the run may go on, and a filled one means the program should stop with that code.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/AppMain.h"
#include "app/CommandLine.h"
#include "support/TempDir.h"

namespace cafe::app {
namespace {

struct Parsed {
    std::optional<int> exit;
    Options options;
    std::string out;
    std::string err;
};

Parsed Parse(std::vector<std::string> args) {
    // The program name takes slot 0, as in a real argv. It has to go in before the pointers are
    // collected, since inserting moves the strings.
    args.insert(args.begin(), "cafe");
    std::vector<const char*> argv;
    for (const auto& a : args) argv.push_back(a.c_str());
    Parsed p;
    std::ostringstream out, err;
    p.exit = ParseCommandLine(int(argv.size()), argv.data(), p.options, out, err);
    p.out = out.str();
    p.err = err.str();
    return p;
}

// The accepted range ends at the largest int64_t: 9223372036854775807 passes, and one more is
// refused instead of wrapping to a negative count.
TEST(CommandLine, FrameCountsOutsideTheCounterOrBelowZeroAreErrors) {
    struct Case {
        const char* value;
        bool accepted;
        int64_t frames;
    } cases[] = {
        {"0", true, 0},
        {"12", true, 12},
        {"9223372036854775807", true, INT64_MAX},
        {"-5", false, 0},
        {"-1", false, 0},
        {"9223372036854775808", false, 0},
        {"99999999999999999999", false, 0},
        {"1.5", false, 0},
        {"12frames", false, 0},
        {"", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        const Parsed p = Parse({"--frames", c.value});
        if (c.accepted) {
            EXPECT_FALSE(p.exit.has_value()) << p.err;
            EXPECT_EQ(p.options.frames, c.frames);
        } else {
            // Stops here if there is no exit value, because the next line dereferences it.
            ASSERT_TRUE(p.exit.has_value());
            EXPECT_NE(*p.exit, 0);
            EXPECT_NE(p.err.find("--frames"), std::string::npos) << p.err;
        }
    }
}

TEST(CommandLine, InputMustBeAReadableFileNotAFolder) {
    test::TempDir dir;
    const std::string script = dir.File("walk.txt");
    // The unnamed stream is destroyed at the end of this statement, so the text is on disk before
    // the parser looks at the file.
    std::ofstream(script) << "0 down 0 10 10\n";
    EXPECT_FALSE(Parse({"--input", script}).exit.has_value());

    // The folder exists but is no file, and missing.txt is never created, so each of the two
    // refusals is tried.
    for (const std::string& bad : {dir.Path().string(), dir.File("missing.txt")}) {
        SCOPED_TRACE(bad);
        const Parsed p = Parse({"--input", bad});
        ASSERT_TRUE(p.exit.has_value());
        EXPECT_NE(*p.exit, 0);
        EXPECT_NE(p.err.find("--input"), std::string::npos) << p.err;
    }
}

TEST(CommandLine, AnEmptyDataFolderOrAnUnknownDemoIsAnErrorThatSaysWhy) {
    struct Case {
        std::vector<std::string> args;
        const char* said;  // null: accepted
    } cases[] = {
        {{"--data-dir", ""}, "--data-dir: the folder name is empty"},
        {{"--data-dir", "saves"}, nullptr},
        {{"--demo", "bogus"}, "no demo \"bogus\" (the demos: \"player\", \"world\""},
        {{"--demo", "player"}, nullptr},
        {{"--demo", "world"}, nullptr},
        {{"--demo", "world:counter"}, nullptr},
        {{"--demo", "world:attic"}, "no demo \"world:attic\""},
        {{"--demo"}, nullptr},
    };
    for (const Case& c : cases) {
        // For the case with only one argument, this shows the option name itself.
        SCOPED_TRACE(c.args.back());
        const Parsed p = Parse(c.args);
        // A bare --demo with no name takes this path too, as do a known name and a known name with
        // a known part after the colon.
        if (!c.said) {
            EXPECT_FALSE(p.exit.has_value()) << p.err;
            continue;
        }
        ASSERT_TRUE(p.exit.has_value());
        EXPECT_EQ(*p.exit, kExitUsage);
        EXPECT_NE(p.err.find(c.said), std::string::npos) << p.err;
    }
}

TEST(CommandLine, HelpSaysWhatARunWithoutAFrameCountDoes) {
    const Parsed p = Parse({"--help"});
    ASSERT_TRUE(p.exit.has_value());
    EXPECT_EQ(*p.exit, 0);
    // Help goes to the output stream and not the error stream, in keeping with its exit code of 0.
    EXPECT_NE(p.out.find("until it is closed"), std::string::npos) << p.out;
    EXPECT_NE(p.out.find("for ever"), std::string::npos) << p.out;
}

}  // namespace
}  // namespace cafe::app
