#pragma once
// Content of the hired staff: the barista templates (19101-19105), each in its own uniform colours.
#include <string>
#include <vector>

namespace cafe::content {

void RegisterStaffContent();
// Every registered staff template builds with its staff type and a navigation agent.
std::vector<std::string> CheckStaffContent();

}  // namespace cafe::content
