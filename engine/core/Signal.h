#pragma once
// Callback kinds: a single-slot field (setting it replaces the previous callback), a single slot
// bound to a receiver's member function that holds the receiver weakly, and a multicast signal
// with add and remove that tolerates changes while it is being raised.
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

namespace eng {

template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::function<void(Args...)> fn) : _fn(std::move(fn)) {}
    Callback& operator=(std::function<void(Args...)> fn) {
        _fn = std::move(fn);
        return *this;
    }
    void Set(std::function<void(Args...)> fn) { _fn = std::move(fn); }
    void Clear() { _fn = nullptr; }
    explicit operator bool() const { return bool(_fn); }
    void operator()(Args... args) const {
        if (_fn) {
            auto copy = _fn;  // the callback may replace itself
            copy(args...);
        }
    }

private:
    std::function<void(Args...)> _fn;
};

// A single slot bound to one member function of a receiver. The receiver is held by handle, so a
// call after it is destroyed does nothing; two slots are equal when receiver and member match.
template <class... Args>
class BoundCallback {
public:
    BoundCallback() = default;
    // M is the class that declares the member; the receiver may be of a class derived from it.
    template <class R, class M>
    BoundCallback(R* receiver, void (M::*method)(Args...)) {
        Set(receiver, method);
    }

    template <class R, class M>
    void Set(R* receiver, void (M::*method)(Args...)) {
        static_assert(std::is_base_of_v<M, R>, "the receiver must have the member");
        Clear();
        if (!receiver || !method) return;
        Ref<R> ref(receiver);
        if (!ref) return;
        _receiver = ref.Id();
        static_assert(sizeof(method) <= sizeof(_method), "member pointer too large");
        std::memcpy(_method.data(), &method, sizeof(method));
        _methodType = &typeid(method);
        _call = [ref, method](Args... args) {
            if (R* r = ref.Get()) (static_cast<M*>(r)->*method)(args...);
        };
    }
    void Clear() {
        _receiver = {};
        _method = {};
        _methodType = nullptr;
        _call = nullptr;
    }
    // Bound to a receiver that is still alive.
    bool IsSet() const { return _call && ObjectTable::Resolve(_receiver) != nullptr; }
    explicit operator bool() const { return IsSet(); }
    void operator()(Args... args) const {
        if (!IsSet()) return;
        auto copy = _call;  // the receiver may rebind the slot while it runs
        copy(args...);
    }

    friend bool operator==(const BoundCallback& a, const BoundCallback& b) {
        if (!a._call || !b._call) return !a._call && !b._call;
        return a._receiver == b._receiver && *a._methodType == *b._methodType && a._method == b._method;
    }

private:
    struct Probe {
        virtual ~Probe() = default;
    };
    using MethodBytes = std::array<unsigned char, 2 * sizeof(void (Probe::*)())>;

    HandleId _receiver;
    MethodBytes _method{};
    const std::type_info* _methodType = nullptr;
    std::function<void(Args...)> _call;
};

template <class... Args>
class Signal {
public:
    using Id = uint64_t;
    Id Add(std::function<void(Args...)> fn) {
        const Id id = ++_nextId;
        _slots.push_back({id, std::move(fn)});
        return id;
    }
    void Remove(Id id) {
        for (auto& s : _slots)
            if (s.id == id) s.fn = nullptr;
        Compact();
    }
    void Clear() {
        for (auto& s : _slots)
            s.fn = nullptr;
        Compact();
    }
    size_t size() const {
        size_t n = 0;
        for (auto& s : _slots)
            n += s.fn ? 1 : 0;
        return n;
    }
    void operator()(Args... args) {
        ++_depth;
        const size_t n = _slots.size();
        for (size_t i = 0; i < n && i < _slots.size(); ++i) {
            if (!_slots[i].fn) continue;
            auto fn = _slots[i].fn;
            fn(args...);
        }
        --_depth;
        Compact();
    }

private:
    struct Slot {
        Id id;
        std::function<void(Args...)> fn;
    };
    void Compact() {
        if (_depth > 0) return;
        std::erase_if(_slots, [](const Slot& s) { return !s.fn; });
    }
    std::vector<Slot> _slots;
    Id _nextId = 0;
    int _depth = 0;
};

}  // namespace eng
