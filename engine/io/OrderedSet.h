/*
 * Keeps its keys in an OrderedMap with a dummy char value, so lookup, uniqueness and slot reuse
 * all come from the map, and iteration exposes just the keys.
 */
#pragma once
// Set with the enumeration order of OrderedMap (first-insertion order, freed slots reused).
#include <cstddef>
#include <vector>

#include "engine/io/OrderedMap.h"

namespace eng {

template <class K>
class OrderedSet {
public:
    class Iter {
    public:
        using Inner = typename OrderedMap<K, char>::const_iterator;
        explicit Iter(Inner it) : _it(it) {}
        // Const because the map's index also holds the key; changing it in place would break
        // lookups.
        const K& operator*() const { return (*_it).first; }
        Iter& operator++() {
            ++_it;
            return *this;
        }
        friend bool operator==(const Iter& a, const Iter& b) { return a._it == b._it; }

    private:
        Inner _it;
    };

    Iter begin() const { return Iter(_map.begin()); }
    Iter end() const { return Iter(_map.end()); }

    size_t Count() const { return _map.Count(); }
    bool Empty() const { return _map.Empty(); }
    bool Contains(const K& key) const { return _map.Contains(key); }
    // Returns whether the key was new.
    bool Add(const K& key) { return _map.TryAdd(key, 0); }
    bool Remove(const K& key) { return _map.Remove(key); }
    void Clear() { _map.Clear(); }
    // Copies the keys in slot order: adding 1, 2, 3, removing 1 and adding 4 gives 4, 2, 3.
    std::vector<K> ToList() const {
        std::vector<K> out;
        out.reserve(Count());
        for (const K& k : *this)
            out.push_back(k);
        return out;
    }

private:
    OrderedMap<K, char> _map;
};

}  // namespace eng
