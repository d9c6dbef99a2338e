#pragma once
// The sprite registry's slots (currencies, cash, order-app tabs, desks, payment kinds, emoji and
// the growth-page facilities), filled from the painted art, and the check that none is unset.
#include <string>
#include <vector>

namespace cafe {
class SpriteManager;
}

namespace cafe::content {

void AssignRegistrySprites(SpriteManager& sprites);
// One finding per slot without a sprite: "SpriteManager: slot NAME is unset".
std::vector<std::string> CheckRegistrySprites(const SpriteManager& sprites);

}  // namespace cafe::content
