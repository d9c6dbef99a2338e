/*
 * Fans the engine's finger events out to callbacks kept per scene object. The first handler to
 * awake subscribes and survives scene loads; later ones destroy themselves. Each event goes
 * through _Dispatch, which picks the slot for its kind, calls it for the owners that are active,
 * and then sweeps out the entries whose owner is gone.
 */
#include "game/characters/input/VQPfGlobalTouchHandler.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"

namespace cafe {

uint64_t VQPfGlobalTouchHandler::_KeyOf(const eng::GameObject* owner) {
    const eng::HandleId h = owner->Handle();
    // The slot fills the upper half and the generation the lower: slot 2 with generation 5 gives
    // 0x0000000200000005.
    return (uint64_t(h.slot) << 32) | h.gen;
}

void VQPfGlobalTouchHandler::Awake() {
    if (VQPfGlobalTouchHandler* first = _instance.Get(); first && first != this) {
        // A duplicate leaves before subscribing, so its OnDestroy finds nothing to remove and
        // leaves the first handler's instance in place.
        eng::Object::Destroy(gameObject());
        return;
    }
    _instance = this;
    _Subscribe();
    eng::SceneManager::DontDestroyOnLoad(gameObject());
}

void VQPfGlobalTouchHandler::OnDestroy() {
    _Unsubscribe();
    if (_instance.Get() == this) _instance = nullptr;
}

void VQPfGlobalTouchHandler::_Subscribe() {
    // Subscribing twice would overwrite the three ids, and the earlier callbacks could then no
    // longer be removed.
    if (_eventRegistered) return;
    eng::Input::SetExtendedTouchSupport(true);
    _idDown = eng::Input::onFingerDown().Add([this](const eng::Finger& f) { _Dispatch(_Kind::Pressed, f); });
    _idMove = eng::Input::onFingerUpdate().Add([this](const eng::Finger& f) { _Dispatch(_Kind::Move, f); });
    _idUp = eng::Input::onFingerUp().Add([this](const eng::Finger& f) { _Dispatch(_Kind::Released, f); });
    _eventRegistered = true;
}

void VQPfGlobalTouchHandler::_Unsubscribe() {
    // The callbacks capture this component, so they have to be gone before it is.
    if (!_eventRegistered) return;
    eng::Input::onFingerDown().Remove(_idDown);
    eng::Input::onFingerUpdate().Remove(_idMove);
    eng::Input::onFingerUp().Remove(_idUp);
    eng::Input::SetExtendedTouchSupport(false);
    _eventRegistered = false;
}

VQPfGlobalTouchHandler::VQTouchEvents* VQPfGlobalTouchHandler::_EntryOf(eng::GameObject* owner) {
    if (!eng::IsAlive(owner)) return nullptr;
    _Entry& e = _events[_KeyOf(owner)];
    e.owner = owner;
    // Map nodes do not move, so the pointer stays good while other entries come and go, until this
    // one is erased.
    return &e.events;
}

void VQPfGlobalTouchHandler::AddListenerOnPressed(eng::GameObject* owner, FingerFn callback) {
    if (VQTouchEvents* e = _EntryOf(owner)) e->OnPressed = std::move(callback);
}

void VQPfGlobalTouchHandler::AddListenerOnMove(eng::GameObject* owner, FingerFn callback) {
    if (VQTouchEvents* e = _EntryOf(owner)) e->OnMove = std::move(callback);
}

void VQPfGlobalTouchHandler::AddListenerOnReleased(eng::GameObject* owner, FingerFn callback) {
    if (VQTouchEvents* e = _EntryOf(owner)) e->OnReleased = std::move(callback);
}

void VQPfGlobalTouchHandler::RemoveListener(eng::GameObject* owner) {
    // A dead owner is not handled here; its entry goes at the next dispatched event.
    if (eng::IsAlive(owner)) _events.erase(_KeyOf(owner));
}

bool VQPfGlobalTouchHandler::IsRegistered(const eng::GameObject* owner) const {
    return eng::IsAlive(owner) && _events.contains(_KeyOf(owner));
}

void VQPfGlobalTouchHandler::_Dispatch(_Kind kind, const eng::Finger& finger) {
    if (_events.empty()) return;
    // Listeners may register or leave while being called: the walk goes over a copy, and changes
    // count from the next event.
    std::vector<std::pair<uint64_t, _Entry>> snapshot(_events.begin(), _events.end());
    std::vector<uint64_t> dead;
    for (auto& [key, entry] : snapshot) {
        eng::GameObject* owner = entry.owner.Get();
        if (!owner) {
            dead.push_back(key);
            continue;
        }
        if (!owner->activeSelf()) continue;
        const FingerCallback& slot = kind == _Kind::Pressed ? entry.events.OnPressed
                                     : kind == _Kind::Move  ? entry.events.OnMove
                                                            : entry.events.OnReleased;
        slot(finger);
    }
    for (uint64_t key : dead) {
        auto it = _events.find(key);
        // The key is looked up again because the callbacks may have changed the map since the copy
        // was made.
        if (it != _events.end() && !it->second.owner) _events.erase(it);
    }
}

}  // namespace cafe
