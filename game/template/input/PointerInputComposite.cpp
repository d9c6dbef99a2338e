/*
 * Reads the named parts of a binding into one VQPointerInput and registers that reader under kName
 * during static initialisation. Contact, id and position are copied as read, while the other parts
 * are stored only when they carry a value, leaving the struct's defaults otherwise.
 */
#include "game/template/input/PointerInputComposite.h"

#include <glm/geometric.hpp>

namespace cafe {

VQPointerInput PointerInputComposite::ReadValue(const eng::CompositeContext& c) {
    VQPointerInput p;
    p.Contact = c.ReadButton(contact);
    p.InputId = c.ReadInt(inputId);
    p.Position = c.ReadVector2(position);
    const eng::Vector2 t = c.ReadVector2(tilt);
    // Compares the squared length, so 1e-10 means a tilt shorter than about 0.00001 counts as
    // none.
    if (glm::dot(t, t) >= 1e-10f) p.Tilt = t;
    const float pr = c.ReadFloat(pressure);
    if (pr > 0) p.Pressure = pr;
    const eng::Vector2 r = c.ReadVector2(radius);
    if (glm::dot(r, r) > 0) p.Radius = r;
    const float tw = c.ReadFloat(twist);
    if (tw > 0) p.Twist = tw;
    return p;
}

void PointerInputComposite::Register() {
    eng::InputComposites::Register(kName, [](const eng::CompositeContext& c) { return std::any(ReadValue(c)); });
}

namespace {
// Registered at program load, before any map that names the composite is built.
const bool kRegistered = (PointerInputComposite::Register(), true);
}  // namespace

}  // namespace cafe
