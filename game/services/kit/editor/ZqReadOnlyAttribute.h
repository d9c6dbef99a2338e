#pragma once
// Inspector hint on a kit configuration field: a read-only field. Editor tooling reads it; the game does not.
#include <cstdint>
#include <string>
#include <vector>

namespace cafe::Pellmark::Quaykit {

struct ZqReadOnlyAttribute {

};

}  // namespace cafe::Pellmark::Quaykit
