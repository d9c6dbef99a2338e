#pragma once
// Every live engine object, for diagnostics: what a leak leaves behind after a scene reload.
#include <functional>

namespace eng {

class Object;

// In slot order; the callback may create objects (they are visited if their slot comes later).
void ForEachLiveObject(const std::function<void(Object*)>& fn);

}  // namespace eng
