/*
 * Maps an object's dynamic class to a set of role bits, running the casts only when a class is
 * first seen. Of looks the type up in a static hash table; on a miss Classify works out the bits
 * and Insert stores them for later objects of that class.
 */
#include "engine/ui/UITypeCache.h"

#include <cstdint>
#include <typeinfo>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"

namespace eng {

namespace {
// The tests are independent, so bits combine: a Graphic that also implements ILayoutElement gets
// both.
uint32_t Classify(const Object* o) {
    uint32_t f = 0;
    if (dynamic_cast<const RectTransform*>(o)) f |= UITypeCache::kRectTransform;
    if (dynamic_cast<const Graphic*>(o)) f |= UITypeCache::kGraphic;
    if (dynamic_cast<const Mask*>(o)) f |= UITypeCache::kMask;
    if (dynamic_cast<const RectMask2D*>(o)) f |= UITypeCache::kRectMask2D;
    if (dynamic_cast<const Canvas*>(o)) f |= UITypeCache::kCanvas;
    if (dynamic_cast<const Shadow*>(o)) f |= UITypeCache::kShadow;
    if (dynamic_cast<const ILayoutElement*>(o)) f |= UITypeCache::kLayoutElement;
    if (dynamic_cast<const ILayoutController*>(o)) f |= UITypeCache::kLayoutController;
    if (dynamic_cast<const ILayoutSelfController*>(o)) f |= UITypeCache::kLayoutSelfController;
    if (dynamic_cast<const ILayoutGroup*>(o)) f |= UITypeCache::kLayoutGroup;
    if (dynamic_cast<const LayoutElement*>(o)) f |= UITypeCache::kLayoutElementOverride;
    return f;
}
}  // namespace

namespace {
// Open addressing over a power-of-two table: the lookup is on every hot path, so no modulo.
struct Table {
    struct Slot {
        const std::type_info* type = nullptr;
        uint32_t flags = 0;
    };
    // The size must stay a power of two, since size - 1 serves as the index mask.
    std::vector<Slot> slots = std::vector<Slot>(256);
    size_t used = 0;

    static size_t Hash(const std::type_info* t, size_t mask) {
        // The low address bits vary little because of alignment, so they are dropped, and the
        // index comes from the upper half of the product.
        return size_t((reinterpret_cast<uintptr_t>(t) >> 3) * 0x9E3779B97F4A7C15ull >> 32) & mask;
    }
    // Returns the slot of the type or the first empty one on its probe path. The loop ends only
    // because Insert keeps at least half the slots empty.
    Slot* Find(const std::type_info* t) {
        const size_t mask = slots.size() - 1;
        for (size_t i = Hash(t, mask);; i = (i + 1) & mask) {
            Slot& s = slots[i];
            if (s.type == t || s.type == nullptr) return &s;
        }
    }
    void Insert(const std::type_info* t, uint32_t f) {
        // With 256 slots, 128 types fit and the 129th doubles the table. Every entry is hashed
        // again, as the mask has changed.
        if ((used + 1) * 2 > slots.size()) {
            std::vector<Slot> old = std::move(slots);
            slots.assign(old.size() * 2, Slot{});
            used = 0;
            for (const Slot& s : old)
                if (s.type) Insert(s.type, s.flags);
        }
        // Looked up after any growth, which would invalidate an earlier slot pointer. The type
        // must not be present yet, or used would count it twice.
        Slot* s = Find(t);
        s->type = t;
        s->flags = f;
        ++used;
    }
};
}  // namespace

uint32_t UITypeCache::Of(const Object* o) {
    if (!o) return 0;
    static Table table;
    const std::type_info* t = &typeid(*o);
    if (const Table::Slot* s = table.Find(t); s->type == t) return s->flags;
    const uint32_t f = Classify(o);
    table.Insert(t, f);
    return f;
}

}  // namespace eng
