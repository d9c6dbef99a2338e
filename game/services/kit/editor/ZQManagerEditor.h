#pragma once
// Marks the kit's object for the editor's inspector; it has no behaviour.
#include "engine/core/Component.h"

namespace cafe::Pellmark::Quaykit {

class ZQManagerEditor : public eng::Component {};

}  // namespace cafe::Pellmark::Quaykit
