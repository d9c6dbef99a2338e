#pragma once
// Load-time checks of what furniture placement needs of the content: each finding says what is
// wrong where.
#include <string>
#include <vector>

namespace cafe {
class MaterialManager;
class VQStaticDataRaycastPriority;
}  // namespace cafe

namespace cafe::content {

// Every registered template of a placeable type has an interactable collider and edge points
// whose rays (0.1 m out along the point's forward axis, 0.2 m back) cross the object's floor
// plane (y = 0) or wall plane (z = 0): an edge ray that never meets its surface makes the
// object unplaceable.
std::vector<std::string> CheckPlaceableTemplates();

// The four ghost tints are set, and the aim's ranking puts price tags before shelves and plates
// and tray trash before the cashier desks it lies on.
std::vector<std::string> CheckPlacementContent(const MaterialManager* materials,
                                               const VQStaticDataRaycastPriority* priority);

}  // namespace cafe::content
