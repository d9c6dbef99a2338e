#pragma once
// Named actions bound to device controls ("<Mouse>/leftButton", "<Touchscreen>/touch0/position"),
// optionally through a composite that reads several parts of one binding into one value.
// Bindings belong to groups ("Mouse", "Pen", "Touch"); a binding mask keeps only some groups.
#include <any>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/input/PointerEvent.h"

namespace eng {

// Control values of one binding at the moment of an event, read by part name.
class CompositeContext {
public:
    float ReadFloat(std::string_view part) const;
    Vector2 ReadVector2(std::string_view part) const;
    bool ReadButton(std::string_view part) const { return ReadFloat(part) >= 0.5f; }
    int ReadInt(std::string_view part) const { return int(ReadFloat(part)); }
    bool HasPart(std::string_view part) const;

    struct Value {
        std::string part;
        Vector2 v{0};  // scalars in x
    };
    std::vector<Value> values;
};

// Composites by name; a composite turns a binding's parts into the action's value.
class InputComposites {
public:
    using Reader = std::function<std::any(const CompositeContext&)>;
    static void Register(std::string name, Reader reader);
    static bool IsRegistered(std::string_view name);
    static const Reader* Find(std::string_view name);
};

struct InputCallbackContext {
    PointerKind device = PointerKind::Mouse;
    double time = 0.0;  // event time in seconds
    std::any value;     // the composite's value (or a Vector2 / float for plain bindings)
    template <class T>
    T ReadValue() const {
        if (const T* v = std::any_cast<T>(&value)) return *v;
        return T{};
    }
};

class InputAction {
public:
    struct Binding {
        std::string composite;  // empty for a plain binding
        std::string name;       // composite binding name ("MouseAndPen", "Touch0")
        struct Part {
            std::string part;    // composite part name; empty for a plain binding
            std::string path;    // "<Mouse>/leftButton"
            std::string groups;  // "Mouse;Pen"
        };
        std::vector<Part> parts;
    };

    class CompositeSyntax {
    public:
        CompositeSyntax& With(std::string part, std::string path, std::string groups = {});

    private:
        friend class InputAction;
        CompositeSyntax(InputAction* a, size_t i) : _action(a), _index(i) {}
        InputAction* _action;
        size_t _index;
    };

    explicit InputAction(std::string name) : _name(std::move(name)) {}
    const std::string& name() const { return _name; }
    void AddBinding(std::string path, std::string groups = {});
    CompositeSyntax AddCompositeBinding(std::string composite, std::string name = {});
    const std::vector<Binding>& bindings() const { return _bindings; }

    Signal<const InputCallbackContext&> performed;
    Signal<const InputCallbackContext&> canceled;

private:
    std::string _name;
    std::vector<Binding> _bindings;
};

class InputActionMap {
public:
    struct ControlScheme {
        std::string name;
        std::string bindingGroup;
        std::vector<std::string> devices;  // "<Mouse>"
    };

    explicit InputActionMap(std::string name = {});
    ~InputActionMap();
    InputActionMap(const InputActionMap&) = delete;
    InputActionMap& operator=(const InputActionMap&) = delete;

    const std::string& name() const { return _name; }
    InputAction& AddAction(std::string name);
    InputAction* FindAction(std::string_view name);
    void AddControlScheme(ControlScheme scheme) { _schemes.push_back(std::move(scheme)); }
    const std::vector<ControlScheme>& controlSchemes() const { return _schemes; }

    // Only bindings in one of these groups take part; nullopt: no mask.
    void SetBindingMask(std::optional<std::vector<std::string>> groups) { _mask = std::move(groups); }
    const std::optional<std::vector<std::string>>& bindingMask() const { return _mask; }

    void Enable();
    void Disable();
    bool enabled() const { return _listenId != 0; }

    // Feeds one event (the input layer does this for enabled maps).
    void Process(const PointerEvent& e);

private:
    bool GroupPasses(const std::string& groups) const;
    int TouchSlotOf(int touchId, bool allocate);
    void Fill(CompositeContext& ctx, const InputAction::Binding& b, const PointerEvent& e, int slot,
              bool contact) const;

    std::string _name;
    std::vector<std::unique_ptr<InputAction>> _actions;
    std::vector<ControlScheme> _schemes;
    std::optional<std::vector<std::string>> _mask;
    uint64_t _listenId = 0;
    std::array<int, 10> _touchSlots;  // touch id per "touchN" slot, or kFree
    bool _mouseHeld = false, _penHeld = false;
};

}  // namespace eng
