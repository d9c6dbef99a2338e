#pragma once
// Base of every engine object (game objects, components, run-time assets) and the weak handle
// `Ref<T>` that reads null once its target is destroyed.
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>

namespace eng {

class Object;

struct HandleId {
    uint32_t slot = 0;
    uint32_t gen = 0;
    bool IsNull() const { return slot == 0; }
    friend bool operator==(HandleId, HandleId) = default;
};

// Process-wide table of live objects, indexed by slot and checked by generation.
class ObjectTable {
public:
    static Object* Resolve(HandleId id);
    static HandleId Register(Object* obj);
    // A reserved slot resolves to nothing until Bind fills it (used while cloning).
    static HandleId Reserve();
    static void Bind(HandleId id, Object* obj);
    static void Release(HandleId id);
    static size_t LiveCount();
    // Every live object, in slot order (diagnostics: what a leak leaves behind).
    static void ForEachLive(const std::function<void(Object*)>& fn);

    // While cloning, handles copied from inside the source tree are redirected to the copies.
    static HandleId Remap(HandleId id);
    static void BeginRemap(const void* map);
    static void EndRemap();
    // The next Object constructed takes this reserved slot instead of a new one.
    static void SetPendingSlot(HandleId id);
    static HandleId TakePendingSlot();
};

class Object {
public:
    Object();
    Object(const Object& other);
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    HandleId Handle() const { return _destroyed ? HandleId{} : _handle; }
    // Stable for the object's life; 0 never names an object.
    uint32_t GetInstanceID() const { return _handle.slot; }
    bool IsDestroyed() const { return _destroyed; }

    // Destroys a game object (with its children and components), a component or a run-time asset.
    // With a delay > 0 the destruction happens once that much game time has passed.
    static void Destroy(Object* obj, float delay = 0.f);

protected:
    // Engine use: the object is dead from here on; memory goes later.
    void MarkDestroyed();
    virtual void DestroyNow();

private:
    friend class Engine;
    HandleId _handle;
    bool _destroyed = false;
};

// True for a live engine object, false for null and destroyed ones.
inline bool IsAlive(const Object* o) { return o != nullptr && !o->IsDestroyed(); }

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) { Assign(p); }
    Ref(const Ref& o) : _id(ObjectTable::Remap(o._id)) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& o) {
        Assign(static_cast<T*>(o.Get()));
    }
    Ref& operator=(const Ref& o) {
        _id = ObjectTable::Remap(o._id);
        return *this;
    }
    Ref& operator=(T* p) {
        Assign(p);
        return *this;
    }
    Ref& operator=(std::nullptr_t) {
        _id = {};
        return *this;
    }

    T* Get() const {
        Object* o = ObjectTable::Resolve(_id);
        if (!o) return nullptr;
        if constexpr (std::is_base_of_v<Object, T>) {
            return static_cast<T*>(o);
        } else {
            return dynamic_cast<T*>(o);
        }
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsAlive() const { return Get() != nullptr; }
    HandleId Id() const { return _id; }
    void Reset() { _id = {}; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }

private:
    void Assign(T* p) {
        if (!p) {
            _id = {};
            return;
        }
        const Object* o;
        if constexpr (std::is_base_of_v<Object, T>) {
            o = static_cast<const Object*>(p);
        } else {
            o = dynamic_cast<const Object*>(p);
        }
        _id = o ? o->Handle() : HandleId{};
    }
    HandleId _id;
};

}  // namespace eng
