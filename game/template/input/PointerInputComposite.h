#pragma once
// The binding composite "PointerInput": builds a VQPointerInput from the parts of one binding.
// It registers itself with the input layer when the program loads.
#include "engine/input/InputActionMap.h"
#include "game/template/input/VQPointerInput.h"

namespace cafe {

class PointerInputComposite {
public:
    static constexpr const char* kName = "PointerInput";
    // The part names, in the order of the composite's fields.
    static constexpr const char* contact = "contact";
    static constexpr const char* position = "position";
    static constexpr const char* tilt = "tilt";
    static constexpr const char* radius = "radius";
    static constexpr const char* pressure = "pressure";
    static constexpr const char* twist = "twist";
    static constexpr const char* inputId = "inputId";

    static VQPointerInput ReadValue(const eng::CompositeContext& context);
    // Idempotent; the load-time registration calls it too.
    static void Register();
};

}  // namespace cafe
