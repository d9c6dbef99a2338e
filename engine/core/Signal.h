#pragma once
// Two callback kinds: a single-slot field (setting it replaces the previous callback) and a
// multicast signal with add and remove that tolerates changes while it is being raised.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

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
        for (auto& s : _slots) s.fn = nullptr;
        Compact();
    }
    size_t size() const {
        size_t n = 0;
        for (auto& s : _slots) n += s.fn ? 1 : 0;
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
