// The game executable: windowed when a display exists, headless otherwise or when asked.
#include <iostream>

#include "app/AppMain.h"
#include "app/CommandLine.h"
#include "engine/device/DeviceInfo.h"

int main(int argc, char** argv) {
    eng::AppInfo::SetVersion(CAFE_VERSION);
    cafe::app::Options opt;
    if (auto rc = cafe::app::ParseCommandLine(argc, argv, opt, std::cout, std::cerr)) return *rc;
    return cafe::app::Run(opt);
}
