/*
 * Builds an action map in which one action carries mouse, pen and touch, and turns each of its
 * callbacks into a press, drag or release. Awake creates the map and subscribes to it, after which
 * enabling and disabling the component switches the map on and off. The three device flags only
 * narrow the map through a binding mask. Contact in the sample and the shared dragging flag decide
 * which signal goes out.
 */
#include "game/template/input/VQPointerInputManager.h"

#include <climits>
#include <string>

#include "game/template/input/PointerInputComposite.h"

namespace cafe {

std::unique_ptr<eng::InputActionMap> VQPointerInputManager::BuildControls() {
    // The composite is registered first because the bindings below refer to it by name.
    PointerInputComposite::Register();
    auto map = std::make_unique<eng::InputActionMap>(kMapName);
    using C = PointerInputComposite;
    eng::InputAction& point = map->AddAction(kActionName);
    // Mouse and pen share one composite but carry their own group names, so the mask can still
    // drop either.
    point.AddCompositeBinding(C::kName, "MouseAndPen")
        .With(C::contact, "<Mouse>/leftButton", "Mouse")
        .With(C::contact, "<Pen>/tip", "Pen")
        .With(C::position, "<Mouse>/position", "Mouse")
        .With(C::position, "<Pen>/position", "Pen")
        .With(C::tilt, "<Pen>/tilt", "Pen")
        .With(C::pressure, "<Pen>/pressure", "Pen")
        .With(C::twist, "<Pen>/twist", "Pen");
    // Each finger slot has its own composite, touch0 to touch4; with i = 3 the contact path is
    // "<Touchscreen>/touch3/press". Further slots have no binding.
    for (int i = 0; i < 5; ++i) {
        const std::string touch = "<Touchscreen>/touch" + std::to_string(i);
        point.AddCompositeBinding(C::kName, "Touch" + std::to_string(i))
            .With(C::contact, touch + "/press", "Touch")
            .With(C::position, touch + "/position", "Touch")
            .With(C::radius, touch + "/radius", "Touch")
            .With(C::pressure, touch + "/pressure", "Touch")
            .With(C::inputId, touch + "/touchId", "Touch");
    }
    map->AddControlScheme({"Mouse", "Mouse", {"<Mouse>"}});
    map->AddControlScheme({"Pen", "Pen", {"<Pen>"}});
    map->AddControlScheme({"Touch", "Touch", {"<Touchscreen>"}});
    return map;
}

void VQPointerInputManager::Awake() {
    m_Controls = BuildControls();
    eng::InputAction* point = m_Controls->FindAction(kActionName);
    // Both phases go to the same handler because it judges by the sample's contact and not by the
    // phase.
    point->performed.Add([this](const eng::InputCallbackContext& c) { _OnAction(c); });
    point->canceled.Add([this](const eng::InputCallbackContext& c) { _OnAction(c); });
    // Flags set before Awake found no map to act on, so they are applied now.
    _SetBindingMask();
}

void VQPointerInputManager::OnEnable() {
    if (m_Controls) m_Controls->Enable();
}

void VQPointerInputManager::OnDisable() {
    if (m_Controls) m_Controls->Disable();
}

void VQPointerInputManager::OnDestroy() { m_Controls.reset(); }

void VQPointerInputManager::SetUseMouse(bool v) {
    m_UseMouse = v;
    _SetBindingMask();
}
void VQPointerInputManager::SetUsePen(bool v) {
    m_UsePen = v;
    _SetBindingMask();
}
void VQPointerInputManager::SetUseTouch(bool v) {
    m_UseTouch = v;
    _SetBindingMask();
}

void VQPointerInputManager::_SetBindingMask() {
    if (!m_Controls) return;
    if (m_UseMouse && m_UsePen && m_UseTouch) {
        // No mask at all lets every binding through. Otherwise the list names the allowed groups,
        // for example "Mouse" and "Touch" with the pen off; the names must match those given in
        // BuildControls.
        m_Controls->SetBindingMask(std::nullopt);
        return;
    }
    std::vector<std::string> groups;
    if (m_UseMouse) groups.emplace_back("Mouse");
    if (m_UsePen) groups.emplace_back("Pen");
    if (m_UseTouch) groups.emplace_back("Touch");
    m_Controls->SetBindingMask(std::move(groups));
}

void VQPointerInputManager::_OnAction(const eng::InputCallbackContext& context) {
    VQPointerInput drag = context.ReadValue<VQPointerInput>();
    // The mouse and pen composite binds no input id, so a fixed one is set here. A touch keeps the
    // id read from its touchId control.
    switch (context.device) {
        case eng::PointerKind::Mouse:
            drag.InputId = -1;
            break;
        case eng::PointerKind::Pen:
            drag.InputId = INT_MIN;
            break;
        default:
            break;
    }
    // Contact is tested before the flag, so a sample without contact is sent as a release even if
    // no press came before it.
    if (!drag.Contact) {
        Released(drag, context.time);
        // The flag changes after the signal, so a subscriber reading IsDragging() sees true during
        // the release of a drag and false during a press.
        m_Dragging = false;
    } else if (m_Dragging) {
        Dragged(drag, context.time);
    } else {
        Pressed(drag, context.time);
        m_Dragging = true;
    }
}

}  // namespace cafe
