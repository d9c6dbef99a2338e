#pragma once
// Load-time checks of the world-object templates: each has its type, every box both flaps, no
// container a gap in its plates, and every stock item a plate type that some container offers.
#include <string>
#include <vector>

namespace cafe {
class VQStaticDataInventoryItemInfoWrapper;
}

namespace cafe::content {

std::vector<std::string> CheckWorldObjectTemplates(const VQStaticDataInventoryItemInfoWrapper* inventory);

}  // namespace cafe::content
