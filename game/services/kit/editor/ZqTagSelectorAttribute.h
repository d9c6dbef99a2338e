#pragma once
// Inspector hint on a kit configuration field: pick a tag. Editor tooling reads it; the game does not.
#include <cstdint>
#include <string>
#include <vector>

namespace cafe::Pellmark::Quaykit {

struct ZqTagSelectorAttribute {
    bool UseDefaultTagFieldDrawer = false;
};

}  // namespace cafe::Pellmark::Quaykit
