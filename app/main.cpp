// The game executable: windowed when a display exists, headless otherwise or when asked.
#include <CLI/CLI.hpp>
#include <cstdlib>
#include <iostream>

#include "app/AppMain.h"

int main(int argc, char** argv) {
    cafe::app::Options opt;
    CLI::App cli{"cafe - a cafe-management game"};
    cli.add_flag("--headless", opt.headless, "run without a window");
    cli.add_option("--frames", opt.frames, "stop after N frames");
    cli.add_option("--data-dir", opt.dataDir, "folder of the save records");
    cli.add_option("--seed", opt.seed, "seed of the random source");
    cli.add_option("--screenshot", opt.screenshot, "write the last frame to a PNG file");
    cli.add_option("--input", opt.inputScript, "scripted input file");
    cli.add_flag("--demo", opt.demo, "show the rendering demo scene instead of the game");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return cli.exit(e);
    }
    return cafe::app::Run(opt);
}
