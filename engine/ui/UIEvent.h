#pragma once
// A widget event (a button's click, a slider's change) with two kinds of listeners: persistent
// ones that a template binds to a component's method (copied with the widget when an object is
// cloned, the target handle remapped to the clone), and run-time ones added by code (not copied).
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

namespace eng {

template <class... Args>
class UIEvent {
public:
    using Id = uint64_t;

    UIEvent() = default;
    UIEvent(const UIEvent& o) : _persistent(o._persistent) {}
    UIEvent& operator=(const UIEvent& o) {
        _persistent = o._persistent;
        _runtime.clear();
        return *this;
    }

    // Binds a component's method; the call is skipped once the target is destroyed.
    template <class T>
    void AddPersistentListener(T* target, void (T::*method)(Args...)) {
        Ref<T> ref(target);
        _persistent.push_back([ref, method](Args... a) {
            if (T* t = ref.Get()) (t->*method)(a...);
        });
    }
    // A designer binding without a method pointer (a lambda that captures only handles).
    void AddPersistentListener(std::function<void(Args...)> fn) { _persistent.push_back(std::move(fn)); }
    size_t persistentCount() const { return _persistent.size(); }

    Id AddListener(std::function<void(Args...)> fn) {
        const Id id = ++_nextId;
        _runtime.push_back({id, std::move(fn)});
        return id;
    }
    void RemoveListener(Id id) {
        for (auto& l : _runtime)
            if (l.id == id) l.fn = nullptr;
    }
    // Removes the run-time listeners; persistent bindings stay.
    void RemoveAllListeners() {
        for (auto& l : _runtime)
            l.fn = nullptr;
    }
    size_t listenerCount() const {
        size_t n = 0;
        for (auto& l : _runtime)
            n += l.fn ? 1 : 0;
        return n;
    }

    // Persistent listeners first, then run-time ones in the order added. Listeners added while
    // invoking hear the next call; removed ones are skipped at once.
    void Invoke(Args... args) {
        const size_t np = _persistent.size();
        for (size_t i = 0; i < np && i < _persistent.size(); ++i) {
            auto fn = _persistent[i];
            if (fn) fn(args...);
        }
        ++_depth;
        const size_t n = _runtime.size();
        for (size_t i = 0; i < n && i < _runtime.size(); ++i) {
            if (!_runtime[i].fn) continue;
            auto fn = _runtime[i].fn;
            fn(args...);
        }
        if (--_depth == 0) std::erase_if(_runtime, [](const Listener& l) { return !l.fn; });
    }

private:
    struct Listener {
        Id id;
        std::function<void(Args...)> fn;
    };
    std::vector<std::function<void(Args...)>> _persistent;
    std::vector<Listener> _runtime;
    Id _nextId = 0;
    int _depth = 0;
};

}  // namespace eng
