#pragma once
// Load-time checks of the cafe world's content; each finding says what is wrong where.
#include <string>
#include <vector>

namespace cafe {
class VQGameManager;
}

namespace cafe::content {

// The hub object carries all seven sub-managers (without them the hub stays inert) and the five
// roots the sub-managers create their objects under.
std::vector<std::string> CheckWorldHub(const VQGameManager* hub);

}  // namespace cafe::content
