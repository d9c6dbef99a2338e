#pragma once
// A designer-wired list of handlers raised with nothing.
#include "engine/core/Signal.h"

namespace cafe {

class EventNoParam : public eng::Signal<> {};

}  // namespace cafe
