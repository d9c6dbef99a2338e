#pragma once
// The one subscriber to the engine's finger service. Scene objects register press, move and
// release callbacks under themselves; every finger event goes to each registered object whose own
// active flag is on, so a listener's life follows its object's.
#include <cstdint>
#include <functional>
#include <map>

#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "engine/input/Finger.h"

namespace eng {
class GameObject;
}

namespace cafe {

class VQPfGlobalTouchHandler : public eng::Component {
public:
    using FingerCallback = eng::Callback<const eng::Finger&>;
    using FingerFn = std::function<void(const eng::Finger&)>;

    struct VQTouchEvents {
        FingerCallback OnPressed;
        FingerCallback OnMove;
        FingerCallback OnReleased;
    };

    static VQPfGlobalTouchHandler* Instance() { return _instance.Get(); }
    static bool HasInstance() { return _instance.IsAlive(); }

    // Each sets one slot of the object's entry (made when missing), replacing an earlier one.
    void AddListenerOnPressed(eng::GameObject* owner, FingerFn callback);
    void AddListenerOnMove(eng::GameObject* owner, FingerFn callback);
    void AddListenerOnReleased(eng::GameObject* owner, FingerFn callback);
    void RemoveListener(eng::GameObject* owner);

    bool IsRegistered(const eng::GameObject* owner) const;
    size_t ListenerCount() const { return _events.size(); }
    bool EventRegistered() const { return _eventRegistered; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    struct _Entry {
        eng::Ref<eng::GameObject> owner;
        VQTouchEvents events;
    };
    enum class _Kind { Pressed, Move, Released };

    static uint64_t _KeyOf(const eng::GameObject* owner);
    VQTouchEvents* _EntryOf(eng::GameObject* owner);
    void _Dispatch(_Kind kind, const eng::Finger& finger);
    void _Subscribe();
    void _Unsubscribe();

    static inline eng::Ref<VQPfGlobalTouchHandler> _instance;
    bool _eventRegistered = false;
    // Keyed by the owner's handle (slot and generation), so a dead owner's key never names a new one.
    std::map<uint64_t, _Entry> _events;
    eng::Signal<const eng::Finger&>::Id _idDown = 0;
    eng::Signal<const eng::Finger&>::Id _idMove = 0;
    eng::Signal<const eng::Finger&>::Id _idUp = 0;
};

}  // namespace cafe
