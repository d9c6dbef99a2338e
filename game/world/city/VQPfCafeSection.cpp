#include "game/world/city/VQPfCafeSection.h"

#include <type_traits>

// Placeholder bodies; the class's own source replaces this file.
#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace cafe {

void VQPfCafeSection::ShowSection(bool show) {}

auto VQPfCafeSection::InstallAreaWall() const -> VQPfFurnitureInstallableArea* {
    return {};
}

void VQPfCafeSection::Awake() {}

}  // namespace cafe
