#pragma once
// A set of weak handles that enumerates in insertion order (a freed slot is reused first, as in
// every other world map). Members that were destroyed read as missing and are skipped.
#include <cstddef>
#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/io/OrderedMap.h"

template <>
struct std::hash<eng::HandleId> {
    size_t operator()(eng::HandleId id) const noexcept {
        return std::hash<uint64_t>()((uint64_t(id.slot) << 32) | id.gen);
    }
};

namespace cafe {

template <class T>
class WeakSet {
public:
    bool Add(T* item) {
        eng::Ref<T> ref(item);
        if (!ref) return false;
        return _items.TryAdd(ref.Id(), ref);
    }
    bool Remove(T* item) {
        eng::Ref<T> ref(item);
        return ref && _items.Remove(ref.Id());
    }
    bool Contains(T* item) const {
        eng::Ref<T> ref(item);
        return ref && _items.Contains(ref.Id());
    }
    // Entries, destroyed ones included (they read as null).
    size_t Count() const { return _items.Count(); }
    bool Empty() const { return _items.Empty(); }
    void Clear() { _items.Clear(); }
    // The members that still exist, in set order.
    std::vector<T*> ToList() const {
        std::vector<T*> out;
        out.reserve(_items.Count());
        for (const auto& [id, ref] : _items)
            if (T* t = ref.Get()) out.push_back(t);
        return out;
    }

private:
    eng::OrderedMap<eng::HandleId, eng::Ref<T>> _items;
};

}  // namespace cafe
