/*
 * Gives each object a slot and generation in a process-wide table, so a handle can be checked
 * after its target has died. Constructing an Object binds it to a pending reserved slot if there
 * is one, otherwise to a fresh one; destruction releases the slot for reuse under a new
 * generation. The table, free list, remap pointer and pending slot are shared static state without
 * locking.
 */
#include "engine/core/Object.h"

#include <unordered_map>
#include <vector>

#include "engine/core/EngineImpl.h"

namespace eng {
namespace {

struct Entry {
    Object* ptr = nullptr;
    uint32_t gen = 1;
    bool used = false;
};

// Built on first use, so objects constructed during static initialization can already register.
std::vector<Entry>& Table() {
    static std::vector<Entry> t(1);  // slot 0 is null
    return t;
}
std::vector<uint32_t>& FreeSlots() {
    static std::vector<uint32_t> f;
    return f;
}
size_t g_live = 0;
const std::unordered_map<uint64_t, HandleId>* g_remap = nullptr;
HandleId g_pending;

// The map given to BeginRemap must use this same packing for its keys.
uint64_t Key(HandleId id) { return (uint64_t(id.slot) << 32) | id.gen; }

}  // namespace

Object* ObjectTable::Resolve(HandleId id) {
    auto& t = Table();
    if (id.slot == 0 || id.slot >= t.size()) return nullptr;
    const Entry& e = t[id.slot];
    return e.gen == id.gen ? e.ptr : nullptr;
}

HandleId ObjectTable::Reserve() {
    auto& t = Table();
    uint32_t slot;
    if (!FreeSlots().empty()) {
        slot = FreeSlots().back();
        FreeSlots().pop_back();
    } else {
        slot = uint32_t(t.size());
        t.emplace_back();
    }
    t[slot].used = true;
    t[slot].ptr = nullptr;
    return HandleId{slot, t[slot].gen};
}

HandleId ObjectTable::Register(Object* obj) {
    HandleId id = Reserve();
    Bind(id, obj);
    return id;
}

void ObjectTable::Bind(HandleId id, Object* obj) {
    auto& t = Table();
    if (id.slot == 0 || id.slot >= t.size() || t[id.slot].gen != id.gen) return;
    // Only a change from empty to filled counts, so rebinding a slot does not inflate the live
    // count.
    if (!t[id.slot].ptr && obj) ++g_live;
    t[id.slot].ptr = obj;
}

void ObjectTable::Release(HandleId id) {
    auto& t = Table();
    if (id.slot == 0 || id.slot >= t.size() || t[id.slot].gen != id.gen) return;
    if (t[id.slot].ptr) --g_live;
    t[id.slot].ptr = nullptr;
    t[id.slot].used = false;
    // Makes old handles stale: after {5, 1} is released, slot 5 is next handed out as {5, 2}. Zero
    // is skipped when the counter wraps.
    ++t[id.slot].gen;
    if (t[id.slot].gen == 0) t[id.slot].gen = 1;
    FreeSlots().push_back(id.slot);
}

size_t ObjectTable::LiveCount() { return g_live; }

void ObjectTable::ForEachLive(const std::function<void(Object*)>& fn) {
    // By index: the callback may create objects and grow the table.
    for (size_t slot = 1; slot < Table().size(); ++slot)
        if (Object* obj = Table()[slot].ptr) fn(obj);
}

HandleId ObjectTable::Remap(HandleId id) {
    if (!g_remap || id.slot == 0) return id;
    auto it = g_remap->find(Key(id));
    return it == g_remap->end() ? id : it->second;
}

void ObjectTable::BeginRemap(const void* map) {
    // The map is borrowed, so it must outlive the matching EndRemap.
    g_remap = static_cast<const std::unordered_map<uint64_t, HandleId>*>(map);
}
void ObjectTable::EndRemap() { g_remap = nullptr; }
void ObjectTable::SetPendingSlot(HandleId id) { g_pending = id; }
HandleId ObjectTable::TakePendingSlot() {
    HandleId id = g_pending;
    // Cleared on taking, so one reservation serves one object.
    g_pending = {};
    return id;
}

Object::Object() {
    _handle = ObjectTable::TakePendingSlot();
    if (_handle.IsNull()) {
        _handle = ObjectTable::Register(this);
    } else {
        ObjectTable::Bind(_handle, this);
    }
}

// A copy gets its own handle and starts out alive; neither identity nor the destroyed flag is
// copied.
Object::Object(const Object&) : Object() {}

Object::~Object() {
    if (!_destroyed) ObjectTable::Release(_handle);
}

void Object::MarkDestroyed() {
    if (_destroyed) return;
    ObjectTable::Release(_handle);
    _destroyed = true;
}

void Object::DestroyNow() { MarkDestroyed(); }

void Object::Destroy(Object* obj, float delay) {
    if (!IsAlive(obj)) return;
    if (delay > 0.f) {
        auto& I = detail::Impl();
        // Queues the handle, not the pointer, because the object may die before the delay ends.
        I.delayedDestroys.push_back({obj->Handle(), I.time + double(delay)});
        return;
    }
    obj->DestroyNow();
}

}  // namespace eng
