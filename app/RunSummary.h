#pragma once
// The one line a headless run prints when it ends, so a person sees what happened.
#include <string>

namespace cafe::app {

// Frames run, the active scene, the cafe's day and clock, money, energy and the current task;
// parts whose service or record is not there (a gallery or demo run) are left out.
std::string DescribeRun(long long framesRun);

}  // namespace cafe::app
