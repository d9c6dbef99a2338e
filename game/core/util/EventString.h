#pragma once
// A designer-wired list of handlers raised with a text.
#include <string>

#include "engine/core/Signal.h"

namespace cafe {

class EventString : public eng::Signal<const std::string&> {};

}  // namespace cafe
