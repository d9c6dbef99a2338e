/*
 * Turns argv into a filled options struct and decides whether the process goes on. Options are
 * bound to the caller's fields, so parsing writes straight into them, and checks that need parsed
 * values run afterwards. Those checks throw the parser's own kind of error, so help, parse errors
 * and late refusals all leave through one catch block. When an exit code comes back, the struct
 * may be partly filled.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <limits>
#include <ostream>
#include <string>

#include "content/scenes/Scenes.h"

namespace cafe::app {
namespace {

// A frame count is a whole number that fits the frame counter; CLI11 alone would saturate a huge
// value and let a negative one through as "no limit".
std::string CheckFrameCount(const std::string& text) {
    int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The parse must reach the end of the text, or "12x" would pass as 12. Empty or overflowing
    // text sets ec, and "-1" parses but fails the last test. An empty return accepts the value.
    if (ec == std::errc() && ptr == end && value >= 0) return {};
    return "must be a whole number from 0 to " + std::to_string(std::numeric_limits<int64_t>::max()) +
           ", not " + text;
}

}  // namespace

bool IsDemoName(const std::string& name) {
    if (name.empty()) return true;
    // A prefix test: "world:counter" passes "counter" on to the scene code, which knows the views.
    if (name.rfind("world:", 0) == 0) return content::IsWorldPreviewView(name.substr(6));
    for (const char* known : kDemoNames)
        if (name == known) return true;
    return false;
}

std::optional<int> ParseCommandLine(int argc, const char* const* argv, Options& opt, std::ostream& out,
                                    std::ostream& err) {
    CLI::App cli{"cafe - a cafe-management game"};
    cli.add_flag("--headless", opt.headless, "run without a window");
    cli.add_option("--frames", opt.frames,
                   "stop after N frames; without it (or 0) a window runs until it is closed and a "
                   "headless run goes on for ever")
        ->check(CLI::Validator(CheckFrameCount, "N>=0"));
    cli.add_option("--data-dir", opt.dataDir, "folder of the save records");
    cli.add_option("--seed", opt.seed, "seed of the random source");
    cli.add_option("--screenshot", opt.screenshot, "write the last frame to a PNG file (needs a window)");
    cli.add_option("--input", opt.inputScript, "scripted input file")->check(CLI::ExistingFile);
    cli.add_option("--demo", opt.demoName,
                   "show a demo scene instead of the game: the rendering demo, \"player\" for the player "
                   "in the open cafe, \"world\" for the city and cafe, or \"world:VIEW\" for one still view of it "
                   "(shopfront, counter, interior, label)")
        ->expected(0, 1);
    cli.add_option("--gallery", opt.gallery, "show one screen of the UI gallery (\"list\" names them)");
    try {
        cli.parse(argc, argv);
        // A bare --demo leaves the name empty, just as no --demo does, so the count tells the two
        // apart.
        opt.demo = cli.count("--demo") > 0;
        // An empty folder name would quietly fall back to the real save folder.
        if (cli.count("--data-dir") > 0 && opt.dataDir.empty())
            throw CLI::ValidationError("--data-dir", "the folder name is empty");
        if (opt.demo && !IsDemoName(opt.demoName)) {
            std::string names;
            for (const char* name : kDemoNames)
                names += std::string(names.empty() ? "" : ", ") + "\"" + name + "\"";
            throw CLI::ValidationError("--demo", "no demo \"" + opt.demoName + "\" (the demos: " + names +
                                                     ", \"world:VIEW\" for one still view, or none for the rendering demo)");
        }
    } catch (const CLI::ParseError& e) {
        // For help this prints to out and gives 0. Errors go to err with the library's own codes,
        // which are folded into kExitUsage.
        const int rc = cli.exit(e, out, err);
        return rc == 0 ? 0 : kExitUsage;
    }
    return std::nullopt;
}

}  // namespace cafe::app
