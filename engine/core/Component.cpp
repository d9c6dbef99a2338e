/*
 * Moves a component through waking, enabling, disabling and destruction in step with its owning
 * object, using flags that the engine's passes read. Routines are handed to the engine's shared
 * scheduler, and base hooks clear their own bit in the hook mask. A destroyed component with an
 * owner goes to the engine's graveyard, so its memory outlives the call.
 */
#include "engine/core/Component.h"

#include <algorithm>

#include "engine/core/EngineImpl.h"
#include "engine/core/Log.h"

namespace eng {

// Owner, lifecycle flags and routines keep their defaults, so a copy has to be woken and started
// in its own right.
Component::Component(const Component& other) : Object(other), _enabled(other._enabled) {}

Component::~Component() = default;

Transform* Component::transform() const { return _gameObject ? _gameObject->transform() : nullptr; }

const std::string& Component::name() const {
    static const std::string kEmpty;
    return _gameObject ? _gameObject->name() : kEmpty;
}

bool Component::CompareTag(std::string_view tag) const { return _gameObject && _gameObject->CompareTag(tag); }

void Component::SetEnabled(bool value) {
    if (_enabled == value || IsDestroyed()) return;
    _enabled = value;
    if (!_gameObject || !_gameObject->activeInHierarchy() || _awaitingAwake) return;
    if (value) {
        // Set before Awake runs, so an Awake that toggles the enabled flag cannot wake the
        // component twice.
        if (!_awoken) {
            _awoken = true;
            Awake();
        }
        // Awake may have disabled the component or deactivated its object, so the state is tested
        // again.
        if (_enabled && !_activeAndEnabled && _gameObject->activeInHierarchy()) detail::EnableComponent(this);
    } else if (_activeAndEnabled) {
        detail::DisableComponent(this);
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (IsDestroyed() || !_enabled || !_gameObject || !_gameObject->activeInHierarchy()) {
        Log::Debug("StartRoutine refused: the component is not active");
        return {};
    }
    return detail::Impl().routines.Start(this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) {
    if (!handle) return;
    // A handle to another component's routine is ignored.
    if (std::find(_routines.begin(), _routines.end(), handle.id()) == _routines.end()) return;
    detail::Impl().routines.Stop(handle.id());
}

void Component::StopAllRoutines() {
    if (_routines.empty()) return;
    detail::Impl().routines.StopAll(this);
}

// Testing for an instance first matters because Impl() would create an engine.
bool Component::IsQuitting() { return Engine::HasInstance() && detail::Impl().quitting; }

// The base hooks mark themselves as absent so the passes skip the component from then on.
void Component::Update() {
    _hookMask &= uint8_t(~kHookUpdate);
    ++detail::Impl().updateList.stale;
}
void Component::LateUpdate() {
    _hookMask &= uint8_t(~kHookLate);
    ++detail::Impl().lateList.stale;
}
void Component::FixedUpdate() {
    _hookMask &= uint8_t(~kHookFixed);
    ++detail::Impl().fixedList.stale;
}
// The notice hooks keep no stale count; SendNotice raises noticeStale itself.
void Component::OnApplicationFocus(bool) { _hookMask &= uint8_t(~kHookFocus); }
void Component::OnApplicationPause(bool) { _hookMask &= uint8_t(~kHookPause); }
void Component::OnApplicationQuit() { _hookMask &= uint8_t(~kHookQuit); }

void Component::DestroyNow() {
    if (IsDestroyed()) return;
    if (!_gameObject) {
        MarkDestroyed();
        return;
    }
    if (_gameObject->transform() == this) {
        // A transform goes only with its object.
        _gameObject->DestroyNow();
        return;
    }
    if (_activeAndEnabled) detail::DisableComponent(this);
    StopAllRoutines();
    // OnDisable or OnDestroy code may destroy this component again, hence the repeated checks.
    if (_awoken && !IsDestroyed()) OnDestroy();
    if (IsDestroyed()) return;
    MarkDestroyed();
    auto& I = detail::Impl();
    I.destroyedComponents.push_back(this);
    auto& comps = _gameObject->_components;
    for (auto it = comps.begin(); it != comps.end(); ++it) {
        if (it->get() == this) {
            // Ownership moves instead of ending here, because the component may be inside one of
            // its own hooks.
            I.graveyard.push_back(std::move(*it));
            comps.erase(it);
            break;
        }
    }
}

}  // namespace eng
