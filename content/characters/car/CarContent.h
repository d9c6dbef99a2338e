#pragma once
// The drive-through car templates 19021-19024 and their checks.
#include <string>
#include <vector>

namespace cafe::content {

void RegisterCarContent();
std::vector<std::string> CheckCarContent();

}  // namespace cafe::content
