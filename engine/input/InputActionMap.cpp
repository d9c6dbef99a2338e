/*
 * Turns raw pointer events into performed and canceled calls on named actions. An enabled map
 * listens to Input and hands each event to Process, which works out whether the device is in
 * contact, gathers the matching control values of each binding through Fill, and either passes
 * them to a registered composite reader or uses the single value directly. The held flags and the
 * touch slot table carry contact state from one event to the next, so events must arrive in order,
 * and Disable resets that state.
 */
#include "engine/input/InputActionMap.h"

#include <algorithm>

#include "engine/input/Input.h"

namespace eng {

namespace {
constexpr int kFree = INT_MIN;

// A function-local static is built on first use, so composites can be registered from static
// initializers elsewhere. The transparent comparator lets a string_view be looked up without
// building a string.
std::map<std::string, InputComposites::Reader, std::less<>>& Composites() {
    static std::map<std::string, InputComposites::Reader, std::less<>> m;
    return m;
}

// The device prefix a path must start with for an event of this kind ("<Touchscreen>/touch2/").
std::string DevicePrefix(PointerKind kind, int slot) {
    switch (kind) {
        case PointerKind::Mouse:
            return "<Mouse>/";
        case PointerKind::Pen:
            return "<Pen>/";
        default:
            return "<Touchscreen>/touch" + std::to_string(slot) + "/";
    }
}
}  // namespace

// The first value with this part name wins. A missing part reads as 0, the same as a released
// button, so use HasPart to tell the two apart.
float CompositeContext::ReadFloat(std::string_view part) const {
    for (const auto& v : values)
        if (v.part == part) return v.v.x;
    return 0.f;
}

Vector2 CompositeContext::ReadVector2(std::string_view part) const {
    for (const auto& v : values)
        if (v.part == part) return v.v;
    return Vector2{0};
}

bool CompositeContext::HasPart(std::string_view part) const {
    return std::any_of(values.begin(), values.end(), [&](const Value& v) { return v.part == part; });
}

// Registering a name again replaces its reader.
void InputComposites::Register(std::string name, Reader reader) {
    Composites()[std::move(name)] = std::move(reader);
}
bool InputComposites::IsRegistered(std::string_view name) {
    return Composites().find(name) != Composites().end();
}
// Map nodes do not move when others are added, so the pointer outlasts later registrations.
const InputComposites::Reader* InputComposites::Find(std::string_view name) {
    auto it = Composites().find(name);
    return it == Composites().end() ? nullptr : &it->second;
}

// The binding is reached by index because _bindings may reallocate when more are added. The action
// itself must outlive this object and stay in place.
InputAction::CompositeSyntax& InputAction::CompositeSyntax::With(std::string part, std::string path,
                                                                 std::string groups) {
    _action->_bindings[_index].parts.push_back({std::move(part), std::move(path), std::move(groups)});
    return *this;
}

void InputAction::AddBinding(std::string path, std::string groups) {
    Binding b;
    b.parts.push_back({{}, std::move(path), std::move(groups)});
    _bindings.push_back(std::move(b));
}

// The binding starts without parts. Until With adds some, Fill finds no values for it and Process
// skips it.
InputAction::CompositeSyntax InputAction::AddCompositeBinding(std::string composite, std::string name) {
    Binding b;
    b.composite = std::move(composite);
    b.name = std::move(name);
    _bindings.push_back(std::move(b));
    return CompositeSyntax(this, _bindings.size() - 1);
}

InputActionMap::InputActionMap(std::string name) : _name(std::move(name)) {
    // The array has no default initializer, so it must be filled before TouchSlotOf reads it.
    _touchSlots.fill(kFree);
}

InputActionMap::~InputActionMap() {
    Disable();
}

InputAction& InputActionMap::AddAction(std::string name) {
    // Each action is held by pointer, so the returned reference survives growth of the vector.
    _actions.push_back(std::make_unique<InputAction>(std::move(name)));
    return *_actions.back();
}

InputAction* InputActionMap::FindAction(std::string_view name) {
    for (auto& a : _actions)
        if (a->name() == name) return a.get();
    return nullptr;
}

void InputActionMap::Enable() {
    if (_listenId) return;
    // The listener captures this, which is why the map cannot be copied and the destructor calls
    // Disable.
    _listenId = Input::onPointerEvent().Add([this](const PointerEvent& e) { Process(e); });
}

void InputActionMap::Disable() {
    if (!_listenId) return;
    Input::onPointerEvent().Remove(_listenId);
    _listenId = 0;
    // An Up sent while disabled is never seen here, so a kept hold would look stuck after the next
    // Enable.
    _mouseHeld = _penHeld = false;
    _touchSlots.fill(kFree);
}

// Without a mask all bindings pass; with one, a binding without groups never does. For "Mouse;Pen"
// the pieces are [0,5) and [6,9), then i becomes 10 and the loop ends.
bool InputActionMap::GroupPasses(const std::string& groups) const {
    if (!_mask) return true;
    size_t i = 0;
    while (i <= groups.size()) {
        size_t j = groups.find(';', i);
        if (j == std::string::npos) j = groups.size();
        const std::string_view g(groups.data() + i, j - i);
        for (const auto& m : *_mask)
            if (!g.empty() && g == m) return true;
        i = j + 1;
    }
    return false;
}

// Looks for the id before claiming a slot, so a repeated Down keeps its slot. Returns -1 for an
// unknown id when not allocating, or when all ten slots are taken.
int InputActionMap::TouchSlotOf(int touchId, bool allocate) {
    for (size_t i = 0; i < _touchSlots.size(); ++i)
        if (_touchSlots[i] == touchId) return int(i);
    if (!allocate) return -1;
    for (size_t i = 0; i < _touchSlots.size(); ++i)
        if (_touchSlots[i] == kFree) {
            _touchSlots[i] = touchId;
            return int(i);
        }
    return -1;
}

void InputActionMap::Fill(CompositeContext& ctx, const InputAction::Binding& b, const PointerEvent& e,
                          int slot, bool contact) const {
    // A part bound to another device or another finger's slot fails the prefix test, so one
    // binding can list parts for several devices and only those of the event's device are filled.
    const std::string prefix = DevicePrefix(e.kind, slot);
    for (const auto& p : b.parts) {
        if (!p.path.starts_with(prefix) || !GroupPasses(p.groups)) continue;
        const std::string_view control = std::string_view(p.path).substr(prefix.size());
        Vector2 v{0};
        if (control == "leftButton" || control == "tip" || control == "press")
            v.x = contact ? 1.f : 0.f;
        else if (control == "position")
            v = e.position;
        else if (control == "tilt")
            v = e.tilt;
        else if (control == "pressure")
            v.x = e.pressure;
        else if (control == "twist")
            v.x = e.twist;
        else if (control == "radius")
            v = e.radius;
        else if (control == "touchId")
            v.x = float(e.id);
        else
            continue;
        ctx.values.push_back({p.part, v});
    }
}

void InputActionMap::Process(const PointerEvent& e) {
    if (e.phase == PointerPhase::Scroll) return;
    bool contact = false;
    int slot = 0;
    switch (e.kind) {
        case PointerKind::Mouse: {
            const bool was = _mouseHeld;
            if (e.button == 0 && e.phase == PointerPhase::Down) _mouseHeld = true;
            if (e.button == 0 && (e.phase == PointerPhase::Up || e.phase == PointerPhase::Cancel))
                _mouseHeld = false;
            contact = _mouseHeld;
            // Testing the earlier state as well lets the release through: was is true and contact
            // false, which leads to canceled below.
            if (!was && !contact) return;  // hovering or other buttons: no pointer activity
            break;
        }
        case PointerKind::Pen: {
            const bool was = _penHeld;
            if (e.phase == PointerPhase::Down) _penHeld = true;
            if (e.phase == PointerPhase::Up || e.phase == PointerPhase::Cancel) _penHeld = false;
            contact = _penHeld;
            if (!was && !contact) return;
            break;
        }
        case PointerKind::Touch:
            // Only Down may claim a slot, so moves of a finger that was already pressed before
            // Enable are dropped.
            slot = TouchSlotOf(e.id, e.phase == PointerPhase::Down);
            if (slot < 0) return;
            contact = e.phase == PointerPhase::Down || e.phase == PointerPhase::Move;
            break;
    }
    const std::string prefix = DevicePrefix(e.kind, slot);
    for (auto& action : _actions) {
        // Handlers run inside these loops, so they must not add actions to this map or bindings to
        // the action being walked.
        for (const auto& b : action->bindings()) {
            CompositeContext ctx;
            Fill(ctx, b, e, slot, contact);
            if (ctx.values.empty()) continue;
            InputCallbackContext cb;
            cb.device = e.kind;
            cb.time = e.time;
            if (!b.composite.empty()) {
                // With no reader under that name the value stays empty and ReadValue returns a
                // default, but the action is still raised.
                if (const auto* reader = InputComposites::Find(b.composite)) cb.value = (*reader)(ctx);
            } else {
                const Vector2 v = ctx.values.front().v;
                const std::string& path = b.parts.front().path;
                // The path ending picks the stored type. ReadValue needs that exact type: asking
                // for a float from a position gives 0.
                if (path.ends_with("/position") || path.ends_with("/tilt") || path.ends_with("/radius"))
                    cb.value = v;
                else
                    cb.value = v.x;
            }
            // While contact lasts, each event raises performed again, moves included.
            if (contact)
                action->performed(cb);
            else
                action->canceled(cb);
        }
    }
    // Freed only on Up or Cancel, after the actions have run. With fingers in slots 0 and 1,
    // lifting the first makes the next new finger touch0 again.
    if (e.kind == PointerKind::Touch && !contact) _touchSlots[size_t(slot)] = kFree;
}

}  // namespace eng
