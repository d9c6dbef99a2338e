#pragma once
// A designer-wired list of handlers raised with an int.
#include "engine/core/Signal.h"

namespace cafe {

class EventInt : public eng::Signal<int> {};

}  // namespace cafe
