#pragma once
// Inspector hint on a kit configuration field: pick a sorting layer. Editor tooling reads it; the game does not.
#include <cstdint>
#include <string>
#include <vector>

namespace cafe::Pellmark::Quaykit {

struct ZqSortingLayerSelectorAttribute {

};

}  // namespace cafe::Pellmark::Quaykit
