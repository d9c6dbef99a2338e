// balance_forecast [--assets DIR] MEASURE.json...
// Prints the chain's day-by-day forecast on the designer tables under DIR (the source assets by
// default) for each measured play of the chain, beside what the play itself reached.
#include <cstdio>
#include <string>
#include <vector>

#include "tools/balance/ChainEconomy.h"

namespace {

// Each forecast day is one row, and its second column names the measured day whose rates it
// replays, or the first of them when several were averaged.
void PrintForecast(const cafe::balance::ChainMeasure& measure, const cafe::balance::Forecast& f) {
    // The strings made by to_string live until the whole printf call ends, so their c_str pointers
    // hold while it prints. An unset finish day prints as "-".
    std::printf("seed %u: forecast finishes on day %s, the play test on day %s; longest stall %d day(s)\n",
                measure.seed, f.finishDay ? std::to_string(*f.finishDay).c_str() : "-",
                measure.finishDay ? std::to_string(*measure.finishDay).c_str() : "-", f.longestStall);
    std::printf("  day rates checkouts   sales  tips rewards stock chain level   money energy stars task\n");
    for (const cafe::balance::ForecastDay& d : f.days)
        std::printf("  %3d %5d %9d %7.2f %5.2f %7.0f %5.2f %5.0f %5d %7.2f %6d %5d %4d\n", d.day, d.measuredDay,
                    d.checkouts, d.sales, d.tips, d.rewards, d.stockBought, d.chainSpent, d.level, d.money, d.energy,
                    d.stars, d.taskIndex);
    // Run fills stoppedAt when the days ran out, so it is read only without a finish day.
    if (!f.finishDay) std::printf("  the chain stops at %s\n", f.stoppedAt.c_str());
}

}  // namespace

// Exits with 2 when no measure is named, 1 when the tables or at least one measure fail to load,
// and 0 otherwise.
int main(int argc, char** argv) {
    std::string assets = CAFE_SOURCE_ASSETS;
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--assets" && i + 1 < argc) {
            assets = argv[++i];
        } else if (arg == "--help" || arg == "-h") {
            std::printf("usage: balance_forecast [--assets DIR] MEASURE.json...\n");
            return 0;
        } else {
            files.push_back(arg);
        }
    }
    if (files.empty()) {
        std::fprintf(stderr, "usage: balance_forecast [--assets DIR] MEASURE.json...\n");
        return 2;
    }
    cafe::VQStaticDataAssets tables;
    std::string error;
    if (!cafe::balance::ChainEconomy::LoadTables(assets, tables, error)) {
        std::fprintf(stderr, "the tables under %s do not load clean:\n%s\n", assets.c_str(), error.c_str());
        return 1;
    }
    // One economy serves all the measures: Run is const and starts its money, energy and level
    // afresh for each.
    const cafe::balance::ChainEconomy economy(std::move(tables));
    int status = 0;
    for (const std::string& file : files) {
        cafe::balance::ChainMeasure measure;
        if (!cafe::balance::ChainMeasure::Load(file, measure, error)) {
            std::fprintf(stderr, "%s: %s\n", file.c_str(), error.c_str());
            // A bad measure marks the exit status but does not keep the later files from being
            // forecast.
            status = 1;
            continue;
        }
        PrintForecast(measure, economy.Run(measure));
    }
    return status;
}
