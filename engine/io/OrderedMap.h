#pragma once
// Map whose enumeration order is its slot order: a new key takes the most recently freed slot,
// otherwise goes after all others; setting an existing key keeps its slot. Saved records write
// their maps in this order, so it must never depend on hashing.
#include <cstddef>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace eng {

template <class K, class V>
class OrderedMap {
public:
    using Entry = std::pair<const K, V>;

    template <bool Const>
    class Iter {
    public:
        using SlotVec = std::conditional_t<Const, const std::vector<std::optional<Entry>>,
                                           std::vector<std::optional<Entry>>>;
        using Ref = std::conditional_t<Const, const Entry&, Entry&>;
        using Ptr = std::conditional_t<Const, const Entry*, Entry*>;

        Iter(SlotVec* slots, size_t i) : _slots(slots), _i(i) { Skip(); }
        Ref operator*() const { return *(*_slots)[_i]; }
        Ptr operator->() const { return &*(*_slots)[_i]; }
        Iter& operator++() {
            ++_i;
            Skip();
            return *this;
        }
        friend bool operator==(const Iter& a, const Iter& b) { return a._i == b._i; }

    private:
        void Skip() {
            while (_i < _slots->size() && !(*_slots)[_i])
                ++_i;
        }
        SlotVec* _slots;
        size_t _i;
    };

    OrderedMap() = default;
    OrderedMap(const OrderedMap&) = default;
    OrderedMap(OrderedMap&&) noexcept = default;
    // By value and swap: the const keys rule out element-wise assignment.
    OrderedMap& operator=(OrderedMap other) noexcept {
        _slots.swap(other._slots);
        _free.swap(other._free);
        _index.swap(other._index);
        return *this;
    }

    using iterator = Iter<false>;
    using const_iterator = Iter<true>;

    iterator begin() { return iterator(&_slots, 0); }
    iterator end() { return iterator(&_slots, _slots.size()); }
    const_iterator begin() const { return const_iterator(&_slots, 0); }
    const_iterator end() const { return const_iterator(&_slots, _slots.size()); }

    size_t Count() const { return _index.size(); }
    bool Empty() const { return _index.empty(); }
    bool Contains(const K& key) const { return _index.count(key) != 0; }

    // Pointers stay valid until the next insertion of a new key.
    V* Find(const K& key) {
        auto it = _index.find(key);
        return it == _index.end() ? nullptr : &_slots[it->second]->second;
    }
    const V* Find(const K& key) const {
        auto it = _index.find(key);
        return it == _index.end() ? nullptr : &_slots[it->second]->second;
    }
    V GetOr(const K& key, V fallback) const {
        const V* v = Find(key);
        return v ? *v : fallback;
    }

    // Inserts or assigns; an existing key keeps its place.
    V& Set(const K& key, V value) {
        if (V* v = Find(key)) {
            *v = std::move(value);
            return *v;
        }
        return Insert(key, std::move(value));
    }
    // Inserts only when the key is new; returns whether it did.
    bool TryAdd(const K& key, V value) {
        if (Contains(key)) return false;
        Insert(key, std::move(value));
        return true;
    }
    V& operator[](const K& key) {
        if (V* v = Find(key)) return *v;
        return Insert(key, V{});
    }

    bool Remove(const K& key) {
        auto it = _index.find(key);
        if (it == _index.end()) return false;
        const size_t slot = it->second;
        _index.erase(it);
        _slots[slot].reset();
        _free.push_back(slot);
        return true;
    }
    void Clear() {
        _slots.clear();
        _free.clear();
        _index.clear();
    }

private:
    V& Insert(const K& key, V value) {
        size_t slot;
        if (!_free.empty()) {
            slot = _free.back();
            _free.pop_back();
        } else {
            slot = _slots.size();
            _slots.emplace_back();
        }
        _slots[slot].emplace(key, std::move(value));
        _index.emplace(key, slot);
        return _slots[slot]->second;
    }

    std::vector<std::optional<Entry>> _slots;
    std::vector<size_t> _free;  // most recently freed last
    std::unordered_map<K, size_t> _index;
};

}  // namespace eng
